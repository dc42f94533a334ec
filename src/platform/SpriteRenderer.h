#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

class Sprite;

// Draws a sprite centred on its object in world units. Sorting layers order sprites against each other and
// the UI ("Game" below the UI overlays, "ParticleUI" above them); sortingOrder inside a layer.
class SpriteRenderer : public Component {
  public:
    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

} // namespace platform
