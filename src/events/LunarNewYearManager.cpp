/*
 * Shows the seasonal ornaments, tilts them with the dash and rolls for the event medal. The date
 * test decides once at start whether the decoration is visible, and again on each medal roll. The
 * dash state is remembered here, so callers may report it repeatedly.
 */
#include "events/LunarNewYearManager.h"

#include "battle/BossManager.h"
#include "core/ExtensionMethod.h"
#include "data/PlayerDatabase.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

platform::Ref<LunarNewYearManager> LunarNewYearManager::sharedLunarNewYearManager;

void LunarNewYearManager::onCreate() {
    sharedLunarNewYearManager = platform::Ref<LunarNewYearManager>(this);
}

void LunarNewYearManager::onStart() {
    platform::Log::info("constructor LunarNewYear manager");
    if (platform::SceneObject* holder = HolderLunarDecoration.get()) holder->setActive(IsStillLunarNewYear());
}

bool LunarNewYearManager::IsStillLunarNewYear() {
    return IsStillLunarNewYear(platform::Clock::now());
}

bool LunarNewYearManager::IsStillLunarNewYear(const platform::DateTime& date) {
    return date.year == 2019 && date.month == 1 && date.day > 27;
}

void LunarNewYearManager::ChangeDashState(bool what) {
    // A repeated report of the same state must not start the rotation again.
    if (what == rotateState) return;
    rotateState = what;
    for (const Obj& ornament : {LunarDecoration_1, LunarDecoration_2}) {
        if (platform::SceneObject* o = ornament.get()) {
            if (what)
                ExtensionMethod::RotateTo(o, -35.0f, 0.5f, 1.0f);
            else
                ExtensionMethod::RotateTo(o, 0.0f, 0.5f);
        }
    }
}

// The fraction is cut before 2 is added: stage 200 gives 9.6, so 9 + 2 = 11, and stage 500 gives
// 24 + 2 = 26. The cap of 48 is reached at stage 959.
int LunarNewYearManager::PigMedalChance(int stage) {
    if (stage < 200) return 0;
    const float scaled = static_cast<float>(stage) / 1000.0f * 48.0f;
    const int chance = static_cast<int>(scaled) + 2;
    return chance > 48 ? 48 : chance;
}

bool LunarNewYearManager::canPlayerGetEventPigMedal() {
    if (!IsStillLunarNewYear()) return false;
    BossManager* root = BossManager::sharedBossManager.get();
    PlayerDatabase* pdb = root ? root->playerDatabase.get() : nullptr;
    const int stage = pdb ? pdb->playerCurrentStage : 0;
    if (stage < 200) return false;
    const int chance = PigMedalChance(stage);
    const int draw = platform::Random::range(0, 1000);
    platform::Log::info("Lunar drop chance = " + std::to_string(chance));
    // The draw is out of 1000, so a chance of 26 means 2.6 per cent.
    return draw < chance;
}
