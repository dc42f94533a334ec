/*
 * Exercises Equipment from a hand-built or generated item through its attack, stats, texts and
 * refining. The refine tests add materials to a target, read the preview through the getters that
 * take true, and then apply or clear it. The generation tests seed the global random generator and
 * either replay the same draws on a twin generator or collect results over many seeds. Pity is
 * read from and written to the PlayerDatabase that EngineHooks points to, so a test that depends
 * on it must set it before every roll.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/Equipment.h"
#include "data/FakeWords.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/HookScope.h"
#include "data/MedalKinds.h"
#include "data/hooks/EngineHooks.h"
#include "data/PlayerDatabase.h"
#include "platform/Color.h"
#include "platform/Random.h"

namespace {

using Rarity = Equipment::enumEquipmentRarity;
using Prefix = Equipment::enumEquipmentPrefix;
using Suffix = Equipment::enumEquipmentSuffix;
using Stat = Equipment::enumStatsSkill;

// Builds an item without any random draw or database. Experience is not set here, so it keeps the
// default 0 of 100; a test that needs more sets exp afterwards.
Equipment item(const char* nama, int level, Rarity rarity, Prefix prefix = Prefix::None,
               Suffix suffix = Suffix::None) {
    Equipment e;
    e.nama = nama;
    e.SpriteName = std::string("equipment/") + nama;
    e.level = level;
    e.equipRarity = rarity;
    e.equipPrefix = prefix;
    e.equipSuffix = suffix;
    return e;
}

Equipment stone() {
    Equipment e;
    e.ctrRefineStone();
    return e;
}

// With no materials added, the preview getters must agree with the saved level and experience.
TEST(Equipment, ANewRecordIsAnEmptySlotWithMaxExpHundred) {
    Equipment e;
    EXPECT_EQ(e.level, 0);
    EXPECT_EQ(e.exp, 0.0f);
    EXPECT_EQ(e.maxExp, 100.0f);
    EXPECT_EQ(e.nama, "");
    EXPECT_EQ(e.SpriteName, "");
    EXPECT_FALSE(e.isRefineStone);
    EXPECT_EQ(e.equipRarity, Equipment::Common);
    EXPECT_EQ(e.equipPrefix, Prefix::None);
    EXPECT_EQ(e.equipSuffix, Suffix::None);
    EXPECT_TRUE(e.temporaryEquipmentRefine.empty());
    EXPECT_EQ(e.getLevel(true), 0);
    EXPECT_EQ(e.getExp(true), 0.0f);
}

TEST(Equipment, ARefineStoneGivesTwentyExperienceAndHasNoLevel) {
    Equipment e = stone();
    EXPECT_TRUE(e.isRefineStone);
    EXPECT_EQ(e.level, 0);
    EXPECT_EQ(e.exp, 20.0f);
    EXPECT_EQ(e.maxExp, 0.0f);
    EXPECT_EQ(e.equipRarity, Equipment::Common);
    EXPECT_EQ(e.nama, "Refine Stone");
    EXPECT_EQ(e.SpriteName, "equipment/refine_stone");
    EXPECT_EQ(e.getAttack(false), 0.0f);
}

// The base is 10 per level and the rarity factors are 1, 1.5, 2, 4.5 and 10. An Epic item of level
// 2 gives 2 * 10 * 4.5 = 90. The prefixes in the rows must not change the result.
TEST(Equipment, AttackIsLevelTimesBaseTimesRarity) {
    struct Case {
        Rarity rarity;
        Prefix prefix;
        int level;
        float attack;
    } cases[] = {
        {Equipment::Common, Prefix::None, 3, 30.0f},           {Equipment::Uncommon, Prefix::None, 3, 45.0f},
        {Equipment::Rare, Prefix::Burning, 3, 60.0f},          {Equipment::Epic, Prefix::Deadly, 2, 90.0f},
        {Equipment::Legendary, Prefix::Powerful, 10, 1000.0f}, {Equipment::Legendary, Prefix::None, 0, 0.0f},
    };
    for (const Case& c : cases) {
        Equipment e = item("Katana", c.level, c.rarity, c.prefix);
        EXPECT_EQ(e.getAttack(false), c.attack) << "rarity " << c.rarity << " level " << c.level;
    }
}

// 2147483647 * 10 * 10 is about 2.1e11, far beyond a 32-bit int, so the product has to be formed
// in floating point. The lower bound would catch a wrapped value, which isfinite alone would let
// through.
TEST(Equipment, AHandEditedHugeLevelGivesAFiniteAttack) {
    Equipment e = item("Katana", 2147483647, Equipment::Legendary, Prefix::Powerful);
    EXPECT_GT(e.getAttack(false), 2e11f);
    EXPECT_TRUE(std::isfinite(e.getAttack(false)));
}

TEST(Equipment, ACommonItemHasNoStat) {
    Equipment e = item("Katana", 3, Equipment::Common);
    for (int s = Equipment::GoldDrop; s <= Equipment::CraftingTime; ++s)
        EXPECT_EQ(e.getStats(Stat(s)), 0.0f) << "stat " << s;
}

TEST(Equipment, StatsFollowTheStatTableWithCaps) {
    // Prefix and suffix contributions to the same stat add up: Greed alone gives 7 gold drop at
    // level 1, and Richie brings it to 14. Rows that repeat an affix at a much higher level reach
    // the cap: AFK with Heat gives 2 at level 10 but only 5 at level 100.
    struct Case {
        Prefix prefix;
        Suffix suffix;
        int level;
        Stat stat;
        float value;
    } cases[] = {
        {Prefix::None, Suffix::Greed, 1, Equipment::GoldDrop, 7.0f},
        {Prefix::Richie, Suffix::Greed, 1, Equipment::GoldDrop, 14.0f},
        {Prefix::Mystic, Suffix::Souls, 2, Equipment::RebirthPoint, 9.0f},
        {Prefix::Lucky, Suffix::Luck, 10, Equipment::FortunaChance, 0.4f},
        {Prefix::Gaia, Suffix::Discovery, 1, Equipment::TreasureChestSpawn, 12.0f},
        {Prefix::Gaia, Suffix::None, 1, Equipment::TreasureChestGold, 6.0f},
        {Prefix::Sharp, Suffix::None, 1, Equipment::CriticalChance, 0.2f},
        {Prefix::Sharp, Suffix::None, 100, Equipment::CriticalChance, 9.9f},
        {Prefix::Burning, Suffix::Pain, 4, Equipment::CriticalDamage, 10.0f},
        {Prefix::None, Suffix::Willpower, 10, Equipment::ChaosChance, 0.6f},
        {Prefix::None, Suffix::Willpower, 1000, Equipment::ChaosChance, 6.6f},
        {Prefix::Sonic, Suffix::None, 1, Equipment::ChaosDamage, 3.0f},
        {Prefix::Taboo, Suffix::Ignorance, 1000, Equipment::BossTimer, 30.0f},
        {Prefix::Awkward, Suffix::Amazon, 1, Equipment::DamageNonBoss, 1.8f},
        {Prefix::Deadly, Suffix::Honour, 1, Equipment::DamageBoss, 1.6f},
        {Prefix::Sonic, Suffix::Haste, 1, Equipment::AttackSpeed, 0.4f},
        {Prefix::Lazy, Suffix::Success, 1, Equipment::GoldOffline, 12.0f},
        {Prefix::Support, Suffix::None, 1, Equipment::GoldOffline, 3.0f},
        {Prefix::AFK, Suffix::Heat, 10, Equipment::CraftingTime, 2.0f},
        {Prefix::AFK, Suffix::Heat, 100, Equipment::CraftingTime, 5.0f},
    };
    for (const Case& c : cases) {
        // Legendary keeps both affixes in play; a Common item would report zero for every stat.
        Equipment e = item("Katana", c.level, Equipment::Legendary, c.prefix, c.suffix);
        EXPECT_FLOAT_EQ(e.getStats(c.stat), c.value)
            << "prefix " << int(c.prefix) << " suffix " << int(c.suffix) << " level " << c.level;
    }
}

TEST(Equipment, AStatOutsideTheListIsZero) {
    Equipment e = item("Katana", 5, Equipment::Legendary, Prefix::Sharp, Suffix::Greed);
    EXPECT_EQ(e.getStats(Stat(15)), 0.0f);
    EXPECT_EQ(e.getStats(Stat(-1)), 0.0f);
}

// An unknown name falls back to the sharp set, while a refine stone and an empty slot belong to no
// set.
TEST(Equipment, WeaponSetsByNameAndStage) {
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 125;
    EXPECT_EQ(item("Tonfa", 1, Equipment::Common).getWeaponSet(pdb), Equipment::setBluntWeapon);
    EXPECT_EQ(item("Toothbrush", 1, Equipment::Common).getWeaponSet(pdb), Equipment::setPocketWeapon);
    EXPECT_EQ(item("Katana", 1, Equipment::Common).getWeaponSet(pdb), Equipment::setSharpWeapon);
    EXPECT_EQ(item("Something Else", 1, Equipment::Common).getWeaponSet(pdb), Equipment::setSharpWeapon);
    EXPECT_EQ(stone().getWeaponSet(pdb), Equipment::setNone);
    EXPECT_EQ(Equipment().getWeaponSet(pdb), Equipment::setNone);

    // One stage below 125 everything reads as locked, even a stone, so the stage check has to come
    // before the check for stones.
    pdb.achievementHighestStage = 124;
    EXPECT_EQ(item("Tonfa", 1, Equipment::Common).getWeaponSet(pdb), Equipment::setLocked);
    EXPECT_EQ(stone().getWeaponSet(pdb), Equipment::setLocked);
}

// An affix of None must add neither a word nor a stray space, as "Katana of Luck" shows.
TEST(Equipment, NameIsPrefixWeaponSuffixInTheActiveLanguage) {
    // The table is active only while this object lives, so it has to be declared before the first
    // GetName call.
    FakeWords words{{"Katana", "Katana"}, {"Deadly", "Deadly"}, {"of Luck", "of Luck"}};
    EXPECT_EQ(item("Katana", 1, Equipment::Rare, Prefix::Deadly, Suffix::Luck).GetName(),
              "Deadly Katana of Luck");
    EXPECT_EQ(item("Katana", 1, Equipment::Uncommon, Prefix::None, Suffix::Luck).GetName(), "Katana of Luck");
    EXPECT_EQ(item("Katana", 1, Equipment::Common).GetName(), "Katana");
    // Enumerators that are never given show no word.
    EXPECT_EQ(item("Katana", 1, Equipment::Rare, Prefix::LastPrefix, Suffix::LastSuffix).GetName(), "Katana");
}

TEST(Equipment, InfoTextOfACommonItemIsTheAttackLineAlone) {
    FakeWords words{{"ATK", "ATK"}};
    // The optional second argument is a bonus in percentage points. It is added to the item's own
    // 30, giving 42.5, and its presence also wraps the line in a colour tag.
    EXPECT_EQ(item("Katana", 3, Equipment::Common).getInfoString(false), "ATK +30%");
    EXPECT_EQ(item("Katana", 3, Equipment::Common).getInfoString(false, 12.5f),
              "<color=#00FF66>ATK +42.5%</color>");
}

TEST(Equipment, InfoTextListsTheShownStatsWithUnitsAndSigns) {
    // Stat labels are left out of the table on purpose: a missing key is answered with itself, so
    // the expected text shows which key was asked for. The unit for seconds carries its own
    // leading space.
    FakeWords words{{"ATK", "ATK"}, {"seconds", " sec"}};
    Equipment e = item("Katana", 1, Equipment::Rare, Prefix::Taboo, Suffix::Heat);
    // Taboo: rebirth L + 1 and boss timer 0.05L + 0.2; Heat: crafting time 0.1L.
    EXPECT_EQ(e.getInfoString(false), "ATK +20%\nEquipRebirthPoint +2%\nEquipBossTimer +0.25 sec"
                                      "\nEquipCraftingTime -0.1%");
}

TEST(Equipment, ChaosStatsAreNeverShown) {
    FakeWords words{{"ATK", "ATK"}};
    Equipment e = item("Katana", 10, Equipment::Uncommon, Prefix::None, Suffix::Willpower);
    // Proves that the stat really is above zero, so its absence from the text below comes from the
    // filter and not from an empty value. The attack is 10 * 10 * 1.5 = 150.
    EXPECT_GT(e.getStats(Equipment::ChaosChance), 0.0f);
    EXPECT_EQ(e.getInfoString(false), "ATK +150%");
}

// Rounding to seven digits hides the float tail, so 0.12f prints as 0.12. The last argument picks
// the plus or minus sign. A value of zero or below yields an empty string, without even the line
// break.
TEST(Equipment, StatLinesUseSevenSignificantDigits) {
    FakeWords words{};
    EXPECT_EQ(Equipment::showStats("K", 7.0f, "%", true), "\nK +7%");
    EXPECT_EQ(Equipment::showStats("K", 0.12f, "%", true), "\nK +0.12%");
    EXPECT_EQ(Equipment::showStats("K", 0.5f, "%", false), "\nK -0.5%");
    EXPECT_EQ(Equipment::showStats("K", 10.2f, "%", true), "\nK +10.2%");
    EXPECT_EQ(Equipment::showStats("K", 0.0f, "%", true), "");
    EXPECT_EQ(Equipment::showStats("K", -1.0f, "%", true), "");
}

TEST(Equipment, RarityColours) {
    struct Case {
        Rarity rarity;
        int r, g, b;
    } cases[] = {
        {Equipment::Common, 255, 255, 255},  {Equipment::Uncommon, 51, 255, 0},
        {Equipment::Rare, 0, 171, 255},      {Equipment::Epic, 255, 0, 227},
        {Equipment::Legendary, 255, 164, 0},
    };
    for (const Case& c : cases) {
        Equipment e = item("Katana", 1, c.rarity);
        platform::Color color = e.getRarityColor();
        // The table holds 8-bit channels while Color holds fractions of one, hence the division by
        // 255.
        EXPECT_FLOAT_EQ(color.r, c.r / 255.0f);
        EXPECT_FLOAT_EQ(color.g, c.g / 255.0f);
        EXPECT_FLOAT_EQ(color.b, c.b / 255.0f);
        EXPECT_FLOAT_EQ(color.a, 1.0f);
    }
}

// The refine preview of a level-5 item with no experience and no Weaponry in the squad.
TEST(Equipment, RefinePreviewOfOneMaterial) {
    // A lower material is worth its experience plus 100, halved for each level of difference:
    // level 3 into 5 gives 100 / 4 = 25, level 2 gives 100 / 8 = 12.5. An equal level adds one
    // level instead. A higher material lends its own level and experience, and the target is then
    // worth the halved amount: 10 + 100 / 4 = 35 at level 7.
    struct Case {
        const char* what;
        Equipment material;
        int level;
        float exp;
    } cases[] = {
        {"one stone", stone(), 5, 20.0f},
        {"same level", item("Club", 5, Equipment::Common), 6, 0.0f},
        {"level 3", item("Club", 3, Equipment::Common), 5, 25.0f},
        {"level 2", item("Club", 2, Equipment::Common), 5, 12.5f},
        {"level 1, at least 5", item("Club", 1, Equipment::Common), 5, 5.0f},
        {"level 7 with 10 exp",
         [] {
             // item() has no parameter for experience, so the row builds its material in a lambda
             // that is called on the spot.
             Equipment e = item("Club", 7, Equipment::Common);
             e.exp = 10.0f;
             return e;
         }(),
         7, 35.0f},
    };
    PlayerDatabase pdb;
    for (const Case& c : cases) {
        // The preview accumulates over added materials, so each row needs a new target.
        Equipment target = item("Katana", 5, Equipment::Common);
        target.addMaterial(c.material, pdb);
        EXPECT_EQ(target.getLevel(true), c.level) << c.what;
        EXPECT_FLOAT_EQ(target.getExp(true), c.exp) << c.what;
        // The saved values stay until the refine is applied.
        EXPECT_EQ(target.level, 5) << c.what;
        EXPECT_EQ(target.exp, 0.0f) << c.what;
    }
}

// Five stones of 20 reach exactly the 100 needed for a level, which checks that the boundary
// itself levels up and leaves 0 rather than 100.
TEST(Equipment, FiveStonesMakeOneLevelAndApplyingMakesItReal) {
    PlayerDatabase pdb;
    Equipment target = item("Katana", 5, Equipment::Common);
    Equipment stones[5] = {stone(), stone(), stone(), stone(), stone()};
    for (const Equipment& s : stones)
        target.addMaterial(s, pdb);
    EXPECT_EQ(target.getLevel(true), 6);
    EXPECT_EQ(target.getExp(true), 0.0f);
    // The flag chooses between preview and saved level: 6 * 10 against 5 * 10. Until the refine is
    // applied both must be available side by side.
    EXPECT_EQ(target.getAttack(true), 60.0f);
    EXPECT_EQ(target.getAttack(false), 50.0f);

    // Applying copies the previewed level and experience into the saved fields and empties the
    // material list, so the same stones cannot count twice.
    target.ProcessRefineMaterial();
    EXPECT_EQ(target.level, 6);
    EXPECT_EQ(target.exp, 0.0f);
    EXPECT_TRUE(target.temporaryEquipmentRefine.empty());
}

TEST(Equipment, RemovingAMaterialTakesThePickedOneOutOfTheOrder) {
    PlayerDatabase pdb;
    // Two equal items in different places give different previews, so removal is by identity.
    Equipment low1 = item("Club", 3, Equipment::Common);
    Equipment high = item("Club", 7, Equipment::Common);
    Equipment low2 = item("Club", 3, Equipment::Common);

    Equipment target = item("Katana", 5, Equipment::Common);
    target.addMaterial(low1, pdb);
    target.addMaterial(high, pdb);
    target.addMaterial(low2, pdb);
    // Matching by value would drop low1 instead, leaving high then low2. That order gives 30
    // experience, not 31.25, so the numbers below tell the two behaviours apart.
    target.removeMaterial(low2, pdb);
    // low then high: 25, then 0 + (25 + 100) / 4.
    EXPECT_EQ(target.getLevel(true), 7);
    EXPECT_FLOAT_EQ(target.getExp(true), 31.25f);

    // low2 goes back in at the end of the list, behind high. Removing low1 then leaves high first,
    // which is the order the next expectation needs.
    target.addMaterial(low2, pdb);
    target.removeMaterial(low1, pdb);
    // high then low: (0 + 100) / 4, then (0 + 100) / 16 = 6.25, raised to 5.
    EXPECT_EQ(target.getLevel(true), 7);
    EXPECT_FLOAT_EQ(target.getExp(true), 30.0f);

    target.clearRefineMaterial();
    EXPECT_TRUE(target.temporaryEquipmentRefine.empty());
}

// The squad's bonus multiplies what a stone or a lower item gives: 1.03 * 20 = 20.6 for the stone,
// plus 1.03 * 5 = 5.15 for the level 1 item.
TEST(Equipment, WeaponryInTheSquadRaisesStoneAndLowerItemExperience) {
    PlayerDatabase pdb;
    // addMaterial takes the database because the bonus is looked up among its medals; with an
    // empty ArrayMedal, as in the other refine tests, the factor is 1.
    pdb.ArrayMedal.push_back(MedalPig());
    pdb.ArrayMedal[0].getSkill(Skill::Weaponry)->skillLevel = 1; // 3 %: w = 1.03
    Equipment target = item("Katana", 5, Equipment::Common);
    Equipment s = stone(), low = item("Club", 1, Equipment::Common),
              same = item("Club", 5, Equipment::Common);
    target.addMaterial(s, pdb);
    EXPECT_FLOAT_EQ(target.getExp(true), 1.03f * 20.0f);
    target.addMaterial(low, pdb);
    EXPECT_FLOAT_EQ(target.getExp(true), 1.03f * 20.0f + 1.03f * 5.0f);
    // An item of the same level adds a level and no experience.
    target.clearRefineMaterial();
    target.addMaterial(same, pdb);
    EXPECT_EQ(target.getLevel(true), 6);
    EXPECT_FLOAT_EQ(target.getExp(true), 0.0f);
}

TEST(Equipment, AnOverflowingMaterialRaisesOneLevelAtMost) {
    PlayerDatabase pdb;
    Equipment target = item("Katana", 5, Equipment::Common);
    // Both sides are chosen close to their limits. The target stays below 100 and a material one
    // level lower adds less than 100 without a bonus, so the sum stays below 200 and cannot reach
    // a second level.
    target.exp = 90.0f;
    Equipment big = item("Club", 4, Equipment::Common);
    big.exp = 99.0f;
    // (99 + 100) / 2 = 99.5 added to 90 gives 189.5: one level, 89.5 left.
    target.addMaterial(big, pdb);
    EXPECT_EQ(target.getLevel(true), 6);
    EXPECT_FLOAT_EQ(target.getExp(true), 89.5f);
}

// Rarity rolls, predicted from a generator with the same seed as the game's.
struct Band {
    // Inclusive upper end of the band. A roll belongs to the first band whose lastRoll is not
    // below it, so the bands must be sorted and the final one must end at 99.
    int lastRoll;
    Rarity rarity;
};

struct RarityCase {
    int hours;
    // Pity stored before the roll; it widens the epic band by one roll per point.
    int pity;
    std::vector<Band> bands;         // by rising last roll, up to 99
    int pityAddedLow, pityAddedHigh; // the pity added on a roll that is not epic: [low, high)
};

// Words answer with their keys; unlocked game-services achievements are written down.
class RecordingUnlocks : public FakeWords, public GameServicesHooks {
  public:
    // With an empty table every word lookup returns its key, so names in these tests are the
    // untranslated ones.
    RecordingUnlocks() : FakeWords({}) {}
    void achievementUnlock(const std::string& whatID) override { unlocked.insert(whatID); }
    std::set<std::string> unlocked;

  private:
    // Declared after the set, so it is built later and destroyed earlier than the set that
    // achievementUnlock writes to. The base class has a private member of the same name for the
    // word hook; the two are separate.
    HookScope<GameServicesHooks> install_{this};
};

TEST(EquipmentGeneration, RarityByRollCraftSizeAndPity) {
    // The epic band is the pity plus 0, 1 or 2 rolls for 1, 4 or 8 hours, and the other bands
    // shift up behind it. With 8 hours and pity 40, rolls 0 to 41 are epic; the 80 uncommon rolls
    // would end at 121, so they fill the rest and no rare is left. A size such as 7 hours behaves
    // like 1 hour.
    const RarityCase cases[] = {
        {1, 0, {{24, Equipment::Uncommon}, {32, Equipment::Rare}, {99, Equipment::Common}}, 0, 1},
        {1,
         3,
         {{2, Equipment::Epic}, {27, Equipment::Uncommon}, {35, Equipment::Rare}, {99, Equipment::Common}},
         0,
         1},
        {4,
         0,
         {{0, Equipment::Epic}, {45, Equipment::Uncommon}, {65, Equipment::Rare}, {99, Equipment::Common}},
         1,
         4},
        {8, 0, {{1, Equipment::Epic}, {81, Equipment::Uncommon}, {99, Equipment::Rare}}, 4, 9},
        {8, 40, {{41, Equipment::Epic}, {99, Equipment::Uncommon}}, 4, 9},
        {7, 0, {{24, Equipment::Uncommon}, {32, Equipment::Rare}, {99, Equipment::Common}}, 0, 1},
    };
    for (const RarityCase& c : cases) {
        std::set<int> seen;
        // Walks through the seeds until each of the 100 possible rolls has come up once; the limit
        // only keeps a broken generator from looping forever.
        for (uint64_t seed = 1; seen.size() < 100 && seed < 20000; ++seed) {
            platform::RandomGenerator twin(seed);
            // This prediction holds because the rarity roll is the first draw RandomizeRarity
            // makes. A draw added ahead of it would shift every expected result.
            const int r = twin.range(0, 100);
            seen.insert(r);
            Rarity expected = c.bands.back().rarity;
            for (const Band& band : c.bands) {
                if (r <= band.lastRoll) {
                    expected = band.rarity;
                    break;
                }
            }
            // The call changes the pity, so each seed starts from a new database with the row's
            // value.
            PlayerDatabase pdb;
            pdb.pityTimerEpic = c.pity;
            EngineHooks engine;
            engine.pdb = &pdb;
            Equipment e;
            // Seeding comes directly before the call so that no other draw can get in between and
            // part the game's generator from the twin.
            platform::Random::initState(seed);
            e.RandomizeRarity(&engine, c.hours);
            ASSERT_EQ(e.equipRarity, expected) << c.hours << " h, pity " << c.pity << ", roll " << r;
            if (expected == Equipment::Epic) {
                // An epic item uses up the pity. Other rolls add a random amount, with the upper
                // limit excluded: for 8 hours that is 4 to 8, and for 1 hour [0, 1) means nothing
                // is added.
                EXPECT_EQ(pdb.pityTimerEpic, 0);
            } else {
                const int added = pdb.pityTimerEpic - c.pity;
                EXPECT_GE(added, c.pityAddedLow) << c.hours << " h";
                EXPECT_LT(added, c.pityAddedHigh) << c.hours << " h";
            }
        }
        // Fails if the seed limit ended the loop before all rolls were tried, which would
        // otherwise pass unnoticed.
        EXPECT_EQ(seen.size(), 100u) << "every roll checked";
    }
}

TEST(EquipmentGeneration, EpicItemsUnlockTheirAchievementAndTheToothbrushItsOwn) {
    RecordingUnlocks services;
    PlayerDatabase pdb;
    pdb.pityTimerEpic = 100; // every roll is epic
    EngineHooks engine;
    engine.pdb = &pdb;
    bool toothbrush = false;
    // The Toothbrush takes 3 of 465 weapon rolls, about one craft in 155, so the limit of 2000
    // seeds leaves ample room.
    for (uint64_t seed = 1; seed < 2000 && !toothbrush; ++seed) {
        platform::Random::initState(seed);
        Equipment e;
        e.ctr(&engine, 1);
        EXPECT_EQ(e.equipRarity, Equipment::Epic);
        toothbrush = e.nama == "Toothbrush";
        // The epic result has just reset the pity to 0, so it must be raised again or the next
        // craft would rarely be epic.
        pdb.pityTimerEpic = 100;
    }
    // Without a Toothbrush the achievement check below would fail for a misleading reason, so the
    // test stops here first.
    ASSERT_TRUE(toothbrush);
    EXPECT_TRUE(services.unlocked.count("achievement_purple_is_the_new_black"));
    EXPECT_TRUE(services.unlocked.count("achievement_i_have_brush_my_teeth"));
}

// Row order matters: weaponIndex returns a position in this table. The second column is the sprite
// name without its "equipment/" folder.
const char* const kWeaponByRoll[][2] = {
    {"Toothbrush", "toothbrush"},
    {"Battle Axe", "battle_axe"},
    {"Bo Staff", "bo_staff"},
    {"Club", "club"},
    {"Cutlass", "cutlass"},
    {"Gladius", "gladius"},
    {"Great Sword", "great_sword"},
    {"Hammer", "hammer"},
    {"Katana", "katana"},
    {"Kitchen Knife", "kitchen_knife"},
    {"Kunai", "kunai"},
    {"Lance", "lance"},
    {"Long Scythe", "long_scythe"},
    {"Long Sword", "long_sword"},
    {"Nunchaku", "nunchaku"},
    {"Pocket Knife", "pocket_knife"},
    {"Sai", "sai"},
    {"Scimitar", "scimitar"},
    {"Short Dagger", "short_dagger"},
    {"Shuriken", "shuriken"},
    {"Cricket Bat", "cricket_bat"},
    {"Bone Club", "bone_club"},
    {"Tonfa", "tonfa"},
    {"M1911 Pistol", "m1911_pistol"},
    {"Takecopter", "takecopter"},
};

// The weapon of a roll in [0, 465): 3 rolls for the Toothbrush, 2 for the Takecopter, 20 for the rest.
int weaponIndex(int roll) {
    if (roll <= 2) return 0;
    if (roll >= 463) return 24;
    // Rolls 3 to 22 give row 1, 23 to 42 give row 2, and 462 gives 1 + 459 / 20 = 23, the last row
    // before the Takecopter.
    return 1 + (roll - 3) / 20;
}

// One 8-hour craft with a fixed seed, every draw in the order the game makes it.
TEST(EquipmentGeneration, AnEightHourCraftWithAFixedSeed) {
    RecordingUnlocks services;
    for (uint64_t seed : {1u, 42u, 2026u, 123456789u}) {
        platform::RandomGenerator twin(seed);
        // range leaves out its upper end, so this is level 6 to 10. The draws from here on must
        // keep the order level, weapon, rarity, pity, suffix, prefix; swapping two of them changes
        // every later value.
        const int level = twin.range(6, 11);
        const int weapon = weaponIndex(twin.range(0, 465));
        const int r = twin.range(0, 100);
        // The same bands as the 8-hour row without pity: 0 and 1 epic, 2 to 81 uncommon, the rest
        // rare.
        const Rarity rarity = r < 2 ? Equipment::Epic : r < 82 ? Equipment::Uncommon : Equipment::Rare;
        // An epic item makes no pity draw, so the twin must skip it too, or the suffix and prefix
        // would be read one draw late.
        const int pityAdded = rarity == Equipment::Epic ? 0 : twin.range(4, 9);
        const int suffix = twin.range(1, 14);
        // Uncommon items get no prefix and make no draw for it. The comparison relies on the
        // rarities being numbered in rising order.
        const int prefix = rarity >= Equipment::Rare ? twin.range(1, 18) : 0;

        PlayerDatabase pdb;
        EngineHooks engine;
        engine.pdb = &pdb;
        platform::Random::initState(seed);
        Equipment e;
        e.ctr(&engine, 8);
        EXPECT_EQ(e.level, level) << "seed " << seed;
        EXPECT_EQ(e.exp, 0.0f);
        EXPECT_EQ(e.maxExp, 100.0f);
        EXPECT_EQ(e.nama, kWeaponByRoll[weapon][0]) << "seed " << seed;
        EXPECT_EQ(e.SpriteName, std::string("equipment/") + kWeaponByRoll[weapon][1]);
        EXPECT_EQ(e.equipRarity, rarity) << "seed " << seed;
        EXPECT_EQ(pdb.pityTimerEpic, pityAdded) << "seed " << seed;
        EXPECT_EQ(int(e.equipSuffix), suffix) << "seed " << seed;
        EXPECT_EQ(int(e.equipPrefix), prefix) << "seed " << seed;
        EXPECT_FALSE(e.isRefineStone);
    }
}

TEST(EquipmentGeneration, LevelsByCraftSize) {
    struct Case {
        // Only 1, 4 and 8 hours have a level range of their own as far as these rows go; 0 and 12
        // fall back to level 1.
        int hours, low, high;
    } cases[] = {{1, 1, 1}, {4, 2, 4}, {8, 6, 10}, {0, 1, 1}, {12, 1, 1}};
    RecordingUnlocks services;
    for (const Case& c : cases) {
        std::set<int> levels;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            PlayerDatabase pdb;
            EngineHooks engine;
            engine.pdb = &pdb;
            platform::Random::initState(seed);
            Equipment e;
            e.ctr(&engine, c.hours);
            levels.insert(e.level);
        }
        EXPECT_EQ(*levels.begin(), c.low) << c.hours << " h";
        EXPECT_EQ(*levels.rbegin(), c.high) << c.hours << " h";
        // Lowest, highest and number of distinct levels together prove that every level in the
        // range turned up and none outside it.
        EXPECT_EQ(int(levels.size()), c.high - c.low + 1) << c.hours << " h";
    }
}

TEST(EquipmentGeneration, ShopAndEventItemsHaveFixedLevelAndRarity) {
    RecordingUnlocks services;
    PlayerDatabase pdb;
    // A value other than zero, so that both a reset and an increase would show in the last check.
    pdb.pityTimerEpic = 7;
    EngineHooks engine;
    engine.pdb = &pdb;
    platform::Random::initState(5);

    Equipment gold, purple, blue;
    gold.ctrGoldEquipment(&engine);
    EXPECT_EQ(gold.level, 10);
    EXPECT_EQ(gold.equipRarity, Equipment::Legendary);
    EXPECT_NE(gold.equipPrefix, Prefix::None);
    EXPECT_NE(gold.equipSuffix, Suffix::None);
    EXPECT_TRUE(services.unlocked.count("achievement_silence_is_golden"));
    // Has to be checked before the purple item is made, since that one unlocks this achievement.
    EXPECT_FALSE(services.unlocked.count("achievement_purple_is_the_new_black"));

    purple.ctrPurpleEquipment(&engine);
    EXPECT_EQ(purple.level, 5);
    EXPECT_EQ(purple.equipRarity, Equipment::Epic);
    EXPECT_TRUE(services.unlocked.count("achievement_purple_is_the_new_black"));

    // Forgets the earlier unlocks so that the loop below sees only those of the blue item.
    services.unlocked.clear();
    blue.ctrBlueEquipment(&engine);
    EXPECT_EQ(blue.level, 1);
    EXPECT_EQ(blue.equipRarity, Equipment::Rare);
    EXPECT_NE(blue.equipPrefix, Prefix::None);
    // A rare item has no rarity achievement, but its weapon is still random and may be the
    // Toothbrush, so that one id is accepted.
    for (const std::string& id : services.unlocked)
        EXPECT_EQ(id, "achievement_i_have_brush_my_teeth");
    EXPECT_EQ(pdb.pityTimerEpic, 7) << "shop and event items leave the pity alone";
}

TEST(EquipmentGeneration, ReRollsKeepAffixesTheRarityDoesNotAllow) {
    RecordingUnlocks services;
    struct Case {
        Rarity rarity;
        bool suffixRolled, prefixRolled;
    } cases[] = {{Equipment::Common, false, false},
                 {Equipment::Uncommon, true, false},
                 {Equipment::Rare, true, true},
                 {Equipment::Legendary, true, true}};
    for (const Case& c : cases) {
        std::set<int> suffixes, prefixes;
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            // Awkward and Heat are the last real prefix and suffix. A kept affix and the top of a
            // full range therefore have the same value, which lets the rbegin checks serve both
            // cases.
            Equipment e = item("Katana", 3, c.rarity, Prefix::Awkward, Suffix::Heat);
            platform::Random::initState(seed);
            e.RandomizePrefixSuffix();
            suffixes.insert(int(e.equipSuffix));
            prefixes.insert(int(e.equipPrefix));
        }
        // A rolled affix takes every value from the first to the last real one; a kept one stays.
        EXPECT_EQ(suffixes.size(), c.suffixRolled ? 13u : 1u) << "rarity " << c.rarity;
        EXPECT_EQ(prefixes.size(), c.prefixRolled ? 17u : 1u) << "rarity " << c.rarity;
        EXPECT_EQ(*suffixes.begin(), c.suffixRolled ? 1 : int(Suffix::Heat));
        EXPECT_EQ(*suffixes.rbegin(), int(Suffix::Heat));
        EXPECT_EQ(*prefixes.begin(), c.prefixRolled ? 1 : int(Prefix::Awkward));
        EXPECT_EQ(*prefixes.rbegin(), int(Prefix::Awkward));
    }
    // The loop shows that disallowed affixes are kept; this shows that a Common item without any
    // does not gain one.
    Equipment plain = item("Katana", 3, Equipment::Common);
    plain.RandomizePrefixSuffix();
    EXPECT_EQ(plain.equipPrefix, Prefix::None);
    EXPECT_EQ(plain.equipSuffix, Suffix::None);
}

} // namespace
