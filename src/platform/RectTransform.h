#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace platform {

// The rectangle of a UI element, in its object's local units (canvas pixels under the canvas). The object's
// local position places the pivot; pivot (0.5, 0.5) is the centre, (0, 0) the lower-left corner, (1, 1) the
// upper-right.
class RectTransform : public Component {
  public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // The rectangle relative to the pivot, in local units.
    Rect rect() const { return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    // Whether a world point (z ignored) lies inside the rectangle.
    bool containsWorldPoint(Vec3 world) const;
    // The world positions of the corners: lower-left, upper-left, upper-right, lower-right.
    void worldCorners(Vec3 out[4]) const;
};

} // namespace platform
