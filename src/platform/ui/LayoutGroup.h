#pragma once
// Base of the layout groups: places the active children of its object, in sibling order, inside its
// rectangle less the padding. Groups lay out in the frame's layout phase (deferred), or at once through
// LayoutRebuilder::forceRebuildLayoutImmediate.
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Text.h"

namespace platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    bool takesPartInLayout() const override { return true; }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group needs for its children (padding included).
    virtual Vec2 preferredSize() const = 0;
    // Places (and, where the group controls them, sizes) the children.
    virtual void arrange() = 0;

    // Where the block of children sits in the free room: x 0 left .. 1 right, y 0 top .. 1 bottom.
    static Vec2 alignmentOf(TextAnchor anchor);

  protected:
    // Active children with a rectangle, in sibling order.
    std::vector<RectTransform*> layoutChildren() const;
    // Puts a child's rectangle with its top-left corner at (left, top) in the group's local units.
    static void placeTopLeft(RectTransform& child, float left, float top);
};

} // namespace platform
