#pragma once
#include <string>
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

// A shadow that follows the animation of its figure: whenever the figure's sprite changes, the shadow's
// own sprite renderer takes the same sprite.
class UnitShadow : public platform::Component {
  public:
    platform::Ref<platform::SpriteRenderer> SpriteReference;

    void onUpdate() override;

  private:
    std::string thisSpriteName;
};
