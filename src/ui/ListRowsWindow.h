#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"
#include "ui/ListRows.h"

namespace platform {
class SceneObject;
}

// The rows of a long list inside a scroll view: only the rows that fit the view (and one more line)
// exist; as the content scrolls each row that leaves the view is bound to the record coming in. The
// content grows to the height of the whole list so the scroll view scrolls as far as the list goes.
// Rows are children of the content, reused in order and made from the template when missing, as
// ListRows does; a row whose line is past the end is bound to nothing (-1).
class ListRowsWindow : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> content; // pivot at its top centre, under the view
    std::string templatePath;
    platform::Vec2 cellPitch{0, 60}; // distance between the centres of neighbouring cells
    platform::Vec2 cellSize{0, 56};
    int columns = 1;
    float padding = 8; // above the first line and below the last
    float viewHeight = 400;

    void onUpdate() override;

    // Binds the rows in view to the records from the top of the list on, at the current scroll.
    void Fill(int count, ListRows::Bind bind);
    // Binds the rows in view again (their records changed).
    void Refresh();
    // Moves the content back to the first line.
    void ScrollToTop();

    int getCount() const { return count_; }
    int getFirstLine() const { return firstLine_; }
    // The number of row objects made (the pool).
    int getPoolSize() const { return static_cast<int>(bound_.size()); }

  private:
    int linesInView() const;
    int firstLineAtScroll() const;
    void bindWindow(bool force);

    ListRows::Bind bind_;
    int count_ = 0;
    int firstLine_ = 0;
    float top_ = 0; // the content's local y when scrolled to the top
    bool topKnown_ = false;
    std::vector<int> bound_; // the record each pool row shows, -1 for none
};
