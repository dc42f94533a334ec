#pragma once

// The balance numbers that the word tables quote in their texts. They sit below the word tables so the
// texts and the rules read the same value; the rest of the balance is in data/Tuning.h, which derives
// from this, so the rules keep naming them `Tuning::...`.
struct TuningConstants {
    static constexpr float multiplierDamageStack = 0.7f;
    static constexpr int skillRapidAttackCount = 10;
    static constexpr float skillEasterEggDuration = 20.0f;
    static constexpr float skillGallopDuration = 15.0f;
    static constexpr int skillBigPunchDuration = 5;
    static constexpr float skillRoarDuration = 10.0f;
    static constexpr float skillEagleEyeDuration = 10.0f;
    static constexpr int skillEagleEyeCritChance = 30;
    static constexpr float skillPowersurgeDuration = 10.0f;
    static constexpr int ExpRefineStone = 20;
    static constexpr int levelReqEquipmentSet = 125;
};
