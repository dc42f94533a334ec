/*
 * Opens and closes the trade popup, keeps its counts, rows and video button current, and starts
 * the video. Opening sets the texts and ends in `RefreshUI`, which reads the counters again and
 * sets up each row; a completed trade calls the same refresh. The video cooldown is a minute stamp
 * in the event's counters, written on the press and tested at each refresh.
 */
#include "events/PopupHalloween.h"

#include "battle/Engine.h"
#include "data/hooks/AdsHooks.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "managers/SoundManager.h"
#include "events/HalloweenManager.h"
#include "events/PrefabHalloweenReward.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"

namespace {

bool adReady() {
    return AdsHooks::available();
}

} // namespace

void PopupHalloween::onStart() {
    // If the popup was opened before this runs, hiding it here would close it again while `shown`
    // stayed true.
    if (!shown) gameObject()->setActive(false);
}

void PopupHalloween::onUpdate() {
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

void PopupHalloween::ShowPopup() {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), PopupSteps::ModalFlag);
    gameObject()->setLocalScale({1.1f, 1.1f, 1});
    ExtensionMethod::ScaleTo(gameObject(), 1.0f, 0.1f);
    refs::setText(TextTitle, LanguageManager::GetStringUI("HALLOWEEN EVENT"));
    refs::setText(TextInfo, LanguageManager::GetStringUI("HALLOWEEN INFO"));
    refs::setText(TextWatchHalloween, LanguageManager::GetStringUI("HalloweenWatchVid"));
    // The setting lets this reset happen once: both weapon slots return to 0, so weapons traded
    // earlier are on offer again. It has to come before `RefreshUI`, which reads those slots.
    if (platform::Settings::getInt("updateEquipTradeHalloween", 0) == 0) {
        platform::Log::info("updateEquipTradeHalloween");
        platform::Settings::setInt("updateEquipTradeHalloween", 1);
        HalloweenManager::setHalloweenDatabase(HalloweenManager::hasBuyGoldWeapon, 0);
        HalloweenManager::setHalloweenDatabase(HalloweenManager::hasBuyPurpleWeapon, 0);
    }
    RefreshUI();
}

void PopupHalloween::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), PopupSteps::ModalFlag);
}

bool PopupHalloween::canWatchVideo(int now) {
    const int slot = HalloweenManager::cooldownWatchVideoHalloween;
    int stamp = HalloweenManager::getHalloweenDatabase(slot);
    // A clock set back before the last press would hide the video for longer than an hour.
    if (Misc::PullStampBack(stamp, now)) HalloweenManager::setHalloweenDatabase(slot, stamp);
    // A stamp of 0 means no press yet. Exactly 60 minutes is still too early: after a press at
    // minute 1000 the button can return at 1061. The wider type keeps the subtraction from
    // overflowing.
    return adReady() && (stamp == 0 || static_cast<int64_t>(now) - stamp > 60);
}

void PopupHalloween::RefreshUI() {
    refs::setText(TextPumpkin, std::to_string(HalloweenManager::getPumpkin()));
    refs::setText(TextCandy, std::to_string(HalloweenManager::getCandy()));
    refs::setText(TextWitchHat, std::to_string(HalloweenManager::getWitchHat()));
    for (const auto& row : arrayPrefabHalloweenReward)
        if (PrefabHalloweenReward* r = row.get()) r->ctr(engine.get());
    if (platform::SceneObject* button = ButtonWatchHalloween.get())
        button->setActive(canWatchVideo(Misc::GetCurrentMinutes()));
}

void PopupHalloween::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "ButtonHalloween") {
        ShowPopup();
        SoundManager::playAudio("sfxClick");
    } else if (what == "ButtonInfo") {
        if (Engine* e = engine.get())
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("HALLOWEEN EVENT", "HALLOWEEN EVENT DESC");
    } else if (what == "ButtonWatchHalloween") {
        // Asked again on the press, since the ad may have gone after the button was last
        // refreshed.
        if (!adReady()) return;
        // The cooldown starts with the press, so the refresh below already finds the new stamp.
        // With no usable time the old stamp stays.
        if (auto now = Misc::UsableMinutes())
            HalloweenManager::setHalloweenDatabase(HalloweenManager::cooldownWatchVideoHalloween, *now);
        AdsHooks::show("Halloween Watch Videos");
        RefreshUI();
    }
}
