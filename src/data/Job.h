#pragma once

// One side job of the player record's list; its rolling and counting rules live with the job manager.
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

    // An empty job, the state a save file's entry is read into.
    Job();
};
