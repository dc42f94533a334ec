#pragma once
#include "platform/Geometry.h"
#include "platform/Ref.h"

namespace platform {

class SceneObject;

// What a pointer handler learns about a press, release or drag. Screen positions are in pixels,
// origin at the lower-left corner, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;                          // where the pointer is now
    Vec2 pressPosition;                     // where it went down
    Vec2 delta;                             // movement since the previous event of this pointer
    Ref<SceneObject> pointerCurrentRaycast; // topmost raycast target under the pointer now (may be empty)
    Ref<SceneObject> pointerPress;          // object that received the press
    bool dragging = false;
    Vec2 scrollDelta; // mouse-wheel notches, for a scroll handler
};

// UI press and release. The release goes to the object that took the press, wherever the pointer is then.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

// UI drag: begin after the pointer moved past the drag threshold, then every move, then the end.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

// The mouse wheel over a UI element: the nearest handler upwards from the object under the mouse.
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent&) {}
};

// A tap on a world object (a sprite) that no UI element above it took.
class TapHandler {
  public:
    virtual ~TapHandler() = default;
    virtual void onTap() {}
};

} // namespace platform
