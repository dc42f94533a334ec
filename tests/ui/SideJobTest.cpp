/*
 * Boots the game scene on a record with a chosen job list and checks how side jobs gain progress,
 * show themselves, pay out, are refreshed and are replaced. The record `pdb` holds the jobs, the
 * manager changes them, and the rows and the badge are drawn from them. Tests often write to the
 * record by hand, which redraws nothing, so they call RefreshTabJobs before they look at a row.
 * Some tests click a row directly, others tap through the scene by object name, and the rules'
 * reports go through JobHooks. Booting again inside a loop gives each case a record of its own.
 */
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "battle/ButtonSkill.h"
#include "core/Misc.h"
#include "data/hooks/JobHooks.h"
#include "data/MedalKinds.h"
#include "localization/LanguageManager.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/JobManager.h"
#include "ui/PopupFixture.h"
#include "ui/PopupInfoText.h"
#include "ui/PrefabJob.h"

using Kind = Job::enumJobName;
using platform::SceneObject;

namespace {

// Values of whatReward. They decide the icon and the sum a row shows as well as what a collect
// pays.
constexpr int kGold = 0, kDiamonds = 1, kStones = 2;

// The two int arguments stand in the order a row prints them, so job(kind, 3, 5) reads as "3/5".
// Fields not set here keep the defaults of Job.
Job job(Kind kind, int progress, int goal, int reward = kGold, float multiplier = 1) {
    Job j;
    j.jobName = kind;
    j.currentProgressNumber = progress;
    j.maxProgressNumber = goal;
    j.whatReward = reward;
    j.rewardMultiplier = multiplier;
    return j;
}

std::string textOf(const platform::Ref<platform::Text>& t) {
    return t ? t->text : std::string("<none>");
}

// Refine stones have no counter of their own in this check: each one is an inventory entry with
// its flag set, so a payout of 3 shows as three more entries.
int refineStones(const PlayerDatabase& pdb) {
    int n = 0;
    for (const Equipment& e : pdb.arrayInventoryEquipment)
        if (e.isRefineStone) ++n;
    return n;
}

} // namespace

// The game scene with the job tab unlocked and the record's jobs set by the test.
class SideJobFixture : public PopupFixture {
  protected:
    // `edit` runs last, so it can override what is set here; the badge test uses that to lock the
    // tab again. Left out, it is an empty function and is skipped.
    void bootWithJobs(const std::vector<Job>& jobs, const std::function<void(PlayerDatabase&)>& edit = {}) {
        bootPastStart([&](PlayerDatabase& r) {
            r.hasUnlockedJob = true;
            r.ArrayJob = jobs;
            if (edit) edit(r);
        });
    }
    // Looked up on each call, so after another boot it yields the current manager. It dereferences
    // the shared pointer and is therefore usable only once a scene has been booted.
    JobManager& manager() { return *JobManager::sharedJobManager.get(); }
    // The index is the job's index in ArrayJob and counts from 0, while the scene's object names
    // count from 1: row(0) is "PrefabJob_1".
    PrefabJob& row(int i) { return *engine->ArrayPrefabJob[static_cast<std::size_t>(i)].get(); }
    SceneObject* badge() { return manager().RedNotification.get(); }
    // The game's wording of `key`, with each "aaa" replaced by `value`.
    static std::string words(const std::string& key, const std::string& value) {
        // The search resumes behind the inserted value, so a value that itself held "aaa" would
        // not be replaced again without end.
        std::string text = LanguageManager::GetStringUI(key);
        for (std::size_t at = text.find("aaa"); at != std::string::npos;
             at = text.find("aaa", at + value.size()))
            text.replace(at, 3, value);
        return text;
    }
};

