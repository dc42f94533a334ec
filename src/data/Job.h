#pragma once
#include <string>

#include "data/NoneMarks.h"

class EngineHooks;

// One side job of the player record's list: a goal of some kind to reach and the reward it pays.
// Rolled anew in its list slot when it is collected or exchanged.
class Job {
  public:
    enum class enumJobName : int {
        LevelUpMedal = 0,
        BeatEnemies = 1,
        BeatBosses = 2,
        EquipmentCraft = 3,
        UseSkills = 4,
        DoCriticalDamage = 5,
        FinishOtherJob = 6,
        BeatTreasureChest = 7,
    };

    int currentProgressNumber = 0; // 0 to maxProgressNumber
    int maxProgressNumber = 0;     // the goal
    float rewardMultiplier = 0.0f; // reward base: a multiple of one kill's gold, or a count
    enumJobName jobName = enumJobName::LevelUpMedal;
    int whatReward = 0; // 0 gold, 1 diamonds, 2 refine stones
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // An empty job, the state a save file's entry is read into.
    Job();
    // A freshly rolled job for the controller's record (not yet stored in it).
    explicit Job(EngineHooks& engine);

    // Rolls a kind that no stored job has (crafting only once equipment is unlocked), then its goal and
    // reward; progress starts again from 0.
    void refreshJob(EngineHooks& engine);
    // Rolls the goal, reward kind and multiplier of the current kind.
    void CreateJobInfo();
    // The kind's text with its goal spliced in; "" for an unknown kind.
    std::string GetDescription() const;

    bool isFinished() const { return currentProgressNumber >= maxProgressNumber; }
};
