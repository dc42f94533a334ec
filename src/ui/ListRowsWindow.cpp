/*
 * Shows a long list through a small pool of rows. Fill sizes the content, makes the pool and binds
 * it; after that onUpdate watches the scroll position and rebinds only when the first visible line
 * changes. Both end in bindWindow, which skips rows whose record in bound_ is unchanged unless it
 * is forced.
 */
#include "ui/ListRowsWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

// The extra line covers a view that cuts through two lines: height 400 at pitch 60 gives 7 + 1 =
// 8. The pitch is held at 1 or more to avoid dividing by zero.
int ListRowsWindow::linesInView() const {
    const float pitch = std::max(cellPitch.y, 1.0f);
    return static_cast<int>(std::ceil(viewHeight / pitch)) + 1;
}

int ListRowsWindow::firstLineAtScroll() const {
    platform::SceneObject* c = content.get();
    if (!c) return 0;
    const float pitch = std::max(cellPitch.y, 1.0f);
    const float scrolled = c->localPosition().y - top_ - padding;
    const int cols = std::max(columns, 1);
    const int lines = (count_ + cols - 1) / cols;
    // With 20 lines and 8 in view the last start is 13, so the window reaches at most one line
    // past the list.
    const int last = std::max(0, lines - linesInView() + 1);
    return std::clamp(static_cast<int>(std::floor(scrolled / pitch)), 0, last);
}

void ListRowsWindow::Fill(int count, ListRows::Bind bind) {
    platform::SceneObject* c = content.get();
    if (!c) return;
    // The first Fill takes the current position as the top, so the content must not be scrolled
    // before it.
    if (!topKnown_) {
        top_ = c->localPosition().y;
        topKnown_ = true;
    }
    bind_ = std::move(bind);
    count_ = std::max(count, 0);
    const int cols = std::max(columns, 1);
    const int lines = (count_ + cols - 1) / cols;
    if (auto* rect = c->getComponent<platform::RectTransform>())
        rect->size.y = std::max(viewHeight, padding * 2 + lines * cellPitch.y);

    // The pool: every row needed for a full view, plus the rows already there.
    const int pool = std::max(linesInView() * cols, c->childCount());
    for (int i = c->childCount(); i < pool; ++i) {
        platform::SceneObject* row = platform::instantiate(templatePath, c);
        if (!row) break;
        row->setLocalScale({1, 1, 1});
    }
    // -2 is neither a record nor the empty mark, so it stands for a row not bound yet. The size
    // follows the rows that really exist, even if the template failed.
    bound_.assign(static_cast<size_t>(c->childCount()), -2);
    // A shorter list than before may leave the content scrolled past its end.
    const platform::Vec3 p = c->localPosition();
    const float maxScroll = std::max(0.0f, padding * 2 + lines * cellPitch.y - viewHeight);
    if (p.y - top_ > maxScroll) c->setLocalPosition({p.x, top_ + maxScroll, p.z});
    firstLine_ = firstLineAtScroll();
    bindWindow(true);
}

void ListRowsWindow::Refresh() {
    bindWindow(true);
}

void ListRowsWindow::ScrollToTop() {
    platform::SceneObject* c = content.get();
    if (!c || !topKnown_) return;
    const platform::Vec3 p = c->localPosition();
    // Only the content moves; onUpdate then notices the new first line and rebinds.
    c->setLocalPosition({p.x, top_, p.z});
}

void ListRowsWindow::onUpdate() {
    if (!bind_ || !content) return;
    const int first = firstLineAtScroll();
    if (first == firstLine_) return;
    firstLine_ = first;
    bindWindow(false);
}

void ListRowsWindow::bindWindow(bool force) {
    platform::SceneObject* c = content.get();
    if (!c || !bind_) return;
    const int cols = std::max(columns, 1);
    const int pool = std::min(c->childCount(), static_cast<int>(bound_.size()));
    const int lines = pool / cols;
    if (lines <= 0) return;
    // Centres the columns on x = 0: three at pitch 100 sit at -100, 0 and 100.
    const float x0 = -0.5f * static_cast<float>(cols - 1) * cellPitch.x;
    // Line l always sits in pool line l % lines, so a scroll by one line rebinds one line of rows.
    for (int l = firstLine_; l < firstLine_ + lines; ++l) {
        const int slotLine = l % lines;
        for (int col = 0; col < cols; ++col) {
            const int slot = slotLine * cols + col;
            const int index = l * cols + col;
            const int record = index < count_ ? index : -1;
            platform::SceneObject* row = c->getChild(slot);
            if (!row) continue;
            // Placed before the skip below, because a row can keep its record, such as -1, and
            // still change lines.
            row->setLocalPosition(
                {x0 + col * cellPitch.x, -(padding + l * cellPitch.y + cellSize.y * 0.5f), 0});
            if (!force && bound_[static_cast<size_t>(slot)] == record) continue;
            bound_[static_cast<size_t>(slot)] = record;
            bind_(row, record);
        }
    }
    // Rows beyond the pool's whole lines stay hidden.
    for (int slot = lines * cols; slot < c->childCount(); ++slot)
        if (platform::SceneObject* row = c->getChild(slot)) bind_(row, -1);
}
