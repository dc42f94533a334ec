/*
 * Shows one toy cell, either switched directly by Ctr or revealed through a timed animation. The
 * reveal stores its kind first, because delayAnimated reads it later to tell ChristmasManager
 * which toy to count.
 */
#include "events/PrefabToysChristmasEvent.h"

#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "events/ChristmasManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

void PrefabToysChristmasEvent::Ctr(bool isUnlocked) {
    // Only a change from locked to unlocked bounces. Since prevState starts true, a cell that is
    // unlocked at its first call stays still.
    if (isUnlocked && !prevState) ExtensionMethod::ScaleRebound(gameObject(), 1.15f, 0.15f);
    if (platform::Image* toy = ImageToy.get()) toy->gameObject()->setActive(isUnlocked);
    prevState = isUnlocked;
}

void PrefabToysChristmasEvent::AnimateThisAsReward(int index, float delay) {
    thisIndexReward = index;
    ExtensionMethod::ClearAllTween(gameObject());
    gameObject()->setLocalScale({0.9f, 0.9f, 1});
    // Alpha goes to 0 here so that the later fade to 1 has something to bring back.
    Misc::SetColorAlpha(gameObject(), 0.0f);
    if (platform::Image* toy = ImageToy.get()) {
        toy->gameObject()->setActive(true);
        toy->color.a = 0.0f;
    }
    schedule("delayAnimated", delay, &PrefabToysChristmasEvent::delayAnimated);
}

void PrefabToysChristmasEvent::delayAnimated() {
    ExtensionMethod::FadeTo(gameObject(), 1.0f, 0.25f);
    ExtensionMethod::ScaleRebound(gameObject(), 1.1f, 0.125f);
    if (platform::Image* toy = ImageToy.get()) ExtensionMethod::FadeTo(toy->gameObject(), 1.0f, 0.25f);
    if (ChristmasManager* manager = ChristmasManager::sharedChristmasManager.get())
        manager->CountToy(thisIndexReward);
}
