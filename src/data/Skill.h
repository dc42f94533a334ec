#pragma once
#include <cstdint>
#include <string>

#include "data/NoneMarks.h"

// One skill slot of a medal. A skill whose `skillName` is empty is an empty slot: every pass and
// lookup skips it.
class Skill {
  public:
    enum SkillType : int32_t {
        HeavyHit = 0,
        RapidAttack = 1,
        Automatron = 2,
        Mimicry = 3,
        EasterEgg = 4,
        Gallop = 5,
        BigPunch = 6,
        MidasTouch = 7,
        Roar = 8,
        EagleEye = 9,
        PowerSurge = 10,
        Bite = 11,
        Stomp = 12,
        StealGold = 13,
        ChestCaller = 14,
        HugeImpact = 15,
        BasicInstinct = 16,
        BossKiller = 17,
        LuckySeven = 18,
        DisasterSix = 19,
        RichieRich = 20,
        FastReflex = 21,
        LowMaintenance = 22,
        Tracking = 23,
        TreasureHunter = 24,
        Impatient = 25,
        Constitution = 26,
        Babysitter = 27,
        LongLifespan = 28,
        Fortune = 29,
        WeakSpot = 30,
        HunterInstinct = 31,
        FirstStrike = 32,
        MonsterKiller = 33,
        OfflineCable = 34,
        SecondHand = 35,
        EnhancedWeapons = 36,
        Smelting = 37,
        CheatDay = 38,
        DoubleSalary = 39,
        FarmInstinct = 40,
        HighHeat = 41,
        Weaponry = 42,
        Poultry = 43,
        FastCheck = 44,
        Sunshine = 45,
        LifeInstinct = 46,
        Prosperity = 47,
        Negotiation = 48,
        FullMoon = 49,
        DeathInstinct = 50,
        Suffer = 51,
        LoudBark = 52,
        HomeAlone = 53,
        FastForward = 54,
        HappyNewYear = 55,
        EventInstinct = 56,
        LuckyPoint = 57,
    };
    static constexpr int32_t SkillTypeCount = 58;

    // Saved members, in declaration order (skillMaxLevel is not saved: the table restores it).
    SkillType skillType = HeavyHit;
    std::string skillName;
    int32_t skillLevel = 0;

  protected:
    friend class CloudSaveManager; // the cloud snapshot keeps every field
    int32_t skillMaxLevel = 0;

  public:
    float skillNumberBasic = 0.0f;
    float skillNumberIncrement = 0.0f;
    int32_t whistleEffect = 0;
    std::string skillIconImage;
    float skillCooldown = 0.0f;
    float skillMaxCooldown = 0.0f;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // An empty slot: no name, zero numbers.
    Skill() = default;
    // Fills the record from the skill table; a type outside the table leaves level 0, cap 99,
    // numbers 0, no cooldown and no icon.
    explicit Skill(SkillType type);

    bool isEmpty() const { return skillName.empty(); }
    // Active skills are exactly those with a cooldown.
    bool isActive() const { return skillMaxCooldown > 0.0f; }

    // Effect value at the current level; `limit_to_one` previews level 1 for a skill still at 0.
    float getSkillNumber(bool limit_to_one) const;
    // The cap plus the whistle levels, at most 999.
    int32_t getSkillMaxLevel() const;
    // Takes the table constants (cap, numbers, cooldown) again; name, icon, level, whistles and
    // cooldown left stay.
    void CallForUpdateGame();
};