// The top-up adds three jobs to a short list; it does not fill the list up to three. Two stored
// jobs therefore become 2 + 3 = 5, while a list of three is left as it is.
TEST_F(SideJobFixture, TheStartTopsARecordWithTwoJobsOrFewerUpWithThreeNewOnes) {
    struct Case {
        int stored;
        std::size_t expected;
    } cases[] = {{0, 3}, {2, 5}, {3, 3}};
    // The kinds differ from each other, because the check at the end of the loop counts distinct
    // kinds over the whole list. A case may store at most as many jobs as this array has entries.
    const Kind storedKinds[] = {Kind::BeatBosses, Kind::UseSkills, Kind::FinishOtherJob};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::vector<Job> jobs;
        for (int i = 0; i < c.stored; ++i)
            jobs.push_back(job(storedKinds[i], 1, 5));
        // With equipment locked, EquipmentCraft must not be rolled, which the loop below checks
        // for each job.
        bootWithJobs(jobs, [](PlayerDatabase& r) { r.hasUnlockedEquipments = false; });
        EXPECT_TRUE(g->logContains("constructor job manager"));
        EXPECT_TRUE(manager().isReady());
        ASSERT_EQ(pdb->ArrayJob.size(), c.expected);
        std::set<Kind> kinds;
        for (std::size_t i = 0; i < pdb->ArrayJob.size(); ++i) {
            const Job& j = pdb->ArrayJob[i];
            kinds.insert(j.jobName);
            EXPECT_NE(j.jobName, Kind::EquipmentCraft) << "equipment is locked";
            EXPECT_GT(j.maxProgressNumber, 0);
            // Stored jobs come first and keep their progress of 1, so only the entries behind them
            // have to start at 0.
            if (i >= static_cast<std::size_t>(c.stored)) {
                EXPECT_EQ(j.currentProgressNumber, 0);
            }
        }
        // A set drops duplicates, so the two sizes agree only when no kind occurs twice.
        EXPECT_EQ(kinds.size(), pdb->ArrayJob.size()) << "each new job avoids the kinds stored before it";
        // Stored jobs stand at 1 of 5 and new ones at 0, so none is finished and the badge has to
        // stay dark.
        EXPECT_FALSE(badge()->activeSelf());
    }
}

// Compares job progress with the record's own achievement counters over the same stretch of
// battle. The goals of 100000 are meant to be out of reach, since a job that hit its goal would
// stop counting and fall behind the counter.
TEST_F(SideJobFixture, KillsBossesCriticalsAndRuleReportsCountTowardsTheirJobs) {
    bootWithJobs({job(Kind::BeatEnemies, 0, 100000), job(Kind::DoCriticalDamage, 0, 100000),
                  job(Kind::BeatBosses, 0, 100000), job(Kind::LevelUpMedal, 0, 100000)});
    // Progress starts at 0 but the counters need not, so only their growth from here on is
    // compared.
    const int enemies0 = pdb->achievementBeatEnemies;
    const int bosses0 = pdb->achievementBeatBosses;
    const int criticals0 = pdb->achievementCriticalDone;
    g->runSeconds(40);
    const int kills = pdb->achievementBeatEnemies - enemies0;
    // Without a kill the comparison below would hold as 0 == 0 and prove nothing, so the test
    // stops here in that case.
    ASSERT_GT(kills, 0) << "the battle ran";
    EXPECT_EQ(pdb->ArrayJob[0].currentProgressNumber, kills);
    EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, pdb->achievementCriticalDone - criticals0);
    EXPECT_EQ(pdb->ArrayJob[2].currentProgressNumber, pdb->achievementBeatBosses - bosses0);

    // A medal's skill point, as the rules report it.
    JobHooks::increment(Kind::LevelUpMedal, 1);
    // Exactly 1 also shows that the 40 seconds of battle added nothing to this job.
    EXPECT_EQ(pdb->ArrayJob[3].currentProgressNumber, 1);
}

