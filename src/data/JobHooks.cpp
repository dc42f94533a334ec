/*
 * Passes job progress to the shared receiver; without one, it's dropped.
 */
#include "data/JobHooks.h"

JobHooks* JobHooks::shared = nullptr;

void JobHooks::increment(Job::enumJobName whatJob, int number) {
    if (shared) shared->IncrementJobNumber(whatJob, number);
}
