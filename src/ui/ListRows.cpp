/*
 * Walks rows and records together by index, making a row from the template where the content runs
 * out of them.
 */
#include "ui/ListRows.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/SceneObject.h"

void ListRows::Fill(platform::SceneObject* content, int count, const std::string& templatePath,
                    const Bind& bind) {
    if (!content) return;
    // With 2 records and 5 rows present this is 5, and rows 2 to 4 are bound to -1.
    const int n = std::max(count, content->childCount());
    for (int i = 0; i < n; ++i) {
        platform::SceneObject* row = i < content->childCount() ? content->getChild(i) : nullptr;
        if (!row) {
            row = platform::instantiate(templatePath, content);
            if (!row) return;
            row->setLocalScale({1, 1, 1});
        }
        if (bind) bind(row, i < count ? i : -1);
    }
}
