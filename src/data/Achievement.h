#pragma once
#include <cstdint>
#include <string>

#include "core/double_vintrel.h"
#include "data/NoneMarks.h"

// One of the game's 93 achievements: a counter, the goal it must reach and the diamonds it pays.
class Achievement {
  public:
    // Which lifetime counter an achievement tests.
    enum class enumNumberUsed : int32_t {
        achievementMedalLevelUP,
        achievementBeatEnemies,
        achievementBeatBosses,
        achievementHighestStage,
        rebirthCounter,
        achievementUseSkills,
        achievementHaveMedal,
        achievementCollectGold,
        achievementCraftEquipment,
        achievementClearSideJob,
    };

    enum class enumAchievement : int32_t {
        levelup_1,
        levelup_2,
        levelup_3,
        levelup_4,
        levelup_5,
        levelup_6,
        levelup_7,
        beatenemies_1,
        beatenemies_2,
        beatenemies_3,
        beatenemies_4,
        beatenemies_5,
        beatenemies_6,
        beatenemies_7,
        beatenemies_8,
        beatenemies_9,
        beatbosses_1,
        beatbosses_2,
        beatbosses_3,
        beatbosses_4,
        beatbosses_5,
        reachstage_1,
        reachstage_2,
        reachstage_3,
        reachstage_4,
        reachstage_5,
        reachstage_6,
        reachstage_7,
        reachstage_8,
        reachstage_9,
        reachstage_10,
        reachstage_11,
        reachstage_12,
        reachstage_13,
        reachstage_14,
        reachstage_15,
        reachstage_16,
        reachstage_17,
        reachstage_18,
        reachstage_19,
        reachstage_20,
        reachstage_21,
        reachstage_22,
        reachstage_23,
        reachstage_24,
        rebirth_1,
        rebirth_2,
        rebirth_3,
        rebirth_4,
        rebirth_5,
        rebirth_6,
        rebirth_7,
        rebirth_8,
        useskills_1,
        useskills_2,
        useskills_3,
        useskills_4,
        useskills_5,
        useskills_6,
        useskills_7,
        useskills_8,
        useskills_9,
        havemedals_1,
        havemedals_2,
        havemedals_3,
        havemedals_4,
        havemedals_5,
        gold_1,
        gold_2,
        gold_3,
        gold_4,
        gold_5,
        gold_6,
        gold_7,
        gold_8,
        gold_9,
        gold_10,
        gold_11,
        gold_12,
        craftEquipment_1,
        craftEquipment_2,
        craftEquipment_3,
        craftEquipment_4,
        craftEquipment_5,
        craftEquipment_6,
        craftEquipment_7,
        clearSideJob_1,
        clearSideJob_2,
        clearSideJob_3,
        clearSideJob_4,
        clearSideJob_5,
        clearSideJob_6,
        clearSideJob_7,
        lastAchievement, // the count of kinds; never made
    };

    std::string nama;
    std::string SpriteName;
    bool cleared = false;
    enumAchievement typeAchievement = enumAchievement::levelup_1;
    double_vintrel goalNumber;
    enumNumberUsed numberUsedAchievement = enumNumberUsed::achievementMedalLevelUP;
    int32_t diamondReward = 10;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // An empty record, as a save file without the member reads.
    Achievement() = default;
    // The achievement of kind `what` from the table; outside 0..92 only the kind is set.
    explicit Achievement(int what);
};

// The enumerator's own name ("levelup_1"), as the log and the analytics events write it.
std::string toString(Achievement::enumAchievement what);
// The enumerator's own name ("achievementBeatBosses").
std::string toString(Achievement::enumNumberUsed what);
