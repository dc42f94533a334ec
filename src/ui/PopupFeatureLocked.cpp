/*
 * Puts up a notice and closes it on a tap. Both ShowPopup overloads write the body text and leave
 * the rest to sharedShowPopup, which opens the popup and starts the timer; onUpdate ignores
 * releases until timerCanClick has set `canClick`.
 */
#include "ui/PopupFeatureLocked.h"

#include "battle/Engine.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {
constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::ScaleIn | PopupSteps::Banner | PopupSteps::TakesTaps;
}

void PopupFeatureLocked::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupFeatureLocked::onUpdate() {
    if (canClick && PopupSteps::PointerReleased()) HidePopup();
}

void PopupFeatureLocked::ShowPopup(const std::string& keyword) {
    if (platform::Text* info = TextInfo.get()) info->text = LanguageManager::GetStringUI(keyword);
    sharedShowPopup();
}

void PopupFeatureLocked::ShowPopup(int levelUnlocked) {
    if (platform::Text* info = TextInfo.get())
        info->text = LanguageManager::GetStringUI("LockedInfo") + std::to_string(levelUnlocked);
    sharedShowPopup();
}

void PopupFeatureLocked::sharedShowPopup() {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), kSteps);
    if (platform::Text* title = TextTitle.get()) title->text = LanguageManager::GetStringUI("LOCKED");
    canClick = false;
    // Showing again restarts the wait. A timer left from a show 0.3 s earlier would otherwise
    // allow closing after 0.2 s instead of 0.5 s.
    cancel("timerCanClick");
    schedule("timerCanClick", 0.5f, &PopupFeatureLocked::timerCanClick);
}

void PopupFeatureLocked::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
}

void PopupFeatureLocked::timerCanClick() {
    canClick = true;
}
