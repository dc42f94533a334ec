/*
 * Checks the table behind Achievement, whose constructor takes a kind number and fills in title,
 * sprite path, counter, goal and diamond reward. Selected rows are compared in full, a sweep over
 * the kinds checks the order and growth of the goals, and numbers outside the table must give
 * fixed defaults. Goals are double_vintrel amounts, so plain() turns them into doubles before they
 * are compared. The last test covers the names that toString gives to the enumerators.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/Achievement.h"

namespace {

using Counter = Achievement::enumNumberUsed;
using Kind = Achievement::enumAchievement;

// Enough for this table, whose largest sampled goal is 5e74; an amount beyond about 1.8e308 would
// come out infinite.
double plain(const double_vintrel& v) {
    return v._Value * std::pow(10.0, v._ZeroCount);
}

struct AchievementCase {
    int kind;
    const char* nama;
    const char* SpriteName;
    Counter counter;
    double goal;
    int diamonds;
};

TEST(Achievement, KeyRowsOfTheTable) {
    // Several rows sit on both sides of a change of counter: 6 and 7, 44 and 45, 66 and 67, 85 and
    // 86. A row inserted or lost earlier in the table shifts them and shows at once.
    const AchievementCase cases[] = {
        {0, "Guide", "achievements/level_up_1", Counter::achievementMedalLevelUP, 100, 10},
        {6, "Role Model", "achievements/level_up_7", Counter::achievementMedalLevelUP, 50000, 50},
        {7, "Junior Hunter", "achievements/beat_enemies_1", Counter::achievementBeatEnemies, 100, 10},
        {20, "Boss Slaughter", "achievements/beat_bosses_5", Counter::achievementBeatBosses, 100000, 50},
        {38, "You Serious?", "achievements/reach_stage_18", Counter::achievementHighestStage, 3200, 40},
        {42, "C'mon Keep Playing!", "achievements/reach_stage_22", Counter::achievementHighestStage, 6000,
         50},
        {44, "End of the Line!", "achievements/reach_stage_24", Counter::achievementHighestStage, 10000, 100},
        {45, "Game Tester", "achievements/rebirth_1", Counter::rebirthCounter, 1, 10},
        {61, "Pro Master Clicker!", "achievements/use_skills_9", Counter::achievementUseSkills, 40000, 40},
        {66, "The Collector", "achievements/have_medals_5", Counter::achievementHaveMedal, 20, 10},
        {67, "Gold Beggar", "achievements/gold_1", Counter::achievementCollectGold, 500000, 10},
        {72, "Gold Super Boss", "achievements/gold_6", Counter::achievementCollectGold, 5e38, 10},
        {78, "Gold Universe", "achievements/gold_12", Counter::achievementCollectGold, 5e74, 40},
        {85, "Legendary Blacksmith", "achievements/craft_equipment_7", Counter::achievementCraftEquipment,
         1500, 40},
        {86, "Freelancer", "achievements/sidejob_1", Counter::achievementClearSideJob, 20, 10},
        {92, "Company Owner", "achievements/sidejob_7", Counter::achievementClearSideJob, 3000, 40},
    };
    for (const auto& c : cases) {
        const Achievement a(c.kind);
        EXPECT_EQ(a.nama, c.nama) << "kind " << c.kind;
        EXPECT_EQ(a.SpriteName, c.SpriteName) << "kind " << c.kind;
        EXPECT_FALSE(a.cleared);
        EXPECT_EQ(static_cast<int>(a.typeAchievement), c.kind);
        EXPECT_EQ(a.numberUsedAchievement, c.counter) << "kind " << c.kind;
        // The tolerance grows with the goal, because scaling by a power of ten can miss the last
        // bit: 5e38 may be off by 5e26, a goal of 100 by only 1e-10.
        EXPECT_NEAR(plain(a.goalNumber), c.goal, c.goal * 1e-12) << "kind " << c.kind;
        EXPECT_EQ(a.diamondReward, c.diamonds) << "kind " << c.kind;
    }
}

TEST(Achievement, EveryKindHasATitleASpriteAndAGoalThatGrowsWithinItsCounter) {
    const Achievement* previous = nullptr;
    std::vector<Achievement> all;
    for (int kind = 0; kind < static_cast<int>(Kind::lastAchievement); ++kind)
        all.emplace_back(kind);
    // lastAchievement is the end mark and no row itself, so the kinds run from 0 to 92. A new row
    // has to change this count too.
    ASSERT_EQ(all.size(), 93u);
    for (const Achievement& a : all) {
        EXPECT_FALSE(a.nama.empty());
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // next line asks for more than the prefix, since a kind without a row yields the bare
        // "achievements/".
        EXPECT_EQ(a.SpriteName.rfind("achievements/", 0), 0u) << a.nama;
        EXPECT_GT(a.SpriteName.size(), std::string("achievements/").size()) << a.nama;
        EXPECT_GE(a.diamondReward, 10) << a.nama;
        if (previous != nullptr) {
            // The table runs counter by counter, each with rising goals.
            EXPECT_GE(a.numberUsedAchievement, previous->numberUsedAchievement) << a.nama;
            // Goals are compared only within one counter, because each counter starts again from
            // small numbers: kind 44 asks for stage 10000 and kind 45 for a single rebirth.
            if (a.numberUsedAchievement == previous->numberUsedAchievement) {
                EXPECT_GT(plain(a.goalNumber), plain(previous->goalNumber)) << a.nama;
            }
        }
        // The pointer stays valid because the vector was filled before this loop and no longer
        // grows.
        previous = &a;
    }
}

TEST(Achievement, AKindOutsideTheTableHasNoTitleNoGoalAndTheDefaultReward) {
    // The values lie just below the table, just past its last row 92, and far beyond it. The given
    // number is still kept in typeAchievement, so it can name no row at all.
    for (int kind : {-1, 93, 500}) {
        const Achievement a(kind);
        EXPECT_EQ(a.nama, "");
        EXPECT_EQ(a.SpriteName, "achievements/");
        EXPECT_EQ(static_cast<int>(a.typeAchievement), kind);
        EXPECT_EQ(a.numberUsedAchievement, Counter::achievementMedalLevelUP);
        EXPECT_EQ(plain(a.goalNumber), 0.0);
        EXPECT_EQ(a.diamondReward, 10);
        EXPECT_FALSE(a.cleared);
    }
}

TEST(Achievement, EnumeratorsWriteTheirOwnNames) {
    EXPECT_EQ(toString(Kind::levelup_1), "levelup_1");
    EXPECT_EQ(toString(Kind::reachstage_24), "reachstage_24");
    EXPECT_EQ(toString(Kind::craftEquipment_3), "craftEquipment_3");
    EXPECT_EQ(toString(Kind::clearSideJob_7), "clearSideJob_7");
    EXPECT_EQ(toString(Kind::lastAchievement), "lastAchievement");
    // A value without an enumerator is written as its number, and the case of -2 below shows that
    // the sign is kept.
    EXPECT_EQ(toString(static_cast<Kind>(140)), "140");
    EXPECT_EQ(toString(Counter::achievementMedalLevelUP), "achievementMedalLevelUP");
    EXPECT_EQ(toString(Counter::rebirthCounter), "rebirthCounter");
    EXPECT_EQ(toString(Counter::achievementClearSideJob), "achievementClearSideJob");
    EXPECT_EQ(toString(static_cast<Counter>(-2)), "-2");
}

} // namespace
