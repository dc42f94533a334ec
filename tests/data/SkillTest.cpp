/*
 * Pins down the skill table and the arithmetic on top of it. One group of tests builds skills from
 * their type and checks the constants the constructor fills in, for chosen rows, for the whole
 * range of types and for values outside it. The others set the level or the whistles by hand and
 * check the number and the level cap worked out from them. The last one covers a skill loaded from
 * a save, which has to take its constants from the table again.
 */
#include <gtest/gtest.h>
#include <climits>
#include "data/Skill.h"

namespace {

// What the constructor must fill in for one type. An active skill has a cooldown and an icon and
// starts at level 1; a passive has neither and starts at 0.
struct SkillRowCase {
    Skill::SkillType type;
    const char* name;
    int startLevel;
    int maxLevel;
    float cooldown;
    float basic;
    float increment;
    const char* icon;
};

// Rows a player meets first, the odd caps, and the cooldown skills whose basic value is 0.
const SkillRowCase kRows[] = {
    {Skill::HeavyHit, "Heavy Hit", 1, 99, 8.0f, 700.0f, 100.0f, "skill/skill_heavyhit"},
    {Skill::RapidAttack, "Rapid Attack", 1, 50, 6.5f, 100.0f, 10.0f, "skill/skill_rapidattack"},
    {Skill::StealGold, "Steal Gold", 1, 99, 70.0f, 1.0f, 0.5f, "skill/skill_stealgold"},
    {Skill::HugeImpact, "Huge Impact", 1, 60, 70.0f, 6.0f, 0.6f, "skill/skill_hugeimpact"},
    {Skill::BasicInstinct, "Basic Instinct", 0, 500, 0.0f, 10.0f, 10.0f, ""},
    {Skill::Tracking, "Tracking", 0, 40, 0.0f, 0.1f, 0.05f, ""},
    {Skill::EnhancedWeapons, "Enhanced Weapons", 1, 99, 30.0f, 3.5f, 3.5f, "skill/skill_enhancedweapons"},
    {Skill::Smelting, "Smelting", 1, 99, 2400.0f, 0.0f, 15.0f, "skill/skill_smelting"},
    {Skill::Sunshine, "Sunshine", 1, 80, 1200.0f, 0.0f, 8.0f, "skill/skill_sunshine"},
    {Skill::DeathInstinct, "Death Instinct", 0, 255, 0.0f, 25.0f, 20.0f, ""},
    {Skill::Suffer, "Suffer", 0, 99, 0.0f, 0.35f, 0.35f, ""},
    {Skill::HappyNewYear, "Happy New Year", 1, 219, 240.0f, 10.0f, 3.0f, "skill/skill_happynewyear"},
    {Skill::LuckyPoint, "Lucky Point", 0, 219, 0.0f, 0.25f, 0.25f, ""},
};

TEST(SkillTest, ConstructorFillsTheRowOfItsType) {
    for (const SkillRowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        const Skill s(c.type);
        EXPECT_EQ(s.skillType, c.type);
        EXPECT_EQ(s.skillName, c.name);
        EXPECT_EQ(s.skillLevel, c.startLevel);
        EXPECT_EQ(s.getSkillMaxLevel(), c.maxLevel);
        EXPECT_EQ(s.skillMaxCooldown, c.cooldown);
        EXPECT_EQ(s.skillNumberBasic, c.basic);
        EXPECT_EQ(s.skillNumberIncrement, c.increment);
        EXPECT_EQ(s.skillIconImage, c.icon);
        EXPECT_EQ(s.skillCooldown, 0.0f);
        EXPECT_EQ(s.whistleEffect, 0);
    }
}

// Users tell actives from passives by the cooldown alone, so the other columns must agree with it.
TEST(SkillTest, EveryRowIsConsistentlyActiveOrPassive) {
    // Goes through the whole enum, so a new type is held to these rules even when it has no row in
    // kRows.
    int actives = 0;
    for (int t = 0; t < Skill::SkillTypeCount; ++t) {
        const Skill s(static_cast<Skill::SkillType>(t));
        SCOPED_TRACE(s.skillName);
        EXPECT_FALSE(s.isEmpty());
        EXPECT_EQ(s.isActive(), s.skillLevel == 1);
        EXPECT_EQ(s.isActive(), !s.skillIconImage.empty());
        // 40 is the lowest cap in the table, the one Tracking has.
        EXPECT_GE(s.getSkillMaxLevel(), 40);
        if (s.isActive()) ++actives;
    }
    EXPECT_EQ(actives, 24); // one active per medal kind
}

TEST(SkillTest, TypeOutsideTheTableIsAnEmptyRecordWithCap99) {
    // One value below the table, the first one past its end and one far beyond.
    for (int t : {-1, Skill::SkillTypeCount, 1000}) {
        const Skill s(static_cast<Skill::SkillType>(t));
        EXPECT_TRUE(s.isEmpty());
        EXPECT_EQ(s.skillLevel, 0);
        // The cap is 99 here, whereas a skill made without a type has a cap of 0 before whistles.
        EXPECT_EQ(s.getSkillMaxLevel(), 99);
        EXPECT_EQ(s.skillNumberBasic, 0.0f);
        EXPECT_EQ(s.skillNumberIncrement, 0.0f);
        EXPECT_FALSE(s.isActive());
        EXPECT_EQ(s.skillIconImage, "");
    }
}

TEST(SkillTest, DefaultSkillIsAnEmptySlot) {
    const Skill s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(s.getSkillNumber(false), 0.0f);
}

// The number is basic + (level - 1) * increment: Heavy Hit at 99 gives 700 + 98 * 100 = 10500, and
// Steal Gold at 4 gives 1 + 3 * 0.5 = 2.5. Level 0 gives 0 unless limitToOne raises it to level 1.
TEST(SkillTest, SkillNumberByLevel) {
    struct Case {
        Skill::SkillType type;
        int level;
        bool limitToOne;
        float expected;
    };
    const Case cases[] = {
        {Skill::BasicInstinct, 0, false, 0.0f}, // a passive at level 0 has no effect
        {Skill::BasicInstinct, 0, true, 10.0f}, // ... but previews its first level
        {Skill::BasicInstinct, 1, false, 10.0f}, {Skill::BasicInstinct, 500, false, 5000.0f},
        {Skill::HeavyHit, 1, true, 700.0f},      {Skill::HeavyHit, 99, false, 10500.0f},
        {Skill::Smelting, 1, false, 0.0f},       {Skill::Smelting, 99, false, 1470.0f},
        {Skill::StealGold, 4, false, 2.5f},      {Skill::DeathInstinct, 255, false, 5105.0f},
    };
    for (const Case& c : cases) {
        Skill s(c.type);
        s.skillLevel = c.level;
        SCOPED_TRACE(s.skillName + " level " + std::to_string(c.level));
        EXPECT_EQ(s.getSkillNumber(c.limitToOne), c.expected);
    }
}

// The table's fractions are the nearest floats, and the sum stays in single precision.
TEST(SkillTest, SkillNumberIsSinglePrecision) {
    Skill tracking(Skill::Tracking);
    tracking.skillLevel = 40;
    // Level 40 is 39 steps above the first, added in float as the skill has to do it.
    const float expected = 0.1f + 39.0f * 0.05f;
    EXPECT_EQ(tracking.getSkillNumber(false), expected);
    // The same sum in double gives another value, so the rounding of the float result shows once
    // it is widened.
    EXPECT_NE(static_cast<double>(tracking.getSkillNumber(false)), 0.1 + 39 * 0.05);
}

// Taking 1 from INT_MIN does not fit an int, so the level has to leave int before the subtraction.
// At INT_MAX the result is about 2.147e9 * 100 = 2.1e11, just above the bound.
TEST(SkillTest, HandEditedLevelDoesNotOverflow) {
    Skill s(Skill::HeavyHit);
    s.skillLevel = INT_MIN;
    EXPECT_LT(s.getSkillNumber(false), 0.0f);
    s.skillLevel = INT_MAX;
    EXPECT_GT(s.getSkillNumber(false), 2.0e11f);
}

// The cap is the table's plus the whistles, held at 999: 500 + 499 lands exactly on it and 500 +
// 600 is cut back. With INT_MAX whistles a plain int sum would overflow before it could be
// limited.
TEST(SkillTest, MaxLevelAddsWhistlesUpTo999) {
    struct Case {
        Skill::SkillType type;
        int whistles;
        int expected;
    };
    const Case cases[] = {
        {Skill::RapidAttack, 0, 50},      {Skill::RapidAttack, 3, 53},     {Skill::BasicInstinct, 499, 999},
        {Skill::BasicInstinct, 600, 999}, {Skill::HeavyHit, INT_MAX, 999},
    };
    for (const Case& c : cases) {
        Skill s(c.type);
        s.whistleEffect = c.whistles;
        EXPECT_EQ(s.getSkillMaxLevel(), c.expected) << s.skillName << " + " << c.whistles;
    }
}

// A skill read from the save has its saved numbers and no cap; the refresh takes the table's.
TEST(SkillTest, CallForUpdateGameRestoresTableConstantsOnly) {
    // Built without a type and then given one by hand, so no table lookup has happened yet.
    Skill loaded;
    loaded.skillType = Skill::HappyNewYear;
    loaded.skillName = "Saved Name";
    loaded.skillIconImage = "saved/icon";
    loaded.skillLevel = 17;
    loaded.whistleEffect = 4;
    loaded.skillCooldown = 12.5f;
    loaded.skillNumberBasic = 1.0f;
    loaded.skillNumberIncrement = 1.0f;
    loaded.skillMaxCooldown = 5.0f;
    // No cap from the table yet: 0 plus the 4 whistles.
    EXPECT_EQ(loaded.getSkillMaxLevel(), 4);

    loaded.CallForUpdateGame();
    // The table's 219 plus the 4 whistles, which the refresh keeps.
    EXPECT_EQ(loaded.getSkillMaxLevel(), 223);
    EXPECT_EQ(loaded.skillNumberBasic, 10.0f);
    EXPECT_EQ(loaded.skillNumberIncrement, 3.0f);
    EXPECT_EQ(loaded.skillMaxCooldown, 240.0f);
    // From here on come the values the refresh must leave alone: the saved texts and the player's
    // progress.
    EXPECT_EQ(loaded.skillName, "Saved Name");
    EXPECT_EQ(loaded.skillIconImage, "saved/icon");
    EXPECT_EQ(loaded.skillLevel, 17);
    EXPECT_EQ(loaded.whistleEffect, 4);
    EXPECT_EQ(loaded.skillCooldown, 12.5f);
}

} // namespace
