#pragma once
#include <functional>
#include <string>

namespace platform {
class SceneObject;
}

// How a popup lists records: the rows under the list's content object are reused in order, missing
// ones are made from the row template, and rows beyond the records are bound to nothing (their bind
// hides them). Rows are never destroyed.
class ListRows {
  public:
    // `index` is the record of the row, or -1 for a row without one.
    using Bind = std::function<void(platform::SceneObject* row, int index)>;

    // Binds max(count, rows present) rows; new rows come from `templatePath` ("Prefabs/" and the row
    // class name) at local scale 1. Without such a template only the rows present are bound.
    static void Fill(platform::SceneObject* content, int count, const std::string& templatePath,
                     const Bind& bind);
};
