/*
 * Runs the achievement toast through waiting, sliding in, standing and leaving. ShowPopup fills in
 * the texts and then either slides the toast in or leaves it transparent, in which case onUpdate
 * retries the placement. After that, timers drive it: slideIn schedules TimerGone, which schedules
 * HidePopup. The toast itself does the sliding, while its parent, the holder, is what findPlace
 * moves between heights.
 */
#include "ui/PopupAchievementClear.h"

#include <string>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/OpenPopups.h"
#include "ui/PopupSteps.h"

namespace {

// The toast's own fade, which hides it while it waits for room.
platform::CanvasGroup& group(platform::SceneObject& toast) {
    auto* fade = toast.getComponent<platform::CanvasGroup>();
    return fade ? *fade : *toast.addComponent<platform::CanvasGroup>();
}

} // namespace

// Applies `f` to the object of each part that is set; unset references are skipped, so a toast may
// lack some of them.
template <class F> void PopupAchievementClear::eachPart(F&& f) {
    platform::Component* parts[] = {ImageBg.get(),          TextTitle.get(),  TextNamaAchievement.get(),
                                    ImageAchievement.get(), TextReward.get(), ImageReward.get()};
    for (platform::Component* part : parts)
        if (part) f(part->gameObject());
}

void PopupAchievementClear::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupAchievementClear::onUpdate() {
    if (waiting && findPlace()) slideIn();
}

void PopupAchievementClear::ShowPopup(const Achievement& what) {
    shown = true;
    gameObject()->setActive(true);
    PopupSteps::BringToFront(gameObject());

    refs::setText(TextTitle, LanguageManager::GetStringUI("ACHIEVEMENT COMPLETE!!"));
    refs::setText(TextNamaAchievement, LanguageManager::GetStringUI(what.nama) + "\n" +
                                           LanguageManager::GetStringUI(what.nama + " Desc"));
    if (platform::Image* i = ImageAchievement.get()) i->sprite = AssetManager::GetSprite(what.SpriteName);
    refs::setText(TextReward, "+" + std::to_string(what.diamondReward));

    // Drops the timers of an earlier toast first; otherwise its TimerGone or HidePopup could cut
    // the new one short.
    cancelAll();
    if (findPlace()) {
        slideIn();
    } else {
        waiting = true;
        // Hides by alpha and leaves the object active, because the retry depends on its onUpdate.
        group(*gameObject()).alpha = 0;
    }

    const std::string name = toString(what.numberUsedAchievement) + "_" + what.goalNumber.print();
    const PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    AnalyticsHooks::attribution(name, "Rebirth Counter", std::to_string(pdb ? pdb->rebirthCounter : 0));
    platform::Log::info("achievement clear = " + name);
}

// Tries the heights in order and leaves the holder at the first free one. With no holder or no
// heights there is nothing to choose, so the current position counts as free.
bool PopupAchievementClear::findPlace() {
    platform::SceneObject* toast = gameObject();
    platform::SceneObject* holder = toast->parent();
    if (!holder || placesY.empty()) return true;
    const auto covers = [&](const platform::SceneObject& popup, const platform::Canvas&) {
        // The search starts at the scene's root and can meet the toast itself, which must not
        // block its own place.
        if (&popup == toast) return false;
        const auto* fade = popup.getComponent<platform::CanvasGroup>();
        // A popup faded to alpha 0 blocks nothing. The holder is measured rather than the toast,
        // whose own position shifts during the slide.
        return (!fade || fade->alpha > 0) && OpenPopups::overlap(popup, *holder);
    };
    const platform::Vec3 at = holder->localPosition();
    for (float y : placesY) {
        // The holder has to be moved before the search, since the overlap test reads its current
        // corners.
        holder->setLocalPosition({at.x, y, at.z});
        if (!OpenPopups::find(*toast, covers)) return true;
    }
    holder->setLocalPosition({at.x, placesY.front(), at.z});
    return false;
}

void PopupAchievementClear::slideIn() {
    waiting = false;
    group(*gameObject()).alpha = 1;
    // With a `diffY` of 50 the toast starts at -50, comes to rest at 0 and later leaves towards
    // 50.
    gameObject()->setLocalPosition({0, -diffY, 0});
    ExtensionMethod::MoveTo(gameObject(), {0, 0}, wkt);
    eachPart([&](platform::SceneObject* part) { ExtensionMethod::FadeIn(part, wkt); });
    // The delay counts from the start of the slide: with 0.5 s of sliding, the toast rests for
    // about 3 s.
    schedule("TimerGone", 3.5f, &PopupAchievementClear::TimerGone);
}

void PopupAchievementClear::TimerGone() {
    ExtensionMethod::MoveTo(gameObject(), {0, diffY}, wkt);
    eachPart([&](platform::SceneObject* part) { ExtensionMethod::FadeOut(part, wkt); });
    // The extra 0.1 s lets the slide and the fade finish before the object is switched off.
    schedule("HidePopup", wkt + 0.1f, &PopupAchievementClear::HidePopup);
}

void PopupAchievementClear::HidePopup() {
    shown = false;
    // Cleared as well, so that a toast hidden while waiting does not slide in on a later update.
    waiting = false;
    gameObject()->setActive(false);
}