// The sum is capped at the goal: 4 + 3 gives 5 of 5, not 7. Adding INT_MAX to 19 would overflow an
// int, yet the job must end at 20. A negative amount changes nothing, so 3 - 2 stays 3.
TEST_F(SideJobFixture, ProgressStopsAtTheGoalAndAFinishedJobLightsTheBadgeAndItsButton) {
    struct Case {
        int start, goal, add, expected;
        bool finished;
    } cases[] = {
        {4, 5, 3, 5, true},
        {0, 20, 1, 1, false},
        {19, 20, INT_MAX, 20, true},
        {3, 5, -2, 3, false},
    };
    bootWithJobs({job(Kind::BeatEnemies, 0, 5), job(Kind::UseSkills, 0, 5), job(Kind::BeatBosses, 0, 5)});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << "/" << c.goal << " + " << c.add);
        // The job is rewritten in place between cases without a refresh. Row and badge can
        // therefore only be right if IncrementJobNumber redraws them itself. The last case follows
        // a finished one, so even an amount that is not added has to put the badge out again.
        pdb->ArrayJob[1].currentProgressNumber = c.start;
        pdb->ArrayJob[1].maxProgressNumber = c.goal;
        manager().IncrementJobNumber(Kind::UseSkills, c.add);
        EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, c.expected);
        // The loop never steps the game, so no kill can add to this job between the checks.
        EXPECT_EQ(pdb->ArrayJob[0].currentProgressNumber, 0) << "other kinds stay";
        EXPECT_EQ(textOf(row(1).TextProgress), std::to_string(c.expected) + "/" + std::to_string(c.goal));
        EXPECT_EQ(badge()->activeSelf(), c.finished);
        EXPECT_EQ(row(1).getJobIsFinished(), c.finished);
        // The button's colour is the player's sign that a reward is ready: orange when finished,
        // white otherwise.
        const platform::Color tint = row(1).ButtonCollectReward->getComponent<platform::Image>()->color;
        EXPECT_EQ(tint, c.finished ? Misc::GetColor(255, 170, 0, 255) : platform::Color::white());
    }
}

// A locked tab hides the badge but does not stop the counting: the job reaches 5 of 5 while the
// tab is still locked.
TEST_F(SideJobFixture, TheBadgeWaitsForTheJobTabToUnlock) {
    bootWithJobs({job(Kind::BeatEnemies, 0, 5), job(Kind::UseSkills, 0, 5), job(Kind::BeatBosses, 0, 5)},
                 [](PlayerDatabase& r) { r.hasUnlockedJob = false; });
    manager().IncrementJobNumber(Kind::UseSkills, 5);
    EXPECT_TRUE(pdb->ArrayJob[1].isFinished());
    EXPECT_FALSE(badge()->activeSelf()) << "no badge on a locked tab";
    // The flag is only data in the record. The refresh makes the manager look at it again and
    // light the badge for the job finished earlier.
    pdb->hasUnlockedJob = true;
    manager().RefreshTabJobs();
    EXPECT_TRUE(badge()->activeSelf());
}

