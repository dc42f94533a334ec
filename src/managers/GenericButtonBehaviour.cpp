/*
 * Turns pointer events into a scale animation and clicks. Each click ends in FuncClick, which
 * calls the owner if there is one and otherwise the controller, guarded by its IsClickingButton
 * flag. FuncClick raises that flag and onPointerUp lowers it, or onDisable when the button is
 * hidden mid-press. A hold-repeat button also locks its scroll list between press and release.
 */
#include "managers/GenericButtonBehaviour.h"
#include <algorithm>
#include "core/ExtensionMethod.h"
#include "data/hooks/EngineHooks.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
constexpr float kPressScale = 0.9f;
constexpr float kScaleTime = 0.12f;
constexpr float kRepeatInterval = 0.4f;
constexpr float kRepeatSpeedStep = 0.1f;
constexpr float kRepeatSpeedMax = 8.0f;
constexpr float kClickSlop = 4.0f; // screen pixels a release-click may move

bool isDiagnosticButton(const platform::SceneObject* object) {
    return object->name == "ButtonUse";
}
} // namespace

EngineHooks* GenericButtonBehaviour::controller() const {
    return dynamic_cast<EngineHooks*>(engine.get());
}

void GenericButtonBehaviour::setScrollEnabled(bool value) {
    if (platform::Component* scroll = scrollRect.get()) scroll->setEnabled(value);
}

void GenericButtonBehaviour::onPointerDown(const platform::PointerEvent& event) {
    if (!buttonActive) return;
    platform::SceneObject* object = gameObject();
    if (!disableScaleAnimation) ExtensionMethod::ScaleTo(object, kPressScale, kScaleTime);
    if (!clickOnMouseUp) {
        // Tells onDisable that a click is running, since isHoldingDownMouse is not yet set.
        pressing = true;
        FuncClick();
        pressing = false;
        // The command hid the button: no release will come, so no press is left held.
        if (!isActiveAndEnabled()) return;
    }
    mousedownPosition = platform::Vec3{event.position.x, event.position.y, 0.0f};
    isHoldingDownMouse = true;
    counterHoldDownMouse = 0.0f;
    speedHoldDown = 1.0f;
    if (canHoldDownMouse) setScrollEnabled(false);
}

void GenericButtonBehaviour::onPointerUp(const platform::PointerEvent& event) {
    if (!disableScaleAnimation) ExtensionMethod::ScaleTo(gameObject(), 1.0f, kScaleTime);
    if (clickOnMouseUp && buttonActive) {
        const platform::Vec3 up{event.position.x, event.position.y, 0.0f};
        // A release 3 pixels across and 2 down has moved about 3.6, so it clicks; at 4 or more it
        // does not.
        if ((up - mousedownPosition).length() < kClickSlop) FuncClick();
    }
    if (EngineHooks* hooks = controller()) hooks->IsClickingButton = false;
    isHoldingDownMouse = false;
    if (canHoldDownMouse) setScrollEnabled(true);
}

void GenericButtonBehaviour::onUpdate() {
    if (!canHoldDownMouse || !isHoldingDownMouse) return;
    if (isDiagnosticButton(gameObject())) platform::Log::info("update");
    counterHoldDownMouse += platform::Time::deltaTime() * speedHoldDown;
    if (counterHoldDownMouse >= kRepeatInterval) {
        counterHoldDownMouse = 0.0f;
        FuncClick();
        // Repeats speed up: the first comes after 0.4 s, the next after 0.4 / 1.1, about 0.36 s,
        // down to 0.05 s at speed 8.
        speedHoldDown = std::min(speedHoldDown + kRepeatSpeedStep, kRepeatSpeedMax);
    }
}

void GenericButtonBehaviour::onEnable() {
    // A button hidden while pressed may still have its shrunken scale.
    gameObject()->setLocalScale(platform::Vec3{1.0f, 1.0f, 1.0f});
    counterHoldDownMouse = 0.0f;
    isHoldingDownMouse = false;
}

void GenericButtonBehaviour::onDisable() {
    if (isDiagnosticButton(gameObject())) platform::Log::info("onDisable");
    // A held press never gets its release once the button is hidden: free what the release would
    // have freed, or the controller swallows the next tap and the scroll list stays locked.
    if (isHoldingDownMouse || pressing) {
        if (EngineHooks* hooks = controller()) hooks->IsClickingButton = false;
        // The scroll list is locked only after isHoldingDownMouse is set, so a button hidden by
        // its own press step has nothing to unlock.
        if (canHoldDownMouse && isHoldingDownMouse) setScrollEnabled(true);
    }
    isHoldingDownMouse = false;
}

void GenericButtonBehaviour::FuncClick() {
    const std::string what = gameObject()->name;
    if (ClickableGenericButton* owner = clickable.get()) {
        owner->ButtonClick(what);
        return;
    }
    if (EngineHooks* hooks = controller()) {
        if (hooks->IsClickingButton) return; // one controller command per press
        // Raised before the call, because a command that hides the button has onDisable lower the
        // flag again; raised afterwards, it would stay up.
        hooks->IsClickingButton = true;
        hooks->ButtonClick(what);
    }
}
