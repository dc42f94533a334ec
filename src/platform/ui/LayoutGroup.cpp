/*
 * Helpers shared by the groups: which children count, how an anchor becomes fractions, and how a
 * corner becomes a position.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace platform {

// Reads the anchor as row times 3 plus column, so value 5 gives x 1 and y 0.5; the enumerators
// must keep that order.
Vec2 LayoutGroup::alignmentOf(TextAnchor a) {
    int i = static_cast<int>(a);
    return Vec2{static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    SceneObject* o = gameObject();
    if (!o) return out;
    for (int i = 0; i < o->childCount(); ++i) {
        SceneObject* c = o->getChild(i);
        if (!c || !c->alive() || !c->activeSelf()) continue;
        if (auto* rt = c->getComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::placeTopLeft(RectTransform& child, float left, float top) {
    SceneObject* o = child.gameObject();
    Vec3 p = o->localPosition();
    Vec3 s = o->localScale();
    // The child's own scale shrinks or grows its rectangle in the parent's units.
    float w = child.size.x * s.x, h = child.size.y * s.y;
    // The position is that of the pivot, measured from the bottom-left corner.
    o->setLocalPosition(Vec3{left + child.pivot.x * w, top - h + child.pivot.y * h, p.z});
}

} // namespace platform
