/*
 * Builds achievement records from one constant table and turns the two enums back into text. A
 * kind is simply its row number: the constructor and the first `toString` both index the table
 * with it, and a row's `counter` is in turn a position in `counterNames`. Rows, enumerators and
 * names therefore have to stay in the same order. Each lookup checks its index first, so an
 * unknown number ends in defaults or plain digits instead of a read past an array.
 */
#include "data/Achievement.h"

#include <array>

namespace {

// One table row. It points at string literals and owns nothing, which lets the whole table be a
// compile-time constant.
struct AchievementRow {
    const char* kindName; // the enumerator's name
    const char* nama;
    // Held without its folder: the constructor puts "achievements/" in front, so "level_up_1"
    // becomes "achievements/level_up_1".
    const char* spriteName;
    // The constructor casts this without a check, so it has to stay within 0 to 9; 2, for
    // instance, means `achievementBeatBosses`.
    int counter; // an `enumNumberUsed`
    // A double because the gold goals run up to 5e74, far above what a 64-bit integer can hold.
    double goal;
    int diamonds;
};

// In the order of `enumAchievement`.
constexpr std::array<AchievementRow, 93> achievementTable{{
    {"levelup_1", "Guide", "level_up_1", 0, 100.0, 10},
    {"levelup_2", "Coach", "level_up_2", 0, 300.0, 10},
    {"levelup_3", "Teacher", "level_up_3", 0, 700.0, 10},
    {"levelup_4", "Mentor", "level_up_4", 0, 2000.0, 10},
    {"levelup_5", "Senior", "level_up_5", 0, 5000.0, 10},
    {"levelup_6", "Headmaster", "level_up_6", 0, 15000.0, 30},
    {"levelup_7", "Role Model", "level_up_7", 0, 50000.0, 50},
    {"beatenemies_1", "Junior Hunter", "beat_enemies_1", 1, 100.0, 10},
    {"beatenemies_2", "Intermediate Hunter", "beat_enemies_2", 1, 500.0, 10},
    {"beatenemies_3", "Senior Hunter", "beat_enemies_3", 1, 1000.0, 10},
    {"beatenemies_4", "Big Game Hunter", "beat_enemies_4", 1, 2000.0, 10},
    {"beatenemies_5", "Junior Assassin", "beat_enemies_5", 1, 4000.0, 15},
    {"beatenemies_6", "Intermediate Assassin", "beat_enemies_6", 1, 8000.0, 20},
    {"beatenemies_7", "Senior Assassin", "beat_enemies_7", 1, 15000.0, 30},
    {"beatenemies_8", "Big Game Assassin", "beat_enemies_8", 1, 30000.0, 40},
    {"beatenemies_9", "Mastermind", "beat_enemies_9", 1, 80000.0, 50},
    {"beatbosses_1", "Boss Hunter", "beat_bosses_1", 2, 10.0, 10},
    {"beatbosses_2", "Boss Exterminator", "beat_bosses_2", 2, 100.0, 10},
    {"beatbosses_3", "Boss Tracker", "beat_bosses_3", 2, 1000.0, 10},
    {"beatbosses_4", "Boss Assassin", "beat_bosses_4", 2, 10000.0, 30},
    {"beatbosses_5", "Boss Slaughter", "beat_bosses_5", 2, 100000.0, 50},
    {"reachstage_1", "Stage Explorer", "reach_stage_1", 3, 10.0, 10},
    {"reachstage_2", "Stage Warrior", "reach_stage_2", 3, 25.0, 10},
    {"reachstage_3", "Stage Master", "reach_stage_3", 3, 50.0, 10},
    {"reachstage_4", "Stage Lord", "reach_stage_4", 3, 100.0, 10},
    {"reachstage_5", "Stage King", "reach_stage_5", 3, 120.0, 10},
    {"reachstage_6", "Stage God", "reach_stage_6", 3, 140.0, 10},
    {"reachstage_7", "Stage Owner", "reach_stage_7", 3, 160.0, 20},
    {"reachstage_8", "Stage Pro", "reach_stage_8", 3, 200.0, 20},
    {"reachstage_9", "Stage Crusher", "reach_stage_9", 3, 400.0, 20},
    {"reachstage_10", "Stage Annihilator", "reach_stage_10", 3, 600.0, 30},
    {"reachstage_11", "Stage Walker", "reach_stage_11", 3, 800.0, 30},
    {"reachstage_12", "Stage Runner", "reach_stage_12", 3, 1000.0, 30},
    {"reachstage_13", "Stage Diver", "reach_stage_13", 3, 1300.0, 30},
    {"reachstage_14", "Stage Reacher", "reach_stage_14", 3, 1600.0, 30},
    {"reachstage_15", "Stage Player", "reach_stage_15", 3, 2000.0, 30},
    {"reachstage_16", "Stage Gamer", "reach_stage_16", 3, 2400.0, 30},
    {"reachstage_17", "Stage Superb", "reach_stage_17", 3, 2800.0, 40},
    {"reachstage_18", "You Serious?", "reach_stage_18", 3, 3200.0, 40},
    {"reachstage_19", "Have you been here?", "reach_stage_19", 3, 3600.0, 40},
    {"reachstage_20", "You play this far?", "reach_stage_20", 3, 4000.0, 50},
    {"reachstage_21", "You got this!", "reach_stage_21", 3, 5000.0, 50},
    {"reachstage_22", "C'mon Keep Playing!", "reach_stage_22", 3, 6000.0, 50},
    {"reachstage_23", "Almost There!", "reach_stage_23", 3, 7500.0, 100},
    {"reachstage_24", "End of the Line!", "reach_stage_24", 3, 10000.0, 100},
    {"rebirth_1", "Game Tester", "rebirth_1", 4, 1.0, 10},
    {"rebirth_2", "Restarter", "rebirth_2", 4, 3.0, 10},
    {"rebirth_3", "Adventurer", "rebirth_3", 4, 5.0, 10},
    {"rebirth_4", "Game Expert", "rebirth_4", 4, 10.0, 10},
    {"rebirth_5", "Long Journey", "rebirth_5", 4, 25.0, 10},
    {"rebirth_6", "Time Traveller", "rebirth_6", 4, 50.0, 10},
    {"rebirth_7", "Licensed Roller", "rebirth_7", 4, 100.0, 20},
    {"rebirth_8", "Rare Adventure", "rebirth_8", 4, 250.0, 30},
    {"useskills_1", "Clicker Player", "use_skills_1", 5, 50.0, 10},
    {"useskills_2", "Active Player", "use_skills_2", 5, 200.0, 10},
    {"useskills_3", "Diligent Player", "use_skills_3", 5, 500.0, 10},
    {"useskills_4", "Expert Player", "use_skills_4", 5, 1000.0, 10},
    {"useskills_5", "Rapid Clicker", "use_skills_5", 5, 2500.0, 10},
    {"useskills_6", "Multitask Clicker", "use_skills_6", 5, 5000.0, 10},
    {"useskills_7", "Pro Clicker", "use_skills_7", 5, 10000.0, 10},
    {"useskills_8", "Master Clicker", "use_skills_8", 5, 20000.0, 20},
    {"useskills_9", "Pro Master Clicker!", "use_skills_9", 5, 40000.0, 40},
    {"havemedals_1", "Finders", "have_medals_1", 6, 3.0, 10},
    {"havemedals_2", "Medal Hunter", "have_medals_2", 6, 6.0, 10},
    {"havemedals_3", "Inventor", "have_medals_3", 6, 10.0, 10},
    {"havemedals_4", "Museum Curator", "have_medals_4", 6, 15.0, 10},
    {"havemedals_5", "The Collector", "have_medals_5", 6, 20.0, 10},
    {"gold_1", "Gold Beggar", "gold_1", 7, 500000.0, 10},
    {"gold_2", "Gold Worker", "gold_2", 7, 5e15, 10},
    {"gold_3", "Gold Manager", "gold_3", 7, 5e20, 10},
    {"gold_4", "Gold CEO", "gold_4", 7, 5e25, 10},
    {"gold_5", "Gold Owner", "gold_5", 7, 5e31, 10},
    {"gold_6", "Gold Super Boss", "gold_6", 7, 5e38, 10},
    {"gold_7", "Gold Gates", "gold_7", 7, 5e44, 10},
    {"gold_8", "Gold City", "gold_8", 7, 5e50, 10},
    {"gold_9", "Gold Island", "gold_9", 7, 5e56, 10},
    {"gold_10", "Gold Country", "gold_10", 7, 5e62, 20},
    {"gold_11", "Gold World", "gold_11", 7, 5e68, 30},
    {"gold_12", "Gold Universe", "gold_12", 7, 5e74, 40},
    {"craftEquipment_1", "Junior Blacksmith", "craft_equipment_1", 8, 5.0, 10},
    {"craftEquipment_2", "Intermediate Blacksmith", "craft_equipment_2", 8, 15.0, 10},
    {"craftEquipment_3", "Experienced Blacksmith", "craft_equipment_3", 8, 40.0, 10},
    {"craftEquipment_4", "Expert Blacksmith", "craft_equipment_4", 8, 90.0, 10},
    {"craftEquipment_5", "Master Blacksmith", "craft_equipment_5", 8, 200.0, 20},
    {"craftEquipment_6", "Boss Blacksmith", "craft_equipment_6", 8, 500.0, 30},
    {"craftEquipment_7", "Legendary Blacksmith", "craft_equipment_7", 8, 1500.0, 40},
    {"clearSideJob_1", "Freelancer", "sidejob_1", 9, 20.0, 10},
    {"clearSideJob_2", "Office Worker", "sidejob_2", 9, 50.0, 10},
    {"clearSideJob_3", "Headhunter", "sidejob_3", 9, 100.0, 15},
    {"clearSideJob_4", "Manager", "sidejob_4", 9, 350.0, 20},
    {"clearSideJob_5", "Senior Coordinator", "sidejob_5", 9, 600.0, 20},
    {"clearSideJob_6", "Big Boss", "sidejob_6", 9, 1250.0, 30},
    {"clearSideJob_7", "Company Owner", "sidejob_7", 9, 3000.0, 40},
}};

// Stops the build when the enum grows and the table size does not, or the other way round.
// `lastAchievement` equals the number of kinds before it, 93, because the enum counts up from 0.
// Only the size is compared: swapped rows still compile, and a declared slot without a row would
// be filled with null pointers.
static_assert(achievementTable.size() == static_cast<size_t>(Achievement::enumAchievement::lastAchievement));

// In the order of `enumNumberUsed`: position 4 is "rebirthCounter", the value the rebirth rows
// carry. No assertion ties the two together, so a new counter needs its name added here at the
// same position.
constexpr std::array<const char*, 10> counterNames{
    "achievementMedalLevelUP", "achievementBeatEnemies", "achievementBeatBosses",
    "achievementHighestStage", "rebirthCounter",         "achievementUseSkills",
    "achievementHaveMedal",    "achievementCollectGold", "achievementCraftEquipment",
    "achievementClearSideJob",
};

} // namespace

