/*
 * Measures and places a row or a column with the same code, by mapping width and height onto a
 * main axis, along which children follow one another, and a cross axis. An outer group reaches
 * preferredSize through LayoutRebuilder when it sizes a nested one. arrange needs two passes,
 * because the free room to share out is unknown until the sizes are totalled. Sizes are stored
 * unscaled, while totals and offsets count them multiplied by the child's local scale.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

namespace {
// A child's extent along (main) and across (cross) the group's axis, in the group's units.
struct Extent {
    float main, cross;
};
} // namespace

// Sums along the main axis and takes the largest child across it. A column of three children 20
// high with spacing 5 and padding 10 above and below needs 60 + 10 + 20 = 90.
Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    auto children = layoutChildren();
    float main = 0, cross = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        Vec3 s = c->gameObject()->localScale();
        Vec2 want = LayoutRebuilder::preferredSize(*c);
        float w = (childControlWidth ? want.x : c->size.x) * s.x;
        float h = (childControlHeight ? want.y : c->size.y) * s.y;
        main += vertical_ ? h : w;
        cross = std::max(cross, vertical_ ? w : h);
    }
    if (children.size() > 1) main += spacing * static_cast<float>(children.size() - 1);
    float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
    float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
    return vertical_ ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

void HorizontalOrVerticalLayoutGroup::arrange() {
    auto* self = getComponent<RectTransform>();
    if (!self) return;
    auto children = layoutChildren();
    if (children.empty()) return;
    Rect r = self->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float innerMain = vertical_ ? innerH : innerW, innerCross = vertical_ ? innerW : innerH;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    // Sizes first: controlled children take their preferred size, expanded ones share the free room.
    std::vector<Extent> ext;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        // Measuring can recurse through nested groups, so it is skipped when neither axis is
        // controlled.
        Vec2 want = controlMain || controlCross ? LayoutRebuilder::preferredSize(*c) : c->size;
        Vec2 size = c->size;
        if (vertical_) {
            if (controlMain) size.y = want.y;
            if (controlCross) size.x = expandCross ? innerCross : want.x;
        } else {
            if (controlMain) size.x = want.x;
            if (controlCross) size.y = expandCross ? innerCross : want.y;
        }
        ext.push_back(vertical_ ? Extent{size.y, size.x} : Extent{size.x, size.y});
        Vec3 scale = c->gameObject()->localScale();
        total += ext.back().main * (vertical_ ? scale.y : scale.x);
    }
    float extraEach = 0, gapExtra = 0;
    // Never negative: children that need more than the inner room keep their sizes and run past
    // the far end.
    float freeRoom = std::max(0.0f, innerMain - total);
    if (expandMain && controlMain)
        extraEach = freeRoom / static_cast<float>(children.size());
    else if (expandMain && children.size() > 1)
        gapExtra = freeRoom / static_cast<float>(children.size());
    Vec2 align = alignmentOf(childAlignment);
    float used = total + (expandMain ? freeRoom : 0);
    // Uncontrolled children get the free room as gaps, half a gap before the first. Three children
    // 60 wide in 300 leave 120, so gapExtra is 40 and they start at 20, 120 and 220. Without force
    // expand the alignment shifts the whole block instead.
    float offset = expandMain ? (controlMain ? 0 : gapExtra / 2)
                              : std::max(0.0f, innerMain - used) * (vertical_ ? align.y : align.x);

    float cursor = offset;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        Vec3 s = c->gameObject()->localScale();
        Extent e = ext[i];
        e.main += extraEach;
        Vec2 oldSize = c->size;
        if (vertical_) {
            c->size = Vec2{e.cross, e.main};
        } else {
            c->size = Vec2{e.main, e.cross};
        }
        float mainScaled = e.main * (vertical_ ? s.y : s.x), crossScaled = e.cross * (vertical_ ? s.x : s.y);
        // Not clamped: a centred child 140 wide in a room of 100 gets -20 and sticks out equally
        // on both sides.
        float crossOffset = (innerCross - crossScaled) * (vertical_ ? align.x : align.y);
        float left, top;
        if (vertical_) {
            left = r.x + padding.left + crossOffset;
            // Local y grows upwards, so moving down the column subtracts from the top edge.
            top = r.y + r.height - padding.top - cursor;
        } else {
            left = r.x + padding.left + cursor;
            top = r.y + r.height - padding.top - crossOffset;
        }
        placeTopLeft(*c, left, top);
        // The layout pass visits children first, so a nested group has already arranged itself for
        // the old size and must do so again.
        if (!(oldSize == c->size)) LayoutRebuilder::arrangeAgain(*c);
        cursor += mainScaled + spacing + gapExtra;
    }
}

} // namespace platform
