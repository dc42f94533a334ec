#pragma once
#include "platform/Geometry.h"

namespace platform {

class Runtime;
class SceneObject;
struct InputState;

// Turns the frame's pointer samples into handler calls (PointerHandler, DragHandler, TapHandler).
// The window backend may plug in its own (canvas raycasts, scroll views); the simple one serves headless.
class EventDispatcher {
  public:
    virtual ~EventDispatcher() = default;
    virtual void process(Runtime& runtime, const InputState& input) = 0;
    // The topmost object under a screen point that takes pointer input, or nullptr.
    virtual SceneObject* raycast(Runtime& runtime, Vec2 screenPosition) = 0;
};

} // namespace platform
