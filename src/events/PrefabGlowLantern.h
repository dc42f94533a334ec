#pragma once
#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"

namespace platform {
class Image;
}

// A lantern of the Lunar New Year decoration: dark until tapped, then it glows for a second and dims
// over four.
class PrefabGlowLantern : public platform::Component, public platform::PointerHandler {
  private:
    platform::Ref<platform::Image> thisImage;

  public:
    void onCreate() override;
    void onPointerUp(const platform::PointerEvent& event) override;
    void fadeout();
};
