/*
 * Keeps the record's job list, the tab's rows and the badge in step. Job reports from the rules
 * pass through a forwarder to the live manager, which raises the progress of matching jobs and
 * redraws the tab. The jobs themselves live in the engine's player record, so each method fetches
 * the engine and record again and returns quietly when either is missing.
 */
#include "ui/JobManager.h"

#include <algorithm>

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "data/hooks/JobHooks.h"
#include "data/PlayerDatabase.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "ui/PrefabJob.h"

platform::Ref<JobManager> JobManager::sharedJobManager;

namespace {

constexpr int kRows = 3;

PlayerDatabase* recordOf(const platform::Ref<Engine>& engine) {
    Engine* e = engine.get();
    return e ? e->pdb : nullptr;
}

// Outlives every scene, so the rules never hold a pointer to a destroyed manager: it reaches the live
// one through its weak reference.
class SceneJobHooks : public JobHooks {
  public:
    void IncrementJobNumber(Job::enumJobName whatJob, int number) override {
        if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->IncrementJobNumber(whatJob, number);
    }
    void SetNewJobs(int index) override {
        if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->SetNewJobs(index);
    }
};
SceneJobHooks sceneJobHooks;

} // namespace

void JobManager::onCreate() {
    JobManager* existing = sharedJobManager.get();
    // A second manager removes its own object and leaves the first one registered.
    if (existing && existing != this) {
        gameObject()->destroy();
        return;
    }
    sharedJobManager = platform::Ref<JobManager>(this);
    // The forwarder stays installed after this manager is gone; reports then find an empty
    // reference and are dropped until the next manager registers.
    if (!JobHooks::shared) JobHooks::shared = &sceneJobHooks;
}

void JobManager::Ctr() {
    platform::Log::info("constructor job manager");
    managerReady = true;
    Engine* e = engine.get();
    if (e && e->pdb && e->pdb->ArrayJob.size() <= 2) {
        // Each is rolled before it is stored, so it avoids the kinds already there.
        for (int i = 0; i < kRows; ++i) {
            Job job(*e);
            e->pdb->ArrayJob.push_back(job);
        }
    }
    if (platform::SceneObject* badge = RedNotification.get()) badge->setActive(false);
}

void JobManager::IncrementJobNumber(Job::enumJobName whatJob, int number) {
    if (!managerReady) return;
    PlayerDatabase* pdb = recordOf(engine);
    if (!pdb) return;
    bool matched = false;
    // Progress only grows, and stops at the goal.
    const long long gain = std::max(number, 0);
    for (Job& job : pdb->ArrayJob) {
        // The loop goes on after a match, since several stored jobs may be of the same kind.
        if (job.jobName != whatJob) continue;
        matched = true;
        // Added in 64 bits so the sum can't overflow before it is capped: 8 of 10 gaining 5 makes
        // 13, stored as 10.
        const long long next = std::min<long long>(static_cast<long long>(job.currentProgressNumber) + gain,
                                                   job.maxProgressNumber);
        job.currentProgressNumber = static_cast<int>(std::max<long long>(next, 0));
    }
    if (matched) RefreshTabJobs();
}

void JobManager::SetNewJobs(int index) {
    if (!managerReady) return;
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    if (index < 0 || index >= static_cast<int>(e->pdb->ArrayJob.size())) return;
    // Only the record changes here; the rows and badge follow at the next RefreshTabJobs.
    e->pdb->ArrayJob[static_cast<std::size_t>(index)].refreshJob(*e);
}

void JobManager::RefreshTabJobs() {
    if (!managerReady) return;
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    const std::vector<Job>& jobs = e->pdb->ArrayJob;
    bool anyFinished = false;
    // Jobs past the third are neither drawn nor counted for the badge. A job without a row object
    // still counts as finished.
    for (int i = 0; i < kRows && i < static_cast<int>(jobs.size()); ++i) {
        if (i < static_cast<int>(e->ArrayPrefabJob.size()))
            if (PrefabJob* row = e->ArrayPrefabJob[static_cast<std::size_t>(i)].get()) row->ctr(*e, i);
        if (jobs[static_cast<std::size_t>(i)].isFinished()) anyFinished = true;
    }
    platform::SceneObject* badge = RedNotification.get();
    if (!badge) return;
    // A locked tab shows no badge: it would invite a tap that only says the tab is locked.
    if (anyFinished && e->pdb->hasUnlockedJob) {
        // The rebound plays only when the badge appears, so later refreshes with a finished job
        // don't repeat it.
        if (!badge->activeSelf()) {
            badge->setActive(true);
            ExtensionMethod::ScaleRebound(badge, 1.1f, 0.05f);
        }
    } else {
        badge->setActive(false);
    }
}
