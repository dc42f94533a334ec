/*
 * Shows the game's options and applies each press at once. ButtonClick stores the choice, in the
 * player record or, for the number notation, in the platform settings. RefreshPopup then reads the
 * stored values back and moves the knobs to match, so the knobs hold no state of their own.
 * ShowPopup must come first, since it supplies the engine through which the record is reached.
 */
#include "ui/PopupOption.h"

#include "battle/BattleHooks.h"
#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "core/NumberFormat.h"
#include "core/Refs.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "managers/SoundManager.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "ui/PopupGetDiamond.h"
#include "ui/PopupLanguage.h"
#include "ui/PopupSteps.h"

using platform::SceneObject;

namespace {

using refs::setText;

// Shared by ShowPopup and HidePopup, so that what opening sets up is what closing takes down.
constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner;

} // namespace

// ShowPopup sets shown before it activates the object, so a start that runs only then does not
// close the popup again.
void PopupOption::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupOption::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupOption::ShowPopup(Engine* controller) {
    engine = platform::Ref<Engine>(controller);
    shown = true;
    // The banner step is held back here and run by itself at the end, once the texts and knobs are
    // in place.
    PopupSteps::Show(gameObject(), controller, kSteps & ~PopupSteps::Banner, BlackScreenPopup.get());
    if (SceneObject* close = ButtonClose.get()) close->setLocalScale({1, 1, 1});
    // A time of 0 puts the knobs in place on opening; presses pass 0.15 so that they slide.
    RefreshPopup(0.0f);
    setText(textVersion, "v" + NumberFormat::floatText(Tuning::gameVersion));
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupOption::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

// Only x changes; the knob keeps its own height.
void PopupOption::moveKnob(SceneObject* knob, float x, float timeMove) {
    if (!knob) return;
    ExtensionMethod::MoveTo(knob, {x, knob->localPosition().y}, timeMove);
}

// Changes no stored option. Without a record the captions and the notation knob are still set, but
// the knobs that depend on the record stay where they are.
void PopupOption::RefreshPopup(float timeMove) {
    switch (LanguageManager::currentLanguage) {
    case LanguageManager::English:
        setText(TextLanguage, "EN");
        break;
    case LanguageManager::Indonesia:
        setText(TextLanguage, "ID");
        break;
    case LanguageManager::German:
        setText(TextLanguage, "DE");
        break;
    // Another language leaves the caption as it was.
    default:
        break;
    }

    setText(TextTitle, LanguageManager::GetStringUI("Option"));
    setText(TextParticle, LanguageManager::GetStringUI("Particle"));
    setText(TextNumber, LanguageManager::GetStringUI("ShowNumber"));
    setText(TextOnlineSave, LanguageManager::GetStringUI("Online Save"));
    setText(TextMedalLevelup, LanguageManager::GetStringUI("Medal Button"));
    setText(TextOffline, LanguageManager::GetStringUI("Offline Mode"));
    setText(TextNotation, LanguageManager::GetStringUI("NumberNotation"));

    const std::string on = LanguageManager::GetStringUI("ON");
    const std::string off = LanguageManager::GetStringUI("OFF");
    for (const Obj& caption : arrayOnButton)
        if (SceneObject* o = caption.get())
            if (auto* t = o->getComponent<platform::Text>()) t->text = on;
    for (const Obj& caption : arrayOffButton)
        if (SceneObject* o = caption.get())
            if (auto* t = o->getComponent<platform::Text>()) t->text = off;

    Engine* e = engine.get();
    const PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (pdb) {
        auto knobX = [this](bool on) { return on ? positionOnX : positionOffX; };
        moveKnob(SelectedMusic.get(), knobX(pdb->optionMusic), timeMove);
        moveKnob(SelectedSFX.get(), knobX(pdb->optionSFX), timeMove);
        moveKnob(SelectedParticle.get(), knobX(pdb->optionParticle), timeMove);
        moveKnob(SelectedNumber.get(), knobX(pdb->optionShowNumber), timeMove);
        moveKnob(SelectedOnline.get(), knobX(pdb->optionSaveOnline), timeMove);
        moveKnob(SelectedOffline.get(), knobX(pdb->optionOfflineMode), timeMove);

        // 0 and 1 select the first two positions; any other value selects the third.
        const float levelupX = pdb->optionMedalLevelup == 0   ? position_1
                               : pdb->optionMedalLevelup == 1 ? position_2
                                                              : position_3;
        moveKnob(SelectedLevelup.get(), levelupX, timeMove);
    }
    // ON is the letter suffixes.
    moveKnob(SelectedNotation.get(),
             platform::Settings::getInt("NumberNotation", 0) != 0 ? positionOffX : positionOnX, timeMove);

    // The caption is only ever hidden here, never shown again.
    if (pdb && pdb->hasRateApps)
        if (platform::Text* t = textRateUs.get()) t->gameObject()->setActive(false);
}

// Redraws figures already on screen after the notation changes. Of the tabs, only the guardian and
// job ones are refreshed, and only while active.
void PopupOption::RefreshAllNumbers() {
    Engine* e = engine.get();
    if (!e) return;
    e->RefreshGold();
    e->RefreshDiamond();
    e->RefreshAllMedalPrefab();
    const std::string tab = e->pdb ? e->pdb->activeTab : std::string();
    if (tab == "ButtonTabGuardian") {
        e->RefreshTabGuardian();
    } else if (tab == "ButtonTabJob") {
        if (BattleHooks* hooks = BattleHooks::shared) hooks->RefreshTabJobs();
    }
}

// Buttons that can work without a record are handled first; the switches and the level-up step
// come after the check for one. Each handled name returns, so one press has one effect.
void PopupOption::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (what == "ButtonClose") {
        HidePopup();
        return;
    }
    if (what == "ButtonRateUs") {
        platform::App::openUrl(Tuning::storePageUrl);
        // The page opens on every press, but the 100 diamonds are given once per record. A record
        // is reached only through the engine, so e is not null here.
        if (pdb && !pdb->hasRateApps) {
            pdb->hasRateApps = true;
            platform::Log::info("rate button");
            if (PopupGetDiamond* thanks = e->popupGetDiamond.get()) thanks->ShowPopup("ThanksReview", 100);
            e->AddDiamond(100);
            if (platform::Text* t = textRateUs.get()) t->gameObject()->setActive(false);
        }
        return;
    }
    if (what == "ButtonLeaderboard") {
        if (GameServicesHooks* services = GameServicesHooks::shared) services->ShowLeaderboard();
        return;
    }
    if (what == "ButtonAchievement") {
        if (GameServicesHooks* services = GameServicesHooks::shared) services->ShowAchievementBoard();
        return;
    }
    if (what == "ButtonLanguage") {
        if (PopupLanguage* language = PopupLanguage::sharedPopupLanguage.get()) language->ShowPopup();
        SoundManager::playAudio("sfxClick");
        return;
    }
    if (what == "HiddenButton") {
        if (e)
            if (platform::Text* fps = e->TextFpsCounter.get())
                fps->gameObject()->setActive(!fps->gameObject()->activeSelf());
        return;
    }
    // The stored value runs against the button names: ON is 0 and OFF is 1. A missing setting also
    // reads as 0, so ON is the default. The value is stored before the refreshes that depend on
    // it.
    if (what == "NotationON" || what == "NotationOff") {
        platform::Settings::setInt("NumberNotation", what == "NotationON" ? 0 : 1);
        RefreshPopup(0.15f);
        SoundManager::playAudio("sfxClick_2");
        RefreshAllNumbers();
        return;
    }
    if (!pdb) return;

    // The two-way switches of the record.
    struct Switch {
        // The two button names and the record field they set. A new switch needs a row in the
        // table below, and a knob in RefreshPopup to show it.
        const char* on;
        const char* off;
        bool PlayerDatabase::*flag;
    };
    static const Switch switches[] = {
        {"ParticleON", "ParticleOFF", &PlayerDatabase::optionParticle},
        {"NumberON", "NumberOFF", &PlayerDatabase::optionShowNumber},
        {"SFXON", "SFXOFF", &PlayerDatabase::optionSFX},
        {"MusicON", "MusicOFF", &PlayerDatabase::optionMusic},
        {"OnlineON", "OnlineOFF", &PlayerDatabase::optionSaveOnline},
        {"OfflineON", "OfflineOFF", &PlayerDatabase::optionOfflineMode},
    };
    for (const Switch& s : switches) {
        if (what != s.on && what != s.off) continue;
        // The comparison is itself the new value: "SFXOFF" matches the SFX row but not its on
        // name, so optionSFX becomes false.
        pdb->*s.flag = what == s.on;
        // Music that is already playing needs its volume changed as well as the flag.
        if (what == "MusicON") SoundManager::setMusicVolume(0.6f);
        if (what == "MusicOFF") SoundManager::setMusicVolume(0.0f);
        RefreshPopup(0.15f);
        SoundManager::playAudio("sfxClick_2");
        // Runs after the flag is set, so the record handed over already has online saving on.
        if (what == "OnlineON") {
            platform::Log::info("save online");
            if (GameServicesHooks* services = GameServicesHooks::shared) services->SaveToCloud(*pdb);
        }
        return;
    }

    // The medal level-up step; x5 and max open from stage 3.
    int step = -1;
    // An unknown name, or a step not yet open, leaves step at -1 and the press does nothing,
    // without even a sound. At stage 2 "Levelup_2" is ignored; at stage 3 it stores 1 and the knob
    // goes to position_2.
    if (what == "Levelup_1") step = 0;
    if (what == "Levelup_2" && pdb->playerCurrentStage >= 3) step = 1;
    if (what == "Levelup_3" && pdb->playerCurrentStage >= 3) step = 2;
    if (step < 0) return;
    pdb->optionMedalLevelup = step;
    RefreshPopup(0.15f);
    // The medal rows are redrawn because the step they work with has changed.
    e->RefreshAllMedalPrefab();
    SoundManager::playAudio("sfxClick_2");
}
