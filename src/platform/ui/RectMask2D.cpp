/*
 * Climbs from the object itself through its parents and fails at the first enabled mask whose
 * rectangle misses the point, so nested masks intersect.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace platform {

bool RectMask2D::visibleAt(const SceneObject* object, Vec3 world) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        auto* mask = o->getComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        auto* rt = o->getComponent<RectTransform>();
        if (rt && !rt->containsWorldPoint(world)) return false;
    }
    return true;
}

} // namespace platform