// The bar's x scale is progress divided by goal, so 3 of 5 gives 0.6. Very small shares hide the
// bar: 1/250 = 0.004 is hidden and 1/200 = 0.005 is shown. The scale in a hidden case is not
// compared.
TEST_F(SideJobFixture, TheRowShowsItsProgressBarAndTheRewardItWillPay) {
    struct Case {
        int progress, goal;
        bool barShown;
        float scale;
    } bars[] = {
        {0, 5, false, 0}, {1, 250, false, 0}, {1, 200, true, 0.005f}, {3, 5, true, 0.6f}, {5, 5, true, 1}};
    // One job for each reward, with multipliers 10, 5 and 3 that give a different text in each
    // row. The bar cases use only the first row.
    bootWithJobs({job(Kind::BeatEnemies, 0, 5, kGold, 10), job(Kind::UseSkills, 0, 5, kDiamonds, 5),
                  job(Kind::EquipmentCraft, 0, 5, kStones, 3)});
    for (const Case& c : bars) {
        SCOPED_TRACE(::testing::Message() << c.progress << "/" << c.goal);
        pdb->ArrayJob[0].currentProgressNumber = c.progress;
        pdb->ArrayJob[0].maxProgressNumber = c.goal;
        manager().RefreshTabJobs();
        EXPECT_EQ(row(0).ProgressBar->activeSelf(), c.barShown);
        if (c.barShown) {
            EXPECT_FLOAT_EQ(row(0).ProgressBar->localScale().x, c.scale);
        }
    }

    // Gold pays the worth of one kill times the multiplier, here 10 * 10 = 100. Diamonds and
    // stones pay the multiplier itself, 5 and 3. A salary of 2 doubles all three, and a salary of
    // 0 means no doubling rather than a reward of nothing.
    struct Reward {
        const char* what;
        float salary;
        const char* gold;
        const char* diamonds;
        const char* stones;
    } rewards[] = {
        {"plain", 0, "100", "5", "3"},
        {"a doubled salary", 2, "200", "10", "6"},
    };
    for (const Reward& r : rewards) {
        SCOPED_TRACE(r.what);
        // Set directly, without a skill being used, so the refresh below is what brings the new
        // factor into the rows.
        engine->skillDoubleSalary = r.salary;
        pdb->enemyHP = double_vintrel(150.0); // one kill of it pays 10
        manager().RefreshTabJobs();
        EXPECT_EQ(textOf(row(0).TextReward), r.gold);
        EXPECT_EQ(textOf(row(1).TextReward), r.diamonds);
        EXPECT_EQ(textOf(row(2).TextReward), r.stones);
        EXPECT_EQ(row(0).IconReward->sprite, Misc::GetSprite("UI/ui_gold"));
        EXPECT_EQ(row(1).IconReward->sprite, Misc::GetSprite("UI/ui_diamond"));
        EXPECT_EQ(row(2).IconReward->sprite, Misc::GetSprite("UI/ui_refinestone"));
    }

    // Negotiation in the squad raises gold rewards by its sum in per cent.
    engine->skillDoubleSalary = 0;
    // The level is set before the insert because the list holds its own copy of the medal. The
    // front of the list puts the fish into the squad, where its skill counts.
    MedalYangFish fish;
    fish.getSkill(Skill::Negotiation)->skillLevel = 20;
    pdb->ArrayMedal.insert(pdb->ArrayMedal.begin(), fish);
    const float negotiation = pdb->getSkillNumberAccumulative(Skill::Negotiation);
    // A sum of 0 would leave the reward at 100 and hide a missing bonus.
    ASSERT_GT(negotiation, 0.0f);
    manager().RefreshTabJobs();
    // Worth of one kill, times the bonus, times the multiplier. A sum of 20 would give 10 * 1.2 *
    // 10 = 120.
    const double_vintrel expected =
        double_vintrel(10.0) * (1.0f + negotiation / 100.0f) * double_vintrel(10.0);
    EXPECT_EQ(textOf(row(0).TextReward), expected.print());
    EXPECT_EQ(textOf(row(1).TextReward), "5") << "only gold grows with Negotiation";
}

