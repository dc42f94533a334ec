/*
 * Finds the object under a screen point by rebuilding the draw list and walking it from the last
 * item drawn back to the first. Images and texts are tested by their rectangle and mask, sprites
 * by the size of their picture. An item that fails a test lets the search go on to what is drawn
 * behind it, and the first one that passes ends it.
 */
#include "platform/ui/UiEventDispatcher.h"

#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/PointerEvent.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/ui/RectMask2D.h"

namespace platform {
namespace {

bool hasTapHandler(const SceneObject* o) {
    for (auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<TapHandler*>(c.get())) return true;
    return false;
}

} // namespace

SceneObject* UiEventDispatcher::raycast(Runtime& runtime, Vec2 screen) {
    // With no main camera the screen point itself serves as the world point, at z 0.
    Vec3 world = Camera::main() ? Camera::main()->screenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
    DrawList::build(runtime, items_);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const DrawItem& d = *it;
        if (d.kind == DrawItem::Kind::Image || d.kind == DrawItem::Kind::Text) {
            if (!d.blocksRaycasts) continue;
            bool target = d.kind == DrawItem::Kind::Image ? static_cast<Image*>(d.component)->raycastTarget
                                                          : static_cast<Text*>(d.component)->raycastTarget;
            auto* rt = d.object->getComponent<RectTransform>();
            if (!target || !rt || !rt->containsWorldPoint(world)) continue;
            if (d.mask && !RectMask2D::visibleAt(d.object, world)) continue;
            return d.object;
        }
        if (d.kind == DrawItem::Kind::Sprite && hasTapHandler(d.object)) {
            // A world object takes a tap only where its picture is, and only when no UI above took it.
            auto* sr = static_cast<SpriteRenderer*>(d.component);
            // In local space the object's position, rotation and scale are undone, so half sizes
            // suffice: a 2 by 1 sprite is hit for x from -1 to 1 and y from -0.5 to 0.5.
            Vec3 local = d.object->inverseTransformPoint(world);
            float w = sr->sprite->worldWidth(), h = sr->sprite->worldHeight();
            if (local.x >= -w / 2 && local.x <= w / 2 && local.y >= -h / 2 && local.y <= h / 2)
                return d.object;
        }
    }
    return nullptr;
}

} // namespace platform
