#pragma once
#include <map>

#include "platform/EventDispatcher.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

namespace platform {

// Raycast: the last object in draw order (depth first, sibling order) that is active, has a RectTransform and
// a raycast-target Image or Text and contains the point, unless a CanvasGroup above it blocks raycasts; if no
// UI element is hit, a sprite with a TapHandler under the point. The press goes to the nearest object upwards
// that has a PointerHandler; the release to the same object; drags start past a 10 pixel threshold.
class SimpleEventDispatcher : public EventDispatcher {
  public:
    void process(Runtime& runtime, const InputState& input) override;
    SceneObject* raycast(Runtime& runtime, Vec2 screenPosition) override;
    // The object that a press on `under` reaches: the nearest press handler upwards, else the nearest drag
    // handler, else the nearest tap handler; nullptr when none.
    static SceneObject* pressReceiverOf(SceneObject* under);

    static constexpr float dragThreshold = 10;

  private:
    struct PointerState {
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };
    std::map<int, PointerState> pointers_;
};

} // namespace platform
