/*
 * Replays time spent away through the engine's offline counting and checks what the record, the
 * popup and the job hooks show afterwards. Apart from the new-game case, the tests boot, run 0.7
 * seconds, move last_played_time into the past and call countingOffline() directly, so the test
 * picks the length of the absence.
 */
#include <climits>
#include <string>

#include "battle/BattleFixture.h"
#include "core/Misc.h"
#include "data/hooks/HookScope.h"
#include "data/hooks/JobHooks.h"

namespace {

// Side-job counts as the offline replay reports them.
class JobCounter : public JobHooks {
  public:
    long long beatEnemies = 0;
    long long beatBosses = 0;
    void IncrementJobNumber(Job::enumJobName whatJob, int number) override {
        if (whatJob == Job::enumJobName::BeatEnemies) beatEnemies += number;
        if (whatJob == Job::enumJobName::BeatBosses) beatBosses += number;
    }
};

class OfflineTest : public BattleFixture {
  protected:
    JobCounter jobs;
    // Takes the address of jobs, so it must be declared after it: members are destroyed in reverse
    // order, and the scope ends while the counter still exists.
    HookScope<JobHooks> installJobs{&jobs};
    // Boots, then replays `minutes` away as the developer key O would, with the record as `edit` left it.
    void replay(int minutes, const std::function<void(PlayerDatabase&)>& edit) {
        boot(edit);
        g->runSeconds(0.7);
        // Drops whatever the boot counted. Assigning keeps the object at the address the scope was
        // given.
        jobs = JobCounter();
        if (offlineShown()) offline()->HidePopup();
        pdb->last_played_time = Misc::GetCurrentMinutes() - minutes;
        engine->countingOffline();
    }
};

} // namespace

TEST_F(OfflineTest, ANewGameReplaysNothing) {
    boot();
    g->runSeconds(0.7);
    EXPECT_EQ(pdb->last_played_time, 0);
    EXPECT_FALSE(offlineShown());
    EXPECT_TRUE(g->logContains("before stage = 1 | 1"));
    EXPECT_FALSE(g->logContains("beda menit"));
}

TEST_F(OfflineTest, FarmingAtMiniStageNineSpendsEverythingInOneRound) {
    replay(60, [](PlayerDatabase& r) {
        r.playerCurrentMiniStage = 9;
        r.autoProgress = false;
    });
    ASSERT_TRUE(offlineShown());
    EXPECT_NE(offlineText(offline()->TextInfo).find("60"), std::string::npos);
    EXPECT_EQ(pdb->playerCurrentMiniStage, 9);
    EXPECT_FALSE(pdb->autoProgress);
    EXPECT_GT(jobs.beatEnemies, 0);
    EXPECT_EQ(jobs.beatBosses, 0);
    EXPECT_TRUE(offline()->thisGoldReward > 0);
}

TEST_F(OfflineTest, AutoProgressAdvancesStagesAndStopsAtABossItCannotBeat) {
    replay(600, [](PlayerDatabase& r) { r.ArrayMedal[0].level = 50; });
    EXPECT_GT(pdb->playerCurrentStage, 1);
    // One boss per stage gained: starting from stage 1, ending on stage 4 means 3 bosses.
    EXPECT_EQ(jobs.beatBosses, pdb->playerCurrentStage - 1);
    const std::string gained =
        "Progress <color=#444444>" + std::to_string(pdb->playerCurrentStage - 1) + "</color> Stage(s)";
    const std::string lines = offlineText(offline()->TextAdditionalReward);
    EXPECT_NE(lines.find(gained), std::string::npos) << "the stages gained are reported: " << lines;
    if (!pdb->autoProgress) {
        EXPECT_EQ(pdb->playerCurrentMiniStage, 9);
    }
}

TEST_F(OfflineTest, AHugeFarmingCountSaturatesInsteadOfWrapping) {
    replay(1000000, [](PlayerDatabase& r) {
        r.ArrayMedal[0].level = 3000;
        r.playerCurrentMiniStage = 9;
        r.autoProgress = false;
    });
    // The counter is wider than int, so a wrapped count would show as another number, and two
    // saturated reports would add up to more than INT_MAX.
    EXPECT_EQ(jobs.beatEnemies, INT_MAX);
    EXPECT_FALSE(pdb->autoProgress);
}

TEST_F(OfflineTest, SkillCooldownsAdvanceByTheTimeAway) {
    boot();
    g->runSeconds(0.7);
    // Set after the boot: the skill bar counts the cooldown down in real time too.
    pdb->ArrayMedal[0].medalSkill[0].skillCooldown = 100.0f;
    pdb->last_played_time = Misc::GetCurrentMinutes() - 10;
    engine->countingOffline();
    // Ten minutes are 600 seconds, so 100 becomes -500: the cooldown is not clamped at zero.
    EXPECT_FLOAT_EQ(pdb->ArrayMedal[0].medalSkill[0].skillCooldown, 100.0f - 600.0f);
}
