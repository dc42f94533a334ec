#pragma once
#include "managers/ClickableGenericButton.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class EngineHooks;

// Every tappable control: animates the press, decides when a press counts as a click (on press, on
// release, or repeatedly while held) and sends the button object's name as a command, to its owner
// or, for buttons without one, to the controller, which takes one command per press.
class GenericButtonBehaviour : public platform::Component, public platform::PointerHandler {
  public:
    // The controller (it derives from EngineHooks); set by the controller for its own buttons.
    platform::Ref<platform::Component> engine;
    platform::Ref<ClickableGenericButton> clickable;
    bool buttonActive = true;
    bool disableScaleAnimation = false;
    bool canHoldDownMouse = false;
    bool clickOnMouseUp = false;
    // The scroll list holding the button; switched off while a hold-repeat button is held.
    platform::Ref<platform::Component> scrollRect;
    bool isHoldingDownMouse = false;

  private:
    float counterHoldDownMouse = 0.0f;
    float speedHoldDown = 1.0f;
    platform::Vec3 mousedownPosition{};
    bool pressing = false; // inside the press step, where a click may hide the button

  public:
    void onPointerDown(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;

    // Sends the command: every click to the owner, or the first of a press to the controller.
    void FuncClick();

  private:
    EngineHooks* controller() const;
    void setScrollEnabled(bool value);
};

namespace refs {

// Lets the command button on an object take presses, or ignore them.
inline void setButtonActive(platform::SceneObject* button, bool value) {
    if (!button) return;
    if (auto* behaviour = button->getComponent<GenericButtonBehaviour>()) behaviour->buttonActive = value;
}
inline void setButtonActive(const platform::Ref<platform::SceneObject>& button, bool value) {
    setButtonActive(button.get(), value);
}

} // namespace refs
