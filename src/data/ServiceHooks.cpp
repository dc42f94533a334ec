/*
 * Each static call tests one shared pointer at the moment it runs and forwards to its virtual
 * method, so an implementation installed later serves the next call.
 */
#include "data/ServiceHooks.h"
#include "localization/LanguageManager.h"

ServiceHooks* ServiceHooks::shared = nullptr;

void ServiceHooks::unlock(const std::string& whatID) {
    if (shared) shared->achievementUnlock(whatID);
}

void ServiceHooks::submit(const std::string& whatID, int32_t stage) {
    if (shared) shared->leaderboardSubmit(whatID, stage);
}

std::string ServiceHooks::text(const std::string& whatIndex) {
    return shared ? shared->GetStringUI(whatIndex) : LanguageManager::GetStringUI(whatIndex);
}