// Follows one collect through all it touches: the payout, the stone notice, the finished-job
// counter, the salary factor and the slot's new job. The notice comes only with refine stones, and
// only while the record says it has not been seen.
TEST_F(SideJobFixture, CollectingPaysTheRewardOnceAndRollsANewJobInTheSlot) {
    struct Case {
        const char* what;
        int reward;
        float multiplier;
        float salary;
        bool stoneNoticeSeen;
        int gold, diamonds, stones;
        bool notice;
    } cases[] = {
        {"gold", kGold, 10, 0, true, 100, 0, 0, false},
        {"gold, doubled salary", kGold, 10, 2, true, 200, 0, 0, false},
        {"diamonds", kDiamonds, 5, 0, true, 0, 5, 0, false},
        {"diamonds, doubled salary", kDiamonds, 5, 2, true, 0, 10, 0, false},
        {"first refine stones", kStones, 3, 0, false, 0, 0, 3, true},
        {"refine stones, doubled salary", kStones, 3, 2, true, 0, 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootWithJobs({job(Kind::BeatEnemies, 20, 20, c.reward, c.multiplier), job(Kind::UseSkills, 0, 5),
                      job(Kind::BeatBosses, 1, 5)},
                     [&](PlayerDatabase& r) { r.tutorial_refine_stone = c.stoneNoticeSeen; });
        // Gold is worked out from the enemy's HP and the salary factor, so both are in place
        // before the refresh and the collect.
        pdb->enemyHP = double_vintrel(150.0);
        engine->skillDoubleSalary = c.salary;
        manager().RefreshTabJobs();
        // Makes sure the job counts as finished, as a click on an unfinished one pays nothing.
        ASSERT_TRUE(badge()->activeSelf());
        // Payouts are measured as differences, so what the record held before the click does not
        // matter.
        const double_vintrel gold0 = pdb->playerGold;
        const int diamonds0 = pdb->playerDiamond;
        const int stones0 = refineStones(*pdb);

        row(0).ButtonClick("ButtonCollectReward");
        EXPECT_EQ((pdb->playerGold - gold0).ToInt(), c.gold);
        EXPECT_EQ(pdb->playerDiamond - diamonds0, c.diamonds);
        EXPECT_EQ(refineStones(*pdb) - stones0, c.stones);
        EXPECT_EQ(engine->popupInfoText->gameObject()->activeSelf(), c.notice);
        // Reads as "if stones were paid, the notice is now marked as seen"; for other rewards it
        // holds whatever the flag is.
        EXPECT_TRUE(pdb->tutorial_refine_stone || c.reward != kStones);
        EXPECT_EQ(pdb->achievementJobFinish, 1);
        EXPECT_EQ(engine->skillDoubleSalary, 0.0f) << "the doubling is used up";

        const Job& fresh = pdb->ArrayJob[0];
        EXPECT_EQ(fresh.currentProgressNumber, 0);
        // The new kind must differ from the two jobs still in the list and also from the one just
        // collected.
        for (Kind taken : {Kind::BeatEnemies, Kind::UseSkills, Kind::BeatBosses})
            EXPECT_NE(fresh.jobName, taken);
        EXPECT_FALSE(badge()->activeSelf()) << "nothing finished is left";
        EXPECT_FALSE(row(0).getJobIsFinished());

        // A second tap finds an unfinished job and pays nothing.
        const int diamonds1 = pdb->playerDiamond;
        // The slot now holds a job at 0, so the click is refused. The diamonds matter for the
        // diamond cases; the counter staying at 1 covers the other rewards too.
        row(0).ButtonClick("ButtonCollectReward");
        EXPECT_EQ(pdb->playerDiamond, diamonds1);
        EXPECT_EQ(pdb->achievementJobFinish, 1);
    }
}

// At 4 of 5 a click must leave everything alone: no payout, no new job, no count. The salary
// factor must survive as well, or a tap made too early would use up the skill.
TEST_F(SideJobFixture, ACollectBeforeTheGoalDoesNothing) {
    bootWithJobs({job(Kind::BeatEnemies, 4, 5, kDiamonds, 5), job(Kind::UseSkills, 0, 5),
                  job(Kind::BeatBosses, 0, 5)});
    engine->skillDoubleSalary = 2;
    manager().RefreshTabJobs();
    row(0).ButtonClick("ButtonCollectReward");
    EXPECT_EQ(pdb->playerDiamond, 0);
    EXPECT_EQ(pdb->ArrayJob[0].jobName, Kind::BeatEnemies);
    EXPECT_EQ(pdb->ArrayJob[0].currentProgressNumber, 4);
    EXPECT_EQ(pdb->achievementJobFinish, 0);
    EXPECT_EQ(engine->skillDoubleSalary, 2.0f);
}

// The second case collects a FinishOtherJob job while another of that kind waits in the next slot.
// The waiting one still moves up by 1, and the slot just collected starts its new job at 0.
TEST_F(SideJobFixture, EveryCollectedJobAdvancesTheFinishOtherJobJobs) {
    struct Case {
        Kind collected;
        int otherProgress;
    } cases[] = {{Kind::BeatEnemies, 1}, {Kind::FinishOtherJob, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.collected));
        bootWithJobs({job(c.collected, 2, 2, kDiamonds, 1), job(Kind::FinishOtherJob, 0, 3),
                      job(Kind::BeatBosses, 0, 5)});
        manager().RefreshTabJobs();
        row(0).ButtonClick("ButtonCollectReward");
        EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, c.otherProgress);
        EXPECT_EQ(pdb->ArrayJob[0].currentProgressNumber, 0);
        EXPECT_NE(pdb->ArrayJob[0].jobName, Kind::FinishOtherJob) << "another job already has that kind";
    }
}

