#pragma once
#include "data/Job.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Engine;
class PrefabJob;
namespace platform {
class SceneObject;
}

// Counts the side jobs of the record, redraws the job tab's rows and its tab-button badge, and rolls new
// jobs. One per game scene, reached as `sharedJobManager`. The rules' job reports (`JobHooks::shared`)
// reach the live manager through a forwarder it installs, unless another listener was installed first.
// Does nothing before `Ctr`.
class JobManager : public platform::Component {
  public:
    static platform::Ref<JobManager> sharedJobManager;

    platform::Ref<Engine> engine;
    platform::Ref<platform::SceneObject> RedNotification; // the badge on the job tab button

  private:
    bool managerReady = false;

  public:
    platform::Ref<PrefabJob> tempRefreshJob; // the row waiting for an ad-paid refresh

    void onCreate() override;

    // Once, at the controller's start: tops the record up to three jobs and hides the badge.
    void Ctr();
    bool isReady() const { return managerReady; }
    // Every stored job of that kind gains `number`, capped at its goal; the tab is redrawn on a match.
    void IncrementJobNumber(Job::enumJobName whatJob, int number);
    // The job in slot `index` is rolled anew.
    void SetNewJobs(int index);
    // Binds rows 0-2 to jobs 0-2 and shows the badge while any of them is finished.
    void RefreshTabJobs();
};
