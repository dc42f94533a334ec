/*
 * Passes job reports to the installed manager and drops them while the pointer is null.
 */
#include "data/hooks/JobHooks.h"

JobHooks* JobHooks::shared = nullptr;

void JobHooks::increment(Job::enumJobName whatJob, int number) {
    if (shared) shared->IncrementJobNumber(whatJob, number);
}

void JobHooks::setNewJobs(int index) {
    if (shared) shared->SetNewJobs(index);
}
