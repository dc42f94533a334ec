#include "platform/TapTarget.h"

#include <algorithm>
#include <vector>

#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SimpleEventDispatcher.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectMask2D.h"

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

    // Front to back by their frontmost drawn piece; one that draws nothing counts as behind all.
    std::vector<SceneObject*> byDepth;
    std::vector<DrawItem> items = DrawList::build(runtime);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        for (SceneObject* c : candidates)
            if (isWithin(it->object, c) && std::find(byDepth.begin(), byDepth.end(), c) == byDepth.end())
                byDepth.push_back(c);
    for (SceneObject* c : candidates)
        if (std::find(byDepth.begin(), byDepth.end(), c) == byDepth.end()) byDepth.push_back(c);
    // The frontmost that a finger can aim at: its centre on the screen and not clipped away (a row scrolled
    // out of its list).
    const float sw = static_cast<float>(runtime.screenWidth()),
                sh = static_cast<float>(runtime.screenHeight());
    for (SceneObject* c : byDepth) {
        const Vec2 at = tapPointOf(*c);
        if (at.x < 0 || at.y < 0 || at.x > sw || at.y > sh) continue;
        const Vec3 world = Camera::main() ? Camera::main()->screenToWorldPoint(at) : Vec3{at.x, at.y, 0};
        if (RectMask2D::visibleAt(c, world)) return c;
    }
    return byDepth.front();
}

Vec2 tapPointOf(const SceneObject& object) {
    Vec3 world = object.worldPosition();
    if (auto* rt = object.getComponent<RectTransform>()) {
        Vec3 c[4];
        rt->worldCorners(c);
        world = (c[0] + c[2]) * 0.5f;
    }
    if (Camera* cam = Camera::main()) return cam->worldToScreenPoint(world);
    return {world.x, world.y};
}

Vec2 referenceToScreen(Runtime& runtime, Vec2 reference) {
    const float sw = static_cast<float>(runtime.screenWidth()),
                sh = static_cast<float>(runtime.screenHeight());
    // The game's canvas: the last root canvas that scales from a reference resolution.
    const CanvasScaler* scaler = nullptr;
    for (auto it = runtime.roots().rbegin(); it != runtime.roots().rend() && !scaler; ++it)
        if (*it && (*it)->alive() && (*it)->activeSelf() && (*it)->getComponent<Canvas>())
            scaler = (*it)->getComponent<CanvasScaler>();
    const CanvasScaler fallback;
    if (!scaler) scaler = &fallback;
    const float k = scaler->scaleFactorFor(sw, sh);
    // The canvas sits centred on the screen; reference y grows downwards, screen y upwards.
    return {sw * 0.5f + (reference.x - scaler->referenceResolution.x * 0.5f) * k,
            sh * 0.5f - (reference.y - scaler->referenceResolution.y * 0.5f) * k};
}

std::string tapTakenInstead(Runtime& runtime, SceneObject& named, Vec2 at) {
    SceneObject* hit = runtime.events().raycast(runtime, at);
    SceneObject* taker = SimpleEventDispatcher::pressReceiverOf(hit);
    if (!taker) taker = hit;
    // A label's tap belongs to its button; an object that handles nothing itself is reached when it is hit.
    SceneObject* own = SimpleEventDispatcher::pressReceiverOf(&named);
    if (taker && (taker == own || (!own && isWithin(taker, &named)))) return {};
    if (!taker) return "nothing";
    const SceneObject* parent = taker->parent();
    return parent ? parent->name + "/" + taker->name : taker->name;
}

} // namespace platform
