// The controller's calls into the seasonal events, each skipped while its manager is not in the scene.
#include "battle/Engine.h"

#include "events/HalloweenManager.h"
#include "events/LunarNewYearManager.h"

void Engine::dashChangedForEvents(bool dashing) {
    if (LunarNewYearManager* lunar = LunarNewYearManager::sharedLunarNewYearManager.get())
        lunar->ChangeDashState(dashing);
}

bool Engine::eventPigMedalRoll() {
    LunarNewYearManager* lunar = LunarNewYearManager::sharedLunarNewYearManager.get();
    return lunar && lunar->canPlayerGetEventPigMedal();
}

bool Engine::eventBossDrop(bool canPlaySFX) {
    HalloweenManager* halloween = HalloweenManager::sharedHalloweenManager.get();
    return halloween && halloween->DropHalloweenDecoration(canPlaySFX);
}
