/*
 * Checks how a job rolls its kind, goal, reward and multiplier against a bare player record. The
 * tests steer the game's random source by seeding it: seedDrawing searches for a seed that gives
 * the wanted rolls, and a twin generator with the same seed predicts the draws that follow. This
 * depends on refreshJob rolling kinds first and the goal last, since one extra draw shifts those
 * after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "data/hooks/EngineHooks.h"
#include "data/Job.h"
#include "data/PlayerDatabase.h"
#include "platform/Random.h"

using Kind = Job::enumJobName;

namespace {

// The first seed whose generator's first draws from [0, span) are the values given, in order: the game's
// random source, seeded with it, makes exactly those rolls.
uint64_t seedDrawing(const std::vector<std::pair<int, int>>& draws) {
    // Each extra draw lengthens the search: one roll of 100 matches about one seed in 100, four
    // rolls of 8 about one in 4096. A value must lie within its span, or no seed matches and the
    // loop doesn't end.
    for (uint64_t seed = 1;; ++seed) {
        platform::RandomGenerator g(seed);
        bool all = true;
        for (const auto& [span, value] : draws)
            if (g.range(0, span) != value) {
                all = false;
                break;
            }
        if (all) return seed;
    }
}

Job stored(Kind kind) {
    Job j;
    j.jobName = kind;
    j.maxProgressNumber = 5;
    return j;
}

// The job rules on a bare record, without a scene: the controller as the rules see it.
class JobRules : public ::testing::Test {
  protected:
    // Declared before engine and so destroyed after it, which keeps the pointer set in SetUp valid
    // for the engine's whole life.
    PlayerDatabase record;
    EngineHooks engine;

    void SetUp() override { engine.pdb = &record; }
};

} // namespace

TEST_F(JobRules, TheGoalRollPicksGoalRewardAndMultiplierByBand) {
    constexpr int gold = 0, diamonds = 1, stones = 2;
    // Many rows sit on the edge of a band: BeatEnemies gives a goal of 300 on roll 3 but 200 on
    // roll 4, and 40 on roll 84 but 20 on roll 85. Moving either limit by one breaks a row.
    struct Case {
        Kind kind;
        int roll;
        int goal;
        int reward;
        float multiplier;
    } cases[] = {
        {Kind::LevelUpMedal, 0, 50, diamonds, 10},
        {Kind::LevelUpMedal, 2, 50, diamonds, 10},
        {Kind::LevelUpMedal, 3, 30, diamonds, 5},
        {Kind::LevelUpMedal, 6, 20, gold, 10},
        {Kind::LevelUpMedal, 39, 15, gold, 8},
        {Kind::LevelUpMedal, 40, 10, gold, 6},
        {Kind::LevelUpMedal, 70, 5, gold, 4},
        {Kind::LevelUpMedal, 99, 5, gold, 4},
        {Kind::BeatEnemies, 3, 300, diamonds, 10},
        {Kind::BeatEnemies, 4, 200, diamonds, 5},
        {Kind::BeatEnemies, 10, 105, gold, 10},
        {Kind::BeatEnemies, 25, 90, gold, 7},
        {Kind::BeatEnemies, 54, 70, gold, 6},
        {Kind::BeatEnemies, 69, 56, gold, 4},
        {Kind::BeatEnemies, 84, 40, gold, 3},
        {Kind::BeatEnemies, 85, 20, gold, 2},
        {Kind::BeatBosses, 0, 40, diamonds, 10},
        {Kind::BeatBosses, 9, 30, diamonds, 5},
        {Kind::BeatBosses, 24, 20, gold, 10},
        {Kind::BeatBosses, 39, 16, gold, 7},
        {Kind::BeatBosses, 40, 12, gold, 5},
        {Kind::BeatBosses, 55, 8, gold, 4},
        {Kind::BeatBosses, 70, 6, gold, 3},
        {Kind::BeatBosses, 99, 4, gold, 2},
        {Kind::EquipmentCraft, 4, 8, stones, 5},
        {Kind::EquipmentCraft, 5, 6, stones, 4},
        {Kind::EquipmentCraft, 27, 5, stones, 3},
        {Kind::EquipmentCraft, 28, 4, stones, 2},
        {Kind::EquipmentCraft, 63, 3, stones, 2},
        {Kind::EquipmentCraft, 64, 2, stones, 1},
        {Kind::EquipmentCraft, 82, 1, stones, 1},
        {Kind::UseSkills, 3, 100, diamonds, 10},
        {Kind::UseSkills, 4, 80, diamonds, 5},
        {Kind::UseSkills, 10, 50, gold, 8},
        {Kind::UseSkills, 45, 40, gold, 6},
        {Kind::UseSkills, 46, 30, gold, 4},
        {Kind::UseSkills, 81, 20, gold, 2},
        {Kind::UseSkills, 82, 10, gold, 1},
        {Kind::DoCriticalDamage, 0, 210, diamonds, 10},
        {Kind::DoCriticalDamage, 4, 130, diamonds, 5},
        {Kind::DoCriticalDamage, 24, 80, gold, 8},
        {Kind::DoCriticalDamage, 25, 60, gold, 7},
        {Kind::DoCriticalDamage, 40, 50, gold, 5},
        {Kind::DoCriticalDamage, 69, 40, gold, 4},
        {Kind::DoCriticalDamage, 70, 30, gold, 3},
        {Kind::DoCriticalDamage, 85, 20, gold, 2},
        {Kind::FinishOtherJob, 3, 10, diamonds, 10},
        {Kind::FinishOtherJob, 9, 8, diamonds, 5},
        {Kind::FinishOtherJob, 10, 6, gold, 10},
        {Kind::FinishOtherJob, 25, 5, gold, 8},
        {Kind::FinishOtherJob, 54, 4, gold, 6},
        {Kind::FinishOtherJob, 55, 3, gold, 4},
        {Kind::FinishOtherJob, 84, 2, gold, 3},
        {Kind::FinishOtherJob, 99, 1, gold, 2},
        {Kind::BeatTreasureChest, 4, 8, diamonds, 5},
        {Kind::BeatTreasureChest, 10, 6, gold, 13},
        {Kind::BeatTreasureChest, 39, 5, gold, 11},
        {Kind::BeatTreasureChest, 40, 4, gold, 9},
        {Kind::BeatTreasureChest, 69, 3, gold, 7},
        {Kind::BeatTreasureChest, 70, 2, gold, 5},
        {Kind::BeatTreasureChest, 85, 1, gold, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " roll " << c.roll);
        platform::Random::initState(seedDrawing({{100, c.roll}}));
        // Built after the seeding, so the default constructor must not draw; the prepared roll is
        // meant for CreateJobInfo.
        Job job;
        job.jobName = c.kind;
        job.CreateJobInfo();
        EXPECT_EQ(job.maxProgressNumber, c.goal);
        EXPECT_EQ(job.whatReward, c.reward);
        EXPECT_EQ(job.rewardMultiplier, c.multiplier);
    }
}

// The kind roll takes the first acceptable kind: crafting only with equipment unlocked, and no kind that
// a stored job (the rolled job itself included, when stored) already has.
TEST_F(JobRules, TheKindRollStopsAtTheFirstAcceptableKind) {
    struct Case {
        const char* what;
        std::vector<Kind> stored;
        bool equipment;
        bool rollsStoredSlot0; // the job rolled is the one in slot 0
        // Kind numbers in the order they are drawn, the last being the one accepted. With kinds 0
        // and 1 stored, the rolls 0, 1, 0 are refused and 5 gives DoCriticalDamage.
        std::vector<int> rolls;
        Kind expected;
    } cases[] = {
        {"a new job takes a free kind at once", {Kind::LevelUpMedal}, false, false, {4}, Kind::UseSkills},
        {"kinds of stored jobs are rolled again",
         {Kind::LevelUpMedal, Kind::BeatEnemies},
         false,
         false,
         {0, 1, 0, 5},
         Kind::DoCriticalDamage},
        {"crafting waits for equipment", {}, false, false, {3, 3, 2}, Kind::BeatBosses},
        {"crafting once equipment is unlocked", {}, true, false, {3}, Kind::EquipmentCraft},
        {"a refreshed job never keeps its own kind",
         {Kind::BeatBosses, Kind::UseSkills},
         false,
         true,
         {2, 4, 7},
         Kind::BeatTreasureChest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record.ArrayJob.clear();
        for (Kind k : c.stored)
            record.ArrayJob.push_back(stored(k));
        record.hasUnlockedEquipments = c.equipment;

        std::vector<std::pair<int, int>> draws;
        for (int r : c.rolls)
            draws.emplace_back(8, r);
        const uint64_t seed = seedDrawing(draws);
        // Replays the same seed past the kind rolls, so that its next draw is the goal roll
        // refreshJob should make.
        platform::RandomGenerator twin(seed);
        for (std::size_t i = 0; i < draws.size(); ++i)
            twin.range(0, 8);
        const int goalRoll = twin.range(0, 100);

        platform::Random::initState(seed);
        Job fresh;
        // The list is complete by now, so the reference into it stays valid. In the last row slot
        // 0 holds BeatBosses: roll 2 is its own kind, roll 4 is the other job's, and 7 is free.
        Job& job = c.rollsStoredSlot0 ? record.ArrayJob[0] : fresh;
        job.currentProgressNumber = 3;
        job.refreshJob(engine);
        EXPECT_EQ(job.jobName, c.expected);
        EXPECT_EQ(job.currentProgressNumber, 0);
        Job sameGoal;
        sameGoal.jobName = c.expected;
        // Reseeds so that the goal roll comes first, as no kinds are rolled here. It has to follow
        // refreshJob, because it replaces the state that call draws from.
        platform::Random::initState(seedDrawing({{100, goalRoll}}));
        sameGoal.CreateJobInfo();
        EXPECT_EQ(job.maxProgressNumber, sameGoal.maxProgressNumber)
            << "the goal roll follows the kind rolls";
    }
}

TEST_F(JobRules, AfterAHundredClashingRollsTheLastKindIsTaken) {
    for (bool equipment : {true, false}) {
        SCOPED_TRACE(equipment ? "equipment unlocked" : "equipment locked");
        record.ArrayJob.clear();
        // All eight kinds are stored, so each roll clashes whether or not equipment is unlocked.
        // The kind taken in the end may therefore be one that another job has, or crafting while
        // it is locked.
        for (int k = 0; k < 8; ++k)
            record.ArrayJob.push_back(stored(static_cast<Kind>(k)));
        record.hasUnlockedEquipments = equipment;

        const uint64_t seed = 777;
        platform::RandomGenerator twin(seed);
        int last = -1;
        for (int i = 0; i < 100; ++i)
            last = twin.range(0, 8);
        twin.range(0, 100);

        platform::Random::initState(seed);
        record.ArrayJob[0].refreshJob(engine);
        EXPECT_EQ(static_cast<int>(record.ArrayJob[0].jobName), last);
        EXPECT_GT(record.ArrayJob[0].maxProgressNumber, 0);
        // Both generators must now stand at the same place in the sequence; one draw more or less
        // would almost surely give a different number out of about a billion.
        EXPECT_EQ(platform::Random::range(0, 1 << 30), twin.range(0, 1 << 30))
            << "exactly 100 kind rolls and one goal roll were made";
    }
}

// Many refreshes in a row on a full list of three: the kinds stay distinct and crafting stays out while
// equipment is locked.
TEST_F(JobRules, RefreshedJobsKeepTheThreeKindsDistinct) {
    // The fixed seed makes the run repeatable. hasUnlockedEquipments isn't set here, so the test
    // relies on a new record having equipment locked.
    platform::Random::initState(2024);
    for (int i = 0; i < 3; ++i) {
        // Each job is built before it is stored, so through engine.pdb its constructor finds just
        // the earlier ones.
        Job j(engine);
        record.ArrayJob.push_back(j);
    }
    for (int round = 0; round < 300; ++round) {
        Job& job = record.ArrayJob[static_cast<std::size_t>(round % 3)];
        const Kind before = job.jobName;
        // Of the eight kinds three are stored and crafting is locked, which leaves four to accept.
        // About half the rolls succeed, so a run of 100 clashes, after which a duplicate could be
        // taken, is out of reach in practice.
        job.refreshJob(engine);
        ASSERT_NE(job.jobName, before) << "round " << round;
        std::set<Kind> kinds;
        for (const Job& j : record.ArrayJob) {
            ASSERT_NE(j.jobName, Kind::EquipmentCraft);
            kinds.insert(j.jobName);
        }
        ASSERT_EQ(kinds.size(), 3u) << "round " << round;
    }
}
