#pragma once
#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class SpriteRenderer;
} // namespace platform

// The bonus cat: now and then it shows up above the battle field, from stage 36 on, and pays gold
// when tapped.
class ClickableCat : public platform::Component, public platform::TapHandler {
  public:
    platform::Ref<Engine> engine;

  private:
    platform::Ref<platform::SpriteRenderer> thisSpriteRenderer;

  public:
    platform::Ref<platform::SceneObject> thisParticle;

    void onStart() override;
    void onTap() override;

    // Out of view, then armed for the next appearance.
    void HideClickable();
    void ShowClickable();
    void TimerShow();
    void scaleback();
};
