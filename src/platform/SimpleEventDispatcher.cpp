/*
 * Finds the object under each pointer and delivers input to handler components on it or its
 * nearest ancestor that has them. Hit testing walks the scene tree, UI first and sprites only if
 * no UI was hit. What a press found is remembered per pointer id, so later moves and the release
 * go to the objects chosen at the press, even when the pointer has left them. Wheel input is
 * stateless and goes to whatever lies under the mouse.
 */
#include "platform/SimpleEventDispatcher.h"

#include <functional>
#include <vector>

#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerEvent.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace platform {

namespace {

// Handlers are recognised by the interface they implement, through dynamic_cast. A component that
// is disabled or not yet created does not count, so the search goes on to the parent.
template <class H> bool hasHandler(const SceneObject* o) {
    for (auto& c : o->components())
        if (c->isActiveAndEnabled() && c->created() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest object from o upwards that carries a live H.
template <class H> SceneObject* handlerObject(SceneObject* o) {
    for (; o; o = o->parent())
        if (o->alive() && hasHandler<H>(o)) return o;
    return nullptr;
}

template <class H> void sendTo(SceneObject* o, const std::function<void(H&)>& call) {
    if (!o) return;
    // The receivers are gathered before any is called, because a handler may add or remove
    // components and upset a loop over the live list. Each reference is tested again just before
    // its call, so one that has become null is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
        if (c->isActiveAndEnabled() && c->created() && dynamic_cast<H*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get()) call(*dynamic_cast<H*>(c));
}

bool takesRaycast(const SceneObject* o) {
    // This check lets walkUi use the RectTransform without testing it for null.
    if (!o->getComponent<RectTransform>()) return false;
    if (auto* img = o->getComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
    if (auto* txt = o->getComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) return true;
    return false;
}

Vec3 screenToWorld(Vec2 screen) {
    if (Camera* cam = Camera::main()) return cam->screenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

void walkUi(SceneObject* o, Vec3 world, bool blocked, SceneObject*& hit) {
    if (!o->alive() || !o->activeInHierarchy()) return;
    // The flag is passed by value, so it covers this object and its whole subtree but not its
    // siblings. Nothing further down can clear it again.
    if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) blocked = true;
    // Each match overwrites the one before. Parents are visited before children and siblings in
    // order, so the last match in the walk wins.
    if (!blocked && takesRaycast(o) && o->getComponent<RectTransform>()->containsWorldPoint(world)) hit = o;
    for (int i = 0; i < o->childCount(); ++i)
        walkUi(o->getChild(i), world, blocked, hit);
}

void walkSprites(SceneObject* o, Vec3 world, SceneObject*& hit) {
    if (!o->alive() || !o->activeInHierarchy()) return;
    if (auto* sr = o->getComponent<SpriteRenderer>();
        sr && sr->enabled() && sr->sprite && hasHandler<TapHandler>(o)) {
        // Testing in local space lets the box follow the object's own transform. A sprite 2 wide
        // is hit from -1 to 1, both edges included.
        Vec3 local = o->inverseTransformPoint(world);
        float w = sr->sprite->worldWidth(), h = sr->sprite->worldHeight();
        if (local.x >= -w / 2 && local.x <= w / 2 && local.y >= -h / 2 && local.y <= h / 2) hit = o;
    }
    for (int i = 0; i < o->childCount(); ++i)
        walkSprites(o->getChild(i), world, hit);
}

} // namespace

SceneObject* SimpleEventDispatcher::raycast(Runtime& runtime, Vec2 screenPosition) {
    Vec3 world = screenToWorld(screenPosition);
    SceneObject* hit = nullptr;
    for (auto& r : runtime.roots())
        walkUi(r.get(), world, false, hit);
    if (hit) return hit;
    for (auto& r : runtime.roots())
        walkSprites(r.get(), world, hit);
    return hit;
}

// Follows the same priority as a press in process, so the two must change together. Each search
// climbs the whole parent chain before the next starts, so a PointerHandler on a distant ancestor
// beats a TapHandler on the object itself.
SceneObject* SimpleEventDispatcher::pressReceiverOf(SceneObject* under) {
    if (SceneObject* press = handlerObject<PointerHandler>(under)) return press;
    if (SceneObject* drag = handlerObject<DragHandler>(under)) return drag;
    return handlerObject<TapHandler>(under);
}

void SimpleEventDispatcher::process(Runtime& runtime, const InputState& input) {
    if (input.wheel.x != 0 || input.wheel.y != 0) {
        SceneObject* under = raycast(runtime, input.mousePosition);
        PointerEvent ev;
        ev.position = ev.pressPosition = input.mousePosition;
        ev.pointerCurrentRaycast = under;
        ev.scrollDelta = input.wheel;
        sendTo<ScrollHandler>(handlerObject<ScrollHandler>(under), [&](ScrollHandler& h) { h.onScroll(ev); });
    }
    for (const PointerSample& s : input.pointers) {
        SceneObject* under = raycast(runtime, s.position);
        PointerState& st = pointers_[s.id];
        PointerEvent ev;
        ev.pointerId = s.id;
        ev.position = s.position;
        ev.pointerCurrentRaycast = under;
        switch (s.phase) {
        case PointerPhase::Began: {
            // Clears whatever an earlier press left under this id, in case its release never
            // arrived.
            st = PointerState{};
            st.pressPosition = st.lastPosition = s.position;
            SceneObject* press = handlerObject<PointerHandler>(under);
            st.press = press;
            st.drag = handlerObject<DragHandler>(under);
            ev.pressPosition = s.position;
            ev.pointerPress = press;
            if (press) {
                sendTo<PointerHandler>(press, [&](PointerHandler& h) { h.onPointerDown(ev); });
            } else if (!st.drag) {
                // Reached only when neither a pointer nor a drag handler was found. The tap fires
                // on the press, without waiting for the release.
                if (SceneObject* tap = handlerObject<TapHandler>(under))
                    sendTo<TapHandler>(tap, [](TapHandler& h) { h.onTap(); });
            }
            break;
        }
        case PointerPhase::Moved: {
            ev.pressPosition = st.pressPosition;
            // Must be computed before lastPosition is overwritten two lines down, or the delta
            // would always be zero.
            ev.delta = s.position - st.lastPosition;
            ev.pointerPress = st.press;
            st.lastPosition = s.position;
            SceneObject* drag = st.drag.get();
            if (!drag) break;
            // Distance is measured from the press point, so slow movement adds up until it counts
            // as a drag. Once started, the drag continues even if the pointer comes back close to
            // where it began. The sample that crosses the threshold sends onBeginDrag and then
            // onDrag.
            if (!st.dragging && (s.position - st.pressPosition).length() >= dragThreshold) {
                st.dragging = true;
                ev.dragging = true;
                sendTo<DragHandler>(drag, [&](DragHandler& h) { h.onBeginDrag(ev); });
            }
            if (st.dragging) {
                ev.dragging = true;
                sendTo<DragHandler>(drag, [&](DragHandler& h) { h.onDrag(ev); });
            }
            break;
        }
        case PointerPhase::Ended:
        case PointerPhase::Canceled: {
            ev.pressPosition = st.pressPosition;
            ev.delta = s.position - st.lastPosition;
            ev.pointerPress = st.press;
            ev.dragging = st.dragging;
            // The state is copied and its entry erased before any handler runs, so the pointer is
            // already forgotten if a handler causes further input processing.
            PointerState done = st;
            pointers_.erase(s.id);
            if (SceneObject* press = done.press.get())
                sendTo<PointerHandler>(press, [&](PointerHandler& h) { h.onPointerUp(ev); });
            // onEndDrag follows onPointerUp and is sent only if onBeginDrag was, so a press that
            // stayed under the threshold gets neither.
            if (done.dragging)
                if (SceneObject* drag = done.drag.get())
                    sendTo<DragHandler>(drag, [&](DragHandler& h) { h.onEndDrag(ev); });
            break;
        }
        }
    }
}

} // namespace platform