// The notice gives the minutes left, 480 less those passed: after 30 minutes it says 450. At
// exactly 480 it says 0 and the refresh is still refused; 481 is the first value that passes.
TEST_F(SideJobFixture, TheFreeRefreshWaitsMoreThan480MinutesAndOtherwiseOffersTheNotice) {
    struct Case {
        int minutesAgo; // of the last free refresh; -1 never
        bool allowed;
        const char* left;
    } cases[] = {{-1, true, ""}, {30, false, "450"}, {480, false, "0"}, {481, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        bootWithJobs({job(Kind::BeatEnemies, 0, 5), job(Kind::UseSkills, 3, 5), job(Kind::BeatBosses, 0, 5)});
        // Read once, so the stamp set here and the values expected below are based on the same
        // minute.
        const int now = Misc::GetCurrentMinutes();
        // -1 is only the table's mark for "never"; the record stores that as 0, and a stamp of 0
        // lets the refresh through.
        pdb->cooldownRefreshJob = c.minutesAgo < 0 ? 0 : now - c.minutesAgo;
        manager().RefreshTabJobs();

        row(1).ButtonClick("ButtonRefresh");
        PopupInfoText* info = engine->popupInfoText.get();
        if (c.allowed) {
            EXPECT_EQ(pdb->cooldownRefreshJob, now);
            EXPECT_NE(pdb->ArrayJob[1].jobName, Kind::UseSkills);
            EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, 0);
            EXPECT_FALSE(info->gameObject()->activeSelf());
            // The remembered row belongs to the ad offer, so a free refresh must leave it empty.
            EXPECT_FALSE(manager().tempRefreshJob);
        } else {
            EXPECT_EQ(pdb->cooldownRefreshJob, now - c.minutesAgo) << "the stamp stays";
            EXPECT_EQ(pdb->ArrayJob[1].jobName, Kind::UseSkills);
            // Progress 3 was stored at the boot; finding it again shows that the refused refresh
            // did not roll the job anew.
            EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, 3);
            EXPECT_TRUE(info->gameObject()->activeSelf());
            EXPECT_EQ(textOf(info->TextInfo), words("Refresh Side-Job Help", c.left));
            EXPECT_EQ(manager().tempRefreshJob.get(), &row(1)) << "the row an ad would refresh";
            EXPECT_FALSE(info->ButtonRefreshSideJob->activeSelf()) << "no ad is ready";
        }
    }
}

// Goes through taps on named scene objects, so it also covers the way from the tab button to the
// row, which a direct ButtonClick passes by.
TEST_F(SideJobFixture, TheJobTabShowsTheJobsAndItsButtonsCollect) {
    bootWithJobs({job(Kind::BeatEnemies, 10, 10, kDiamonds, 5), job(Kind::UseSkills, 0, 5),
                  job(Kind::BeatBosses, 0, 5)});
    ASSERT_TRUE(g->tap("ButtonTabJob"));
    EXPECT_TRUE(engine->TabJob->activeSelf());
    EXPECT_EQ(textOf(row(0).TextTitle), words("BeatEnemies", "10"));
    // If the game's wording had no "aaa", the comparison above would still pass, since both sides
    // would lack the goal. This check catches that.
    EXPECT_NE(textOf(row(0).TextTitle).find("10"), std::string::npos) << "the goal is spliced in";
    EXPECT_EQ(textOf(row(0).TextReward), "5");
    ASSERT_TRUE(g->tap("PrefabJob_1/ButtonCollectReward"));
    EXPECT_EQ(pdb->playerDiamond, 5);
    EXPECT_EQ(pdb->ArrayJob[0].currentProgressNumber, 0);
}

