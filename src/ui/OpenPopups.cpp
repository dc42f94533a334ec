/*
 * Searches the active scene tree for open popups and answers two questions about such objects:
 * whether they catch taps and whether their rectangles intersect. Both tree walks are recursions
 * that skip inactive branches and stop at a fixed depth. No result is kept between calls, so each
 * answer reflects the scene at that moment.
 */
#include "ui/OpenPopups.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

using Match = std::function<bool(const platform::SceneObject&, const platform::Canvas&)>;

// `depth` is the number of levels still allowed below `o`. Children are tried in index order,
// depth first, so the first match is not necessarily the one drawn on top.
const platform::SceneObject* search(const platform::SceneObject& o, int depth, const Match& match) {
    if (!o.activeInHierarchy()) return nullptr;
    if (const auto* canvas = o.getComponent<platform::Canvas>();
        canvas && !canvas->followCamera && canvas->sortingLayer == "UI")
        return match(o, *canvas) ? &o : nullptr;
    if (depth == 0) return nullptr;
    for (int i = 0; i < o.childCount(); ++i)
        if (const platform::SceneObject* found = search(*o.getChild(i), depth - 1, match)) return found;
    return nullptr;
}

bool tapsBelow(const platform::SceneObject& o, int depth) {
    if (!o.activeInHierarchy()) return false;
    if (const auto* image = o.getComponent<platform::Image>(); image && image->raycastTarget) return true;
    if (depth == 0) return false;
    for (int i = 0; i < o.childCount(); ++i)
        if (tapsBelow(*o.getChild(i), depth - 1)) return true;
    return false;
}

struct Span {
    float minX, maxX, minY, maxY;
};
// Taking the minimum and maximum of all four corners keeps the bounds ordered for a mirrored
// rectangle; a rotated one yields its enclosing box.
bool spanOf(const platform::SceneObject& o, Span& span) {
    const auto* rect = o.getComponent<platform::RectTransform>();
    if (!rect) return false;
    platform::Vec3 c[4];
    rect->worldCorners(c);
    span = {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x}),
            std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
    return true;
}

} // namespace

namespace OpenPopups {

const platform::SceneObject* find(const platform::SceneObject& inScene, const Match& match) {
    const platform::SceneObject* root = &inScene;
    while (root->parent())
        root = root->parent();
    return search(*root, 3, match);
}

bool catchesTaps(const platform::SceneObject& popup) {
    return tapsBelow(popup, 2);
}

bool overlap(const platform::SceneObject& a, const platform::SceneObject& b) {
    Span p, q;
    if (!spanOf(a, p) || !spanOf(b, q)) return false;
    // The comparison is strict, so touching edges do not count: spans 0 to 10 and 10 to 20 give 10
    // > 10, which is false.
    return std::min(p.maxX, q.maxX) > std::max(p.minX, q.minX) &&
           std::min(p.maxY, q.maxY) > std::max(p.minY, q.minY);
}

} // namespace OpenPopups
