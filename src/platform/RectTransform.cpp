/*
 * Tests points and finds corners by moving between world space and the object's local space, where
 * rect() lies around the pivot; with the default size and pivot it runs from -50 to 50.
 */
#include "platform/RectTransform.h"

#include "platform/SceneObject.h"

namespace platform {

bool RectTransform::containsWorldPoint(Vec3 world) const {
    Vec3 local = gameObject()->inverseTransformPoint(world);
    return rect().contains({local.x, local.y});
}

void RectTransform::worldCorners(Vec3 out[4]) const {
    Rect r = rect();
    const SceneObject* o = gameObject();
    out[0] = o->transformPoint({r.x, r.y, 0});
    out[1] = o->transformPoint({r.x, r.y + r.height, 0});
    out[2] = o->transformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = o->transformPoint({r.x + r.width, r.y, 0});
}

} // namespace platform
