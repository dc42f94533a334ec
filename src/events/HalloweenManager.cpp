/*
 * Rolls the yearly decoration drops and keeps the event's counters. A roll checks the date and the
 * stage, then draws twice: first whether something drops, then which of three kinds. The counters
 * sit in the player's record, reached through the boss manager, and the static accessors address
 * them by slot number after making sure the event state has been set up. Gains and payments share
 * one clamped helper.
 */
#include "events/HalloweenManager.h"

#include <algorithm>

#include "battle/BossManager.h"
#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

using platform::Log;

platform::Ref<HalloweenManager> HalloweenManager::sharedHalloweenManager;

// These are slot numbers in `HalloweenVariables`, not amounts: `playerCandy` is 1 because candies
// are counted in slot 1. Renumbering them would make a filled record return the wrong counters.
int HalloweenManager::playerPumpkin = 0;
int HalloweenManager::playerCandy = 1;
int HalloweenManager::playerWitchHat = 2;
int HalloweenManager::hasBuyGoldWeapon = 3;
int HalloweenManager::hasBuyPurpleWeapon = 4;
int HalloweenManager::hasBuyLittleWitchCostume = 5;
int HalloweenManager::hasBuyDiamond = 6;
int HalloweenManager::hasBuyRebirthToken = 7;
int HalloweenManager::cooldownWatchVideoHalloween = 8;
int HalloweenManager::hasBuyWhistle = 9;

void HalloweenManager::onCreate() {
    sharedHalloweenManager = platform::Ref<HalloweenManager>(this);
}

// The scene wires the button and the root loads the record after the component exists.
void HalloweenManager::onStart() {
    if (platform::SceneObject* button = ButtonHalloween.get()) button->setActive(IsStillHalloween());
    checkHalloweenVariables();
}

bool HalloweenManager::IsStillHalloween() {
    const platform::DateTime now = platform::Clock::now();
    Log::info("hari = " + std::to_string(now.day) + " || bulan = " + std::to_string(now.month));
    return IsStillHalloween(now);
}

bool HalloweenManager::IsStillHalloween(const platform::DateTime& date) {
    // Both end days count: 20 October and 20 November pass, 19 October and 21 November do not. The
    // year is not looked at.
    return (date.month == 10 && date.day >= 20) || (date.month == 11 && date.day <= 20);
}

PlayerDatabase* HalloweenManager::record() {
    BossManager* root = BossManager::sharedBossManager.get();
    return root ? root->playerDatabase.get() : nullptr;
}

void HalloweenManager::checkHalloweenVariables() {
    PlayerDatabase* pdb = record();
    // The getter and the setter both come through here, so without the flag each access would wipe
    // the counters.
    if (!pdb || pdb->HalloweenIsSet) return;
    Log::info("halloween is set");
    pdb->HalloweenIsSet = true;
    pdb->HalloweenVariables.fill(0);
}

// Between the two bounds the chance climbs in a straight line, rounded down: stage 68 gives 630 /
// 650 = 0, stage 100 gives 1750 / 650 = 2 and stage 499 gives 15715 / 650 = 24. Stage 500 then
// jumps to 50.
int HalloweenManager::DropChance(int stage) {
    if (stage < 50) return 0;
    if (stage >= 500) return 50;
    return (35 * stage - 1750) / 650;
}

bool HalloweenManager::DropHalloweenDecoration(bool canPlaySFX) {
    if (!IsStillHalloween()) {
        Log::info("not halloween anymore");
        return false;
    }
    const int a = platform::Random::range(0, 100);
    PlayerDatabase* pdb = record();
    const int stage = pdb ? pdb->playerCurrentStage : 0;
    if (stage < 50) {
        Log::info("Stage < 50, cannot drop Halloween Decoration");
        return false;
    }
    const int chance = DropChance(stage);
    if (stage < 500) Log::info("percentage drop decoration = " + std::to_string(chance));
    // The draw has to be below the chance, so the first stages from 50 on, where the chance still
    // rounds to 0, drop nothing.
    if (a >= chance) return false;

    const int b = platform::Random::range(0, 100);
    float pitch = 1.0f;
    // Below 30 is a candy, 30 to 59 a witch hat and the rest a pumpkin. The pitch differs by kind:
    // high for a candy, normal for a hat, low for a pumpkin.
    if (b < 30) {
        addCandy(1);
        ShowCandyPlus(1);
        pitch = 1.2f;
    } else if (b < 60) {
        addWitchHat(1);
        ShowWitchHatPlus(1);
    } else {
        addPumpkin(1);
        ShowPumpkinPlus(1);
        pitch = 0.75f;
    }
    if (canPlaySFX) SoundManager::playAudio("halloween_drop", 1.0f, pitch, pitch);
    return true;
}

void HalloweenManager::showIcon(const char* picture) {
    Engine* e = engine.get();
    NumberManager* numbers = e ? e->numberManager.get() : nullptr;
    HeroPrefab* hero = e ? e->Hero.get() : nullptr;
    // Without a number manager or a hero only the picture is skipped; the drop has already been
    // counted.
    if (!numbers || !hero) return;
    const platform::Vec3 at = hero->gameObject()->worldPosition();
    numbers->ShowNumberIcon(picture, "", at.x, at.y);
}

void HalloweenManager::ShowPumpkinPlus(int) {
    showIcon("UI/halloween_pumpkin");
}
void HalloweenManager::ShowCandyPlus(int) {
    showIcon("UI/halloween_candy");
}
void HalloweenManager::ShowWitchHatPlus(int) {
    showIcon("UI/halloween_witchHat");
}

int HalloweenManager::getHalloweenDatabase(int whatIndex) {
    if (!sharedHalloweenManager) return 0;
    checkHalloweenVariables();
    PlayerDatabase* pdb = record();
    // A missing record or a slot outside the array reads as 0, just like an empty counter.
    if (!pdb || whatIndex < 0 || whatIndex >= static_cast<int>(pdb->HalloweenVariables.size())) return 0;
    return pdb->HalloweenVariables[static_cast<std::size_t>(whatIndex)];
}

void HalloweenManager::setHalloweenDatabase(int whatIndex, int whatValue) {
    if (!sharedHalloweenManager) return;
    checkHalloweenVariables();
    PlayerDatabase* pdb = record();
    if (!pdb || whatIndex < 0 || whatIndex >= static_cast<int>(pdb->HalloweenVariables.size())) return;
    pdb->HalloweenVariables[static_cast<std::size_t>(whatIndex)] = whatValue;
}

int HalloweenManager::getPumpkin() {
    return getHalloweenDatabase(playerPumpkin);
}
int HalloweenManager::getCandy() {
    return getHalloweenDatabase(playerCandy);
}
int HalloweenManager::getWitchHat() {
    return getHalloweenDatabase(playerWitchHat);
}

void HalloweenManager::add(int slot, int howMuch) {
    // Summing in 64 bits keeps a large amount from overflowing before the clamp. 998 + 5 is stored
    // as 999. Nothing stops the result at 0, so a payment must be checked against the count
    // beforehand.
    const long long sum = static_cast<long long>(getHalloweenDatabase(slot)) + howMuch;
    setHalloweenDatabase(slot, static_cast<int>(std::clamp<long long>(sum, INT32_MIN, 999)));
}

void HalloweenManager::addPumpkin(int howMuch) {
    add(playerPumpkin, howMuch);
}
void HalloweenManager::addCandy(int howMuch) {
    add(playerCandy, howMuch);
}
void HalloweenManager::addWitchHat(int howMuch) {
    add(playerWitchHat, howMuch);
}
