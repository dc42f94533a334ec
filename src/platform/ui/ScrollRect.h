#pragma once
// A scroll view: dragging moves its content inside the viewport; let go, the content glides on and stops
// at the edges (springing back when pulled past them). Clipping comes from a RectMask2D on the viewport.
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // nullptr: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of the speed left after one second
    float elasticity = 0.1f;         // seconds to spring back

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    // One wheel notch moves the content wheelStep pixels, as dragging it that far would.
    void onScroll(const PointerEvent& e) override;
    static constexpr float wheelStep = 40;
    void onUpdate() override;
    void onDisable() override;

    // Moves the content by a distance in screen pixels (the mouse wheel), kept inside the edges.
    void scrollByPixels(Vec2 pixels);

    // Content speed in its parent's units per second.
    Vec2 velocity() const { return velocity_; }
    // Scroll position 0 (top or left) .. 1 (bottom or right); set moves the content there.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);

  private:
    // How far the content must move (in its parent's units) to sit inside the viewport.
    Vec2 overshoot(Vec2 extraOffset = {}) const;
    Vec3 toContentParent(Vec2 screen) const;
    Vec2 filterAxes(Vec2 v) const { return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f}; }

    bool dragging_ = false;
    Vec3 lastPointer_;
    Vec2 velocity_;
};

} // namespace platform
