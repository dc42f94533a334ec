#include "battle/BattleHooks.h"

#include "ui/JobManager.h"

BattleHooks* BattleHooks::shared = nullptr;

void BattleHooks::RefreshTabJobs() {
    if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->RefreshTabJobs();
}
