#include "ui/PopupSteps.h"

#include <vector>

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "data/hooks/AdsHooks.h"
#include "platform/Input.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

// Every tap catcher made, to tell whether one is open; the references go empty with their popups.
std::vector<platform::Ref<platform::SceneObject>>& catchers() {
    static std::vector<platform::Ref<platform::SceneObject>> all;
    return all;
}

} // namespace

void PopupSteps::Show(platform::SceneObject* popup, Engine* engine, unsigned steps,
                      platform::SceneObject* blackScreen, platform::Vec3 position) {
    if (engine && (steps & ModalFlag)) engine->TherePopup = true;
    if (popup) {
        // Asked before this popup shows, so its own catcher from an earlier opening does not count.
        const bool catches = (steps & (ModalFlag | TakesTaps)) || CatcherOpen(popup);
        popup->setLocalPosition(position);
        popup->setActive(true);
        BringToFront(popup);
        CatchTaps(popup, catches);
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

void PopupSteps::CatchTaps(platform::SceneObject* popup, bool on) {
    if (!popup) return;
    platform::SceneObject* catcher = popup->findChild("TapCatcher");
    if (!catcher && !on) return;
    if (!catcher) {
        catcher = platform::createObject("TapCatcher", popup);
        catcher->setAsFirstSibling(); // under the popup's own buttons
        // Far larger than any screen, wherever the popup is placed.
        catcher->addComponent<platform::RectTransform>()->size = {20000, 20000};
        auto* image = catcher->addComponent<platform::Image>();
        image->color = platform::Color{0, 0, 0, 0};
        image->raycastTarget = true;
        auto& all = catchers();
        std::erase_if(all, [](const platform::Ref<platform::SceneObject>& c) { return !c; });
        all.emplace_back(catcher);
    }
    catcher->setActive(on);
}

bool PopupSteps::CatcherOpen(const platform::SceneObject* except) {
    for (const platform::Ref<platform::SceneObject>& ref : catchers()) {
        const platform::SceneObject* c = ref.get();
        if (c && c->alive() && c->activeInHierarchy() && c->parent() != except) return true;
    }
    return false;
}

void PopupSteps::BringToFront(platform::SceneObject* popup) {
    if (!popup) return;
    // Each popup draws in a canvas of its own, ordered by opening, over the main canvas: over the HUD,
    // the tabs and the battle's effects, under the popups opened after it, wherever it sits in the scene.
    static int opened = 0;
    auto* canvas = popup->getComponent<platform::Canvas>();
    if (!canvas) {
        canvas = popup->addComponent<platform::Canvas>();
        canvas->followCamera = false;
    }
    if (opened < kFrontmostOrder) ++opened;
    canvas->sortingLayer = "UI";
    canvas->sortingOrder = opened;
}

bool PopupSteps::EscapePressed() {
    return platform::Input::getKeyDown(platform::Key::Escape);
}

bool PopupSteps::PointerReleased() {
    return platform::Input::getMouseButtonUp(0);
}
