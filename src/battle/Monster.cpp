/*
 * Decides what the next monster is: its hit points, whether it is a boss or a treasure chest, and
 * its name and sprite. The tables pair names with sprites for each location, one for ordinary
 * monsters and one for big bosses. Monster::ctr reads the stage and location from the player
 * database and draws from the matching table. EverySpriteName walks the same tables, so a monster
 * added to one of them is covered by both.
 */
#include "battle/Monster.h"

#include "battle/Engine.h"
#include "platform/Random.h"

namespace {

using Loc = PlayerDatabase::enumLocation;

// Stays in use when a location has no monsters to pick from.
const char* const kDefaultSprite = "enemy/goblin_placeholder";
const char* const kChestSprite = "enemy/Treasure_Chest";

// The lookups return references, so an unknown location needs an empty list that outlives the
// call.
const std::vector<ClassMonster> kNone;

// Each entry of a list is equally likely to be drawn, so a list can grow or shrink without other
// changes.
const std::vector<ClassMonster> kForest = {
    {"Slime", "enemy/slime"},
    {"White Wolf", "enemy/white_wolf"},
    {"Happy Flower", "enemy/happy_flower"},
    {"Spider", "enemy/spider"},
    {"Rock Crab", "enemy/rockcrab"},
    {"Cocoon", "enemy/cocoon"},
    {"Bomberbug", "enemy/bomberbug"},
    {"Mushroom", "enemy/mushroom"},
};
const std::vector<ClassMonster> kForestBoss = {
    {"Walking Tree", "enemy/walking_tree"},
    {"Deadly Plant", "enemy/boss_deadly_plant"},
};
const std::vector<ClassMonster> kOldTemple = {
    {"Bat", "enemy/bat"},         {"Ghost", "enemy/ghost"},
    {"Furball", "enemy/furball"}, {"Skeleton Warrior", "enemy/skeleton_warrior"},
    {"Mono", "enemy/mono"},       {"Worm Eater", "enemy/worm_eater"},
    {"Spiky", "enemy/spiky"},     {"Living Sword", "enemy/living_sword"},
};
const std::vector<ClassMonster> kOldTempleBoss = {
    {"Golem", "enemy/boss_golem"},
    {"Mutated Leech", "enemy/boss_mutated_leech"},
};
const std::vector<ClassMonster> kPlain = {
    {"Jelly", "enemy/jelly"},
    {"Hopper", "enemy/hopper"},
    {"Wild Chicken", "enemy/wild_chicken"},
    {"Flying Fish", "enemy/flying_fish"},
    {"Roach", "enemy/roach"},
    {"Stone Face", "enemy/stone_face"},
    {"Hedgeboar", "enemy/hedgeboar"},
};
const std::vector<ClassMonster> kPlainBoss = {
    {"Rage Orc", "enemy/boss_rageorc"},
    {"Blue Velvet", "enemy/boss_velvet"},
};
const std::vector<ClassMonster> kColdLand = {
    {"Frozen Slime", "enemy/frozen_slime"},
    {"Ice Face", "enemy/ice_face"},
    {"Sea Pupper", "enemy/sea_pupper"},
    {"Iceball", "enemy/iceball"},
    {"Enchanted Spirit", "enemy/enchanted_sprite"},
    {"Blue Bird", "enemy/blue_bird"},
    {"Frozen Cocoon", "enemy/frozen_cocoon"},
};
const std::vector<ClassMonster> kColdLandBoss = {
    {"Yeti", "enemy/boss_yeti"},
    {"Giant Snowman", "enemy/giant_snowman"},
};
const std::vector<ClassMonster> kCity = {
    {"Tamed Wolf", "enemy/tamed_wolf"},   {"Frogger", "enemy/frogger"},
    {"Metallore", "enemy/metallore"},     {"Life Fairy", "enemy/life_fairy"},
    {"Unlucky Cat", "enemy/unlucky_cat"}, {"Harpy", "enemy/harpy"},
    {"Sun Bat", "enemy/sun_bat"},         {"Sleep Walker", "enemy/sleep_walker"},
};
const std::vector<ClassMonster> kCityBoss = {
    {"Necromancer", "enemy/necromancer"},
    {"Gold Golem", "enemy/gold_golem"},
};

} // namespace

