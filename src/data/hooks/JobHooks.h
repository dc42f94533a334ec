#pragma once
#include "data/Job.h"

// The shared side-job manager as the game rules see it: rules that finish a job step report it
// here, and the stage that opens side jobs asks it for new jobs. The job manager installs itself in `shared`
// while the game scene lives; until then a report is dropped, as a level-up outside the game scene would be.
class JobHooks {
  public:
    static JobHooks* shared;

    virtual ~JobHooks() = default;
    virtual void IncrementJobNumber(Job::enumJobName whatJob, int number) = 0;
    // A new job in slot `index`.
    virtual void SetNewJobs(int index) { (void)index; }

    // The call the rules make; safe with nothing installed.
    static void increment(Job::enumJobName whatJob, int number);
    static void setNewJobs(int index);
};