// For example, 7 gives `beatenemies_1`: title "Junior Hunter", sprite
// "achievements/beat_enemies_1", counter `achievementBeatEnemies`, goal 100 and 10 diamonds. The
// kind is stored before the range check, which is well defined for unlisted values too because the
// enum has a fixed underlying type.
Achievement::Achievement(int what) : typeAchievement(static_cast<enumAchievement>(what)) {
    cleared = false;
    SpriteName = "achievements/";
    // Both ends are tested because `what` is signed, and the cast to size_t below would turn -1
    // into a huge index. After this return the title is empty, the sprite is the bare folder, and
    // counter and reward keep the class defaults, `achievementMedalLevelUP` and 10.
    if (what < 0 || what >= static_cast<int>(achievementTable.size())) return;
    const AchievementRow& row = achievementTable[static_cast<size_t>(what)];
    nama = row.nama;
    SpriteName += row.spriteName;
    numberUsedAchievement = static_cast<enumNumberUsed>(row.counter);
    goalNumber = double_vintrel(row.goal);
    diamondReward = row.diamonds;
}

std::string toString(Achievement::enumAchievement what) {
    const auto index = static_cast<int32_t>(what);
    if (index >= 0 && index < static_cast<int32_t>(achievementTable.size()))
        return achievementTable[static_cast<size_t>(index)].kindName;
    // This is 93, one past the final row, so the table has no name for it.
    if (what == Achievement::enumAchievement::lastAchievement) return "lastAchievement";
    // Other values become digits: 94 gives "94" and -1 gives "-1".
    return std::to_string(index);
}

// This enum has no closing enumerator, so the length of `counterNames` sets the limit: 2 gives
// "achievementBeatBosses" and 10 gives "10".
std::string toString(Achievement::enumNumberUsed what) {
    const auto index = static_cast<int32_t>(what);
    if (index >= 0 && index < static_cast<int32_t>(counterNames.size()))
        return counterNames[static_cast<size_t>(index)];
    return std::to_string(index);
}
