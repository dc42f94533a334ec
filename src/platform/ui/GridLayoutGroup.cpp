/*
 * Lays children out in a grid of equal cells. The column count comes from the constraint or from
 * the available width, and both the preferred size and the arrangement derive their rows from it,
 * so they agree for the same width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

int GridLayoutGroup::columnsFor(int count) const {
    int n = std::max(count, 1);
    int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) return fixed;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    if (constraint == Constraint::FixedRowCount) return (n + fixed - 1) / fixed;
    const auto* self = getComponent<RectTransform>();
    float inner = self ? self->size.x - padding.left - padding.right : cellSize.x;
    float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one gap is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps float error from losing an
    // exact fit.
    int cols = step > 0 ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : 1;
    return std::clamp(cols, 1, n);
}

Vec2 GridLayoutGroup::preferredSize() const {
    int n = static_cast<int>(layoutChildren().size());
    int cols = columnsFor(n);
    int rows = n > 0 ? (n + cols - 1) / cols : 0;
    auto span = [](int k, float cell, float gap) { return k > 0 ? k * cell + (k - 1) * gap : 0.0f; };
    return Vec2{padding.left + padding.right + span(std::min(cols, std::max(n, 1)), cellSize.x, spacing.x),
                padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::arrange() {
    auto* self = getComponent<RectTransform>();
    if (!self) return;
    auto children = layoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols = columnsFor(n);
    int rows = (n + cols - 1) / cols;
    int usedCols = std::min(cols, n);
    Rect r = self->rect();
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
    Vec2 align = alignmentOf(childAlignment);
    // Spare room is shared out by the alignment; a block larger than the inside has none and runs
    // over to the right and bottom.
    float left0 = r.x + padding.left + std::max(0.0f, innerW - blockW) * align.x;
    float top0 = r.y + r.height - padding.top - std::max(0.0f, innerH - blockH) * align.y;
    for (int i = 0; i < n; ++i) {
        RectTransform* c = children[static_cast<size_t>(i)];
        Vec2 old = c->size;
        c->size = cellSize;
        int col = i % cols, row = i / cols;
        placeTopLeft(*c, left0 + col * (cellSize.x + spacing.x), top0 - row * (cellSize.y + spacing.y));
        // A child whose size changed has contents arranged for the old size, so they're arranged
        // again.
        if (!(old == c->size)) LayoutRebuilder::arrangeAgain(*c);
    }
}

} // namespace platform
