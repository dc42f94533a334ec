/*
 * Runs the language picker: ShowPopup puts the marker on the active language, and ButtonClick
 * switches the language, slides the marker and rewrites the popup's own title. Both find the row
 * through buttonOf. The screens behind are refreshed in HidePopup, so closing has to go through
 * that method for them to follow.
 */
#include "ui/PopupLanguage.h"

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupOption.h"
#include "ui/PopupSteps.h"

using platform::SceneObject;

platform::Ref<PopupLanguage> PopupLanguage::sharedPopupLanguage;

void PopupLanguage::onStart() {
    // Published before the object may be deactivated, so others can reach the popup while it is
    // hidden.
    sharedPopupLanguage = platform::Ref<PopupLanguage>(this);
    if (!shown) gameObject()->setActive(false);
}

void PopupLanguage::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

SceneObject* PopupLanguage::buttonOf(int language) const {
    switch (language) {
    case LanguageManager::English:
        return LanguageEnglish.get();
    case LanguageManager::Indonesia:
        return LanguageIndonesia.get();
    case LanguageManager::German:
        return LanguageGerman.get();
    // An unknown language gives null, and the callers then leave the marker where it is.
    default:
        return nullptr;
    }
}

void PopupLanguage::ShowPopup() {
    shown = true;
    PopupSteps::Show(gameObject(), nullptr, PopupSteps::ScaleIn);
    if (SceneObject* close = ButtonClose.get()) close->setLocalScale({1, 1, 1});
    SceneObject* marker = ImageSelectedLanguage.get();
    if (SceneObject* target = buttonOf(LanguageManager::GetActiveLanguage()); marker && target) {
        const platform::Vec3 p = marker->localPosition();
        marker->setLocalPosition({p.x, target->localPosition().y, 0.0f});
    }
    if (platform::Text* title = TextTitle.get()) title->text = LanguageManager::GetStringUI("Language");
}

void PopupLanguage::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), nullptr, PopupSteps::None);
    Engine* e = engine.get();
    if (!e) return;
    if (PopupOption* option = e->popupOption.get()) option->RefreshPopup(0.0f);
    e->RefreshAllMedalPrefab();
    if (e->pdb) e->ChangeTab(e->pdb->activeTab);
}

void PopupLanguage::ButtonClick(const std::string& what) {
    if (what == "ButtonClose" || what == "ButtonClose_2") {
        HidePopup();
        return;
    }
    // Indonesia stands unless the command names one of the other two, so its own button needs no
    // test.
    LanguageManager::EnumLanguage chosen = LanguageManager::Indonesia;
    if (what == "LanguageEnglish") chosen = LanguageManager::English;
    if (what == "LanguageGerman") chosen = LanguageManager::German;
    LanguageManager::ChangeLanguage(chosen);

    // Slides over 0.15 s, where ShowPopup sets the position directly.
    SceneObject* marker = ImageSelectedLanguage.get();
    if (SceneObject* target = buttonOf(chosen); marker && target)
        ExtensionMethod::MoveTo(marker, {marker->localPosition().x, target->localPosition().y}, 0.15f);
    if (platform::Text* title = TextTitle.get()) title->text = LanguageManager::GetStringUI("Language");
    SoundManager::playAudio("sfxClick_2");
}
