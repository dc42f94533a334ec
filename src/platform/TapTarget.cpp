#include "platform/TapTarget.h"

#include <vector>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/DrawList.h"

namespace platform {
namespace {

std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The object's own name is the last part; the parts before it name its parent, grandparent and so on.
bool matches(const SceneObject* o, const std::vector<std::string_view>& parts) {
    for (size_t i = parts.size(); i-- > 0;) {
        if (!o || o->name != parts[i]) return false;
        o = o->parent();
    }
    return true;
}

void collect(SceneObject* o, const std::vector<std::string_view>& parts, std::vector<SceneObject*>& out) {
    if (!o->alive() || !o->activeInHierarchy()) return;
    if (matches(o, parts)) out.push_back(o);
    for (int i = 0; i < o->childCount(); ++i)
        collect(o->getChild(i), parts, out);
}

bool isWithin(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

SceneObject* findTapTarget(Runtime& runtime, std::string_view path) {
    const std::vector<std::string_view> parts = splitPath(path);
    std::vector<SceneObject*> candidates;
    for (auto& r : runtime.roots())
        if (r) collect(r.get(), parts, candidates);
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();

    // The candidate owning the frontmost drawn piece wins; one that draws nothing counts as behind all.
    std::vector<DrawItem> items = DrawList::build(runtime);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        for (SceneObject* c : candidates)
            if (isWithin(it->object, c)) return c;
    return candidates.front();
}

} // namespace platform
