/*
 * Moves the content by changing its local position, with pointer positions and edges all converted
 * to the units of the content's parent. During a drag the pointer events move it and build up
 * velocity_; once dragging_ is cleared, onUpdate takes over and either corrects an overshoot or
 * lets the content glide. overshoot is the shared measure of how far the content is out of place,
 * and adding its result to the position puts the content back.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace platform {
namespace {

// Corners of a rectangle in another object's local units (axis-aligned UI assumed).
Rect rectIn(const RectTransform& rt, const SceneObject* space) {
    // Taking the extremes of all four corners gives the right box even if a negative scale swaps
    // them.
    Vec3 c[4];
    rt.worldCorners(c);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& w : c) {
        Vec3 l = space ? space->inverseTransformPoint(w) : w;
        minX = std::min(minX, l.x);
        maxX = std::max(maxX, l.x);
        minY = std::min(minY, l.y);
        maxY = std::max(maxY, l.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

// How far one axis of content [lo, hi] must move to cover view [vlo, vhi]; content smaller than the view
// keeps its top (or left) edge at the view's.
float axisOvershoot(float lo, float hi, float vlo, float vhi, bool keepHigh) {
    // Content [10, 210] in view [0, 100] leaves a gap at the low end and gets -10; content [-150,
    // 50] gets +50. A positive result moves towards higher coordinates.
    if (hi - lo <= vhi - vlo) return keepHigh ? vhi - hi : vlo - lo;
    if (lo > vlo) return vlo - lo;
    if (hi < vhi) return vhi - hi;
    return 0;
}

} // namespace

// Without a main camera, screen coordinates serve as world coordinates; content without a parent
// uses world units.
Vec3 ScrollRect::toContentParent(Vec2 screen) const {
    Vec3 world = Camera::main() ? Camera::main()->screenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
    const SceneObject* parent = content && content->gameObject() ? content->gameObject()->parent() : nullptr;
    return parent ? parent->inverseTransformPoint(world) : world;
}

// extra tests a move before it is made. An axis that does not scroll reports 0, so it is never
// corrected.
Vec2 ScrollRect::overshoot(Vec2 extra) const {
    if (!content) return {};
    const RectTransform* view = viewport ? viewport : getComponent<RectTransform>();
    if (!view) return {};
    const SceneObject* space = content->gameObject()->parent();
    Rect c = rectIn(*content, space), v = rectIn(*view, space);
    c.x += extra.x;
    c.y += extra.y;
    return filterAxes(Vec2{axisOvershoot(c.x, c.x + c.width, v.x, v.x + v.width, false),
                           axisOvershoot(c.y, c.y + c.height, v.y, v.y + v.height, true)});
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    // Taking hold of gliding content stops it at once.
    velocity_ = {};
    lastPointer_ = toContentParent(e.position);
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    Vec3 now = toContentParent(e.position);
    Vec2 delta = filterAxes(Vec2{now.x - lastPointer_.x, now.y - lastPointer_.y});
    lastPointer_ = now;
    SceneObject* o = content->gameObject();
    Vec3 p = o->localPosition();
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows the pointer only half as far, so the player feels the end.
        Vec2 past = overshoot(delta);
        if (past.x != 0) delta.x *= 0.5f;
        if (past.y != 0) delta.y *= 0.5f;
    }
    p.x += delta.x;
    p.y += delta.y;
    o->setLocalPosition(p);
    if (movementType == MovementType::Clamped) {
        // Measured again after the move, because overshoot reads the content's actual corners.
        Vec2 fix = overshoot();
        o->setLocalPosition(Vec3{p.x + fix.x, p.y + fix.y, p.z});
    }
    float dt = Time::unscaledDeltaTime();
    // Averages the old velocity with this step's, which smooths uneven pointer steps: from rest,
    // 10 units in 0.02 s is 500 per second and gives 250. A zero dt would divide by zero.
    if (dt > 0)
        velocity_ = Vec2{velocity_.x * 0.5f + delta.x / dt * 0.5f, velocity_.y * 0.5f + delta.y / dt * 0.5f};
}

void ScrollRect::onEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::onDisable() {
    // onUpdate does nothing while dragging_ is set, so a drag cut short by disabling must not
    // leave it on.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::onUpdate() {
    if (!content || dragging_) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    SceneObject* o = content->gameObject();
    Vec3 p = o->localPosition();
    Vec2 past = overshoot();
    // Overshoot is handled before gliding and clears the velocity, so content that glides past an
    // edge comes back instead of carrying on.
    if (movementType != MovementType::Unrestricted && (past.x != 0 || past.y != 0)) {
        if (movementType == MovementType::Clamped) {
            p.x += past.x;
            p.y += past.y;
            velocity_ = {};
        } else {
            // Spring back: most of the way within the elasticity time.
            float k = 1.0f - std::exp(-dt / std::max(elasticity, 0.01f) * 3.0f);
            p.x += past.x * k;
            p.y += past.y * k;
            // Easing alone never quite arrives, so within half a unit the remaining share is added
            // too and the content lands on the edge.
            if (std::fabs(past.x) < 0.5f) p.x += past.x * (1 - k);
            if (std::fabs(past.y) < 0.5f) p.y += past.y * (1 - k);
            velocity_ = {};
        }
    } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        p.x += velocity_.x * dt;
        p.y += velocity_.y * dt;
        // Raising to the power dt makes the slowdown independent of frame length: at rate 0.135,
        // half a second keeps about 0.37 of the speed.
        float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        velocity_ = Vec2{velocity_.x * keep, velocity_.y * keep};
        if (velocity_.length() < 1.0f) velocity_ = {};
    }
    o->setLocalPosition(p);
}

void ScrollRect::onScroll(const PointerEvent& e) {
    scrollByPixels(Vec2{-e.scrollDelta.x * wheelStep, -e.scrollDelta.y * wheelStep});
}

void ScrollRect::scrollByPixels(Vec2 pixels) {
    if (!content || !isActiveAndEnabled()) return;
    // Converting two points and subtracting cancels the parent's position and leaves just the
    // distance in its units.
    Vec3 a = toContentParent(Vec2{0, 0}), b = toContentParent(pixels);
    Vec2 delta = filterAxes(Vec2{b.x - a.x, b.y - a.y});
    SceneObject* o = content->gameObject();
    Vec3 p = o->localPosition();
    o->setLocalPosition(Vec3{p.x + delta.x, p.y + delta.y, p.z});
    if (movementType != MovementType::Unrestricted) {
        Vec2 fix = overshoot();
        Vec3 q = o->localPosition();
        o->setLocalPosition(Vec3{q.x + fix.x, q.y + fix.y, q.z});
    }
    // A wheel step or scripted scroll ends any glide still running.
    velocity_ = {};
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0;
    const RectTransform* view = viewport ? viewport : getComponent<RectTransform>();
    if (!view) return 0;
    const SceneObject* space = content->gameObject()->parent();
    Rect c = rectIn(*content, space), v = rectIn(*view, space);
    float range = c.height - v.height;
    if (range <= 0) return 0;
    // With content 500 high, a view of 200 and the content's top 150 above the view's, this is
    // -150 / -300 = 0.5. Content that fits returned 0 above.
    return std::clamp(((v.y + v.height) - (c.y + c.height)) / -range, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
    if (!content) return;
    const RectTransform* view = viewport ? viewport : getComponent<RectTransform>();
    if (!view) return;
    SceneObject* o = content->gameObject();
    const SceneObject* space = o->parent();
    Rect c = rectIn(*content, space), v = rectIn(*view, space);
    float range = std::max(0.0f, c.height - v.height);
    // Inverse of the getter: value 0 aligns the two tops, and 1 raises the content's top by the
    // full range.
    float wantTop = (v.y + v.height) + std::clamp(value, 0.0f, 1.0f) * range;
    Vec3 p = o->localPosition();
    p.y += wantTop - (c.y + c.height);
    o->setLocalPosition(p);
    velocity_ = {};
}

} // namespace platform