// SetNewJobs replaces just the slot it is given. The list has slots 0 to 2, so 3 and -1 must be
// ignored without growing the list or touching a job.
TEST_F(SideJobFixture, NewJobsInASlotAndASecondManagerLeaveTheOthersAlone) {
    bootWithJobs({job(Kind::BeatEnemies, 4, 5), job(Kind::UseSkills, 3, 5), job(Kind::BeatBosses, 2, 5)});
    manager().SetNewJobs(1);
    EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, 0);
    EXPECT_NE(pdb->ArrayJob[1].jobName, Kind::UseSkills);
    manager().SetNewJobs(3);
    manager().SetNewJobs(-1);
    EXPECT_EQ(pdb->ArrayJob.size(), 3u);
    EXPECT_EQ(pdb->ArrayJob[0].currentProgressNumber, 4);
    EXPECT_EQ(pdb->ArrayJob[2].currentProgressNumber, 2);

    JobManager* first = &manager();
    SceneObject* second = platform::createObject("JobManager2");
    second->addComponent<JobManager>();
    // The surplus manager is gone after one frame. The shared pointer has to keep naming the first
    // one, as the reports from JobHooks depend on it.
    g->step();
    EXPECT_EQ(g->find("JobManager2", true), nullptr) << "the second one removed itself";
    EXPECT_EQ(JobManager::sharedJobManager.get(), first);
    JobHooks::increment(Kind::BeatBosses, 1);
    EXPECT_EQ(pdb->ArrayJob[2].currentProgressNumber, 3) << "the rules still reach the first one";
}

// Covers the whole life of the doubling: shown on all rows when the skill is used, paid with the
// next collect, then gone. Row 0 goes from 5 to 10, and row 1 from 3 to 6 and back to 3.
TEST_F(SideJobFixture, TheSalarySkillDoublesTheShownRewardsUntilOneJobIsCollected) {
    bootWithJobs({job(Kind::BeatEnemies, 10, 10, kDiamonds, 5), job(Kind::UseSkills, 0, 5, kDiamonds, 3),
                  job(Kind::BeatBosses, 0, 5, kDiamonds, 1)});
    Medal medal = MedalDog();
    // Puts the salary skill into the medal's first slot, whatever the Dog had there. As the only
    // medal in the list, it is the one behind the first skill button.
    medal.medalSkill[0] = Skill(Skill::DoubleSalary);
    medal.medalSkill[0].skillLevel = 1;
    pdb->ArrayMedal = {medal};
    // The list was swapped behind the engine's back, so the medal prefabs are refreshed before the
    // button is fetched and clicked.
    engine->RefreshAllMedalPrefab();
    engine->SetIsPlaying(false, "test");
    manager().RefreshTabJobs();
    EXPECT_EQ(textOf(row(0).TextReward), "5");

    auto* skill = dynamic_cast<ButtonSkill*>(engine->arrayButtonSkill[0].get());
    // The cast gives null if the entry is of another type, and the click below would then
    // dereference it.
    ASSERT_NE(skill, nullptr);
    skill->ButtonClick("ButtonSkill_1");
    EXPECT_EQ(engine->skillDoubleSalary, 2.0f);
    EXPECT_EQ(textOf(row(0).TextReward), "10") << "the rows are redrawn at once";
    // The second job is of the UseSkills kind, so the same click also takes it from 0 to 1.
    EXPECT_EQ(pdb->ArrayJob[1].currentProgressNumber, 1) << "a used skill counts";
    EXPECT_EQ(textOf(row(1).TextReward), "6");

    row(0).ButtonClick("ButtonCollectReward");
    EXPECT_EQ(pdb->playerDiamond, 10);
    EXPECT_EQ(textOf(row(1).TextReward), "3") << "one collect uses the doubling up";
}
