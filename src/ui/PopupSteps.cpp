#include "ui/PopupSteps.h"

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "data/AdsHooks.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"

void PopupSteps::Show(platform::SceneObject* popup, Engine* engine, unsigned steps,
                      platform::SceneObject* blackScreen, platform::Vec3 position) {
    if (engine && (steps & ModalFlag)) engine->TherePopup = true;
    if (popup) {
        popup->setLocalPosition(position);
        popup->setActive(true);
    }
    if (blackScreen && (steps & BlackScreen)) {
        blackScreen->setLocalPosition({0, 0, 0});
        blackScreen->setActive(true);
    }
    if (popup && (steps & ScaleIn)) {
        popup->setLocalScale({1.1f, 1.1f, 1.0f});
        ExtensionMethod::ScaleTo(popup, 1.0f, 0.1f);
    }
    if (steps & Banner) AdsHooks::banner(true);
}

void PopupSteps::Hide(platform::SceneObject* popup, Engine* engine, unsigned steps,
                      platform::SceneObject* blackScreen) {
    if (engine && (steps & ModalFlag)) engine->TherePopup = false;
    if (popup) popup->setActive(false);
    if (blackScreen && (steps & BlackScreen)) blackScreen->setActive(false);
    if (steps & Banner) AdsHooks::banner(false);
}

bool PopupSteps::EscapePressed() {
    return platform::Input::getKeyDown(platform::Key::Escape);
}

bool PopupSteps::PointerReleased() {
    return platform::Input::getMouseButtonUp(0);
}
