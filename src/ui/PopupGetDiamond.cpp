/*
 * Fills in and shows a notice of received diamonds, then hides it when ButtonThanks is clicked.
 */
#include "ui/PopupGetDiamond.h"

#include "managers/SoundManager.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

void PopupGetDiamond::onStart() {
    // Keeps a popup that was shown before its first start from being switched off.
    if (!shown) gameObject()->setActive(false);
}

// `whatText` is a language key, not finished text. The amount is printed as passed, 25 giving
// "+25", so it has to match what the caller granted.
void PopupGetDiamond::ShowPopup(const std::string& whatText, int diamondPlus) {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), PopupSteps::ScaleIn);
    if (platform::Text* title = TextTitle.get()) {
        title->text = LanguageManager::GetStringUI(whatText);
        title->alignment = platform::TextAnchor::UpperCenter;
    }
    if (platform::Text* diamond = TextDiamond.get()) {
        diamond->text = "+" + std::to_string(diamondPlus);
        diamond->gameObject()->setActive(true);
    }
    if (platform::Text* thanks = TextThanks.get()) thanks->text = LanguageManager::GetStringUI("THANKS");
    if (platform::Image* image = ImageDiamond.get()) image->gameObject()->setActive(true);
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupGetDiamond::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), PopupSteps::Banner);
}

void PopupGetDiamond::ButtonClick(const std::string& what) {
    if (what == "ButtonThanks") {
        HidePopup();
        SoundManager::playAudio("sfxClick");
    }
}
