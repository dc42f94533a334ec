#pragma once
// Children in cells of one size, filled row by row from the upper left.
#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 preferredSize() const override;
    void arrange() override;
    // Columns for `count` children at the current width.
    int columnsFor(int count) const;
};

} // namespace platform
