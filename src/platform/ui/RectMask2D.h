#pragma once
// Clips the drawing of everything below its object to its rectangle (scroll views), and keeps pointer
// input from reaching what lies clipped away.
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace platform {

class RectMask2D : public Component {
  public:
    // Whether a world point lies inside every enabled mask above `object` (true when there is none).
    static bool visibleAt(const SceneObject* object, Vec3 world);
};

} // namespace platform