const std::vector<ClassMonster>& Monster::GetMonsterList(PlayerDatabase::enumLocation location) {
    switch (location) {
    case Loc::Forest:
        return kForest;
    case Loc::OldTemple:
        return kOldTemple;
    case Loc::Plain:
        return kPlain;
    case Loc::ColdLand:
        return kColdLand;
    case Loc::City:
        return kCity;
    default:
        return kNone;
    }
}

// Used for bosses of every fifth stage only; other bosses come from the ordinary list.
const std::vector<ClassMonster>& Monster::GetBigBossList(PlayerDatabase::enumLocation location) {
    switch (location) {
    case Loc::Forest:
        return kForestBoss;
    case Loc::OldTemple:
        return kOldTempleBoss;
    case Loc::Plain:
        return kPlainBoss;
    case Loc::ColdLand:
        return kColdLandBoss;
    case Loc::City:
        return kCityBoss;
    default:
        return kNone;
    }
}

// Collects the two fixed sprites and those of every location. The loop relies on the locations
// being numbered from 0 without gaps up to EndLocation.
std::vector<std::string> Monster::EverySpriteName() {
    std::vector<std::string> names{kDefaultSprite, kChestSprite};
    for (int at = 0; at < static_cast<int>(Loc::EndLocation); ++at)
        for (const auto* list :
             {&GetMonsterList(static_cast<Loc>(at)), &GetBigBossList(static_cast<Loc>(at))})
            for (const ClassMonster& each : *list)
                names.push_back(each.spriteName);
    return names;
}

// Rolls a fresh monster into an object that is reused, so the name, sprite and chest mark of the
// previous one are reset first. Hit points come before the choice of picture, and MaxHP is taken
// at the very end.
void Monster::ctr(Engine& engine) {
    PlayerDatabase& pdb = *engine.pdb;
    nama = "Goblin";
    SpriteName = kDefaultSprite;
    isTreasureChest = false;

    HP = pdb.getEnemyHP();
    // Mini stage 10 is the boss; bosses are neither weakened by Suffer nor turned into chests.
    isBoss = pdb.playerCurrentMiniStage == 10;
    if (!isBoss) {
        const float suffer = pdb.getSkillNumberAccumulative(Skill::Suffer);
        // Suffer is a percentage: 200 hit points with 25 become 150.
        HP = HP - HP * (suffer / 100.0f);
        const int chance = pdb.getTreasureChestChance();
        // The chest chance is out of 10000, so 300 means 3 percent.
        int roll = platform::Random::range(0, 10000);
        // Forces a chest by a roll below any chance of zero or more. The request is used up here,
        // inside the branch for ordinary monsters, so one made before a boss waits for the next
        // ordinary monster.
        if (engine.skillChestCaller) {
            engine.skillChestCaller = false;
            roll = -10;
        }
        if (roll < chance) isTreasureChest = true;
    }

    if (isTreasureChest) {
        nama = "Treasure Chest";
        SpriteName = kChestSprite;
    } else {
        // Stages 5, 10 and so on have a big boss.
        const bool bigBoss = isBoss && pdb.playerCurrentStage % 5 == 0;
        const std::vector<ClassMonster>& list =
            bigBoss ? GetBigBossList(pdb.playerLocation) : GetMonsterList(pdb.playerLocation);
        // An empty list would leave nothing to index, so the goblin set at the top remains.
        if (!list.empty()) {
            const ClassMonster& pick = list[platform::Random::range(0, static_cast<int>(list.size()))];
            nama = pick.nama;
            SpriteName = pick.spriteName;
        }
    }
    // Taken after the Suffer reduction, so a new monster has HP equal to MaxHP, which First Strike
    // in DamageEnemy tests for.
    MaxHP = HP;
}
