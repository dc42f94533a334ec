#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace platform {

// Orthographic camera at its object's world position: orthographicSize is half the visible height in world
// units; the width follows the screen's aspect.
class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::black();

    // The first active and enabled camera, or nullptr.
    static Camera* main();
    Vec3 screenToWorldPoint(Vec2 screen) const;
    Vec2 worldToScreenPoint(Vec3 world) const;
    // World units per screen pixel.
    float worldPerPixel() const;
};

} // namespace platform
