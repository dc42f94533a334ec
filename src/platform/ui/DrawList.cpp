/*
 * Flattens the scene into a list of things to draw, sorted back to front. A depth-first walk
 * carries the inherited state (alpha, raycast blocking, mask, canvas, owning sprite) down by
 * value, so what one object sets reaches its descendants but not its siblings. Each item takes a
 * sequence number during the walk, and the final sort falls back on it when the other keys are
 * equal.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SortingLayers.h"

namespace platform {
namespace {

struct Walk {
    std::vector<DrawItem>& out;
    uint32_t sequence = 0;

    // owner: the nearest sprite renderer above, whose layer an effect played on it shares.
    void visit(SceneObject* o, float alpha, bool blocks, const SceneObject* mask, const Canvas* canvas,
               const SpriteRenderer* owner) {
        // An inactive object ends the walk for its whole subtree.
        if (!o->alive() || !o->activeInHierarchy()) return;
        // State is gathered in a pass of its own before items are made, so an image listed ahead
        // of the canvas group on the same object still gets its alpha. Nested groups multiply: 0.5
        // inside 0.5 gives 0.25.
        for (const auto& cp : o->components()) {
            Component* c = cp.get();
            if (!c->alive() || !c->enabled()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
            } else if (auto* m = dynamic_cast<RectMask2D*>(c)) {
                (void)m;
                mask = o;
            } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
                canvas = cv;
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                owner = sr;
            }
        }
        for (const auto& cp : o->components()) {
            Component* c = cp.get();
            if (!c->alive() || !c->enabled()) continue;
            DrawItem item;
            item.object = o;
            item.component = c;
            item.alpha = alpha;
            item.blocksRaycasts = blocks;
            item.mask = mask;
            if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                if (!sr->sprite) continue;
                item.kind = DrawItem::Kind::Sprite;
                item.layer = SortingLayers::index(sr->sortingLayer);
                item.order = sr->sortingOrder;
            } else if (dynamic_cast<Image*>(c) || dynamic_cast<Text*>(c)) {
                item.kind = dynamic_cast<Image*>(c) ? DrawItem::Kind::Image : DrawItem::Kind::Text;
                item.inCanvas = canvas != nullptr;
                // Without an enabled canvas above, images and texts fall back to layer 0 and order
                // 0.
                item.layer = canvas ? SortingLayers::index(canvas->sortingLayer) : 0;
                item.order = canvas ? canvas->sortingOrder : 0;
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
                if (ps->particles().empty()) continue;
                item.kind = DrawItem::Kind::Particles;
                // Effects show over what they are played on: the canvas they sit in, the figure they belong
                // to (just above it), else the UI canvas at its own order (effects at buttons, played from
                // the pool): a canvas of a higher order, such as the popups', stays over them.
                item.inCanvas = canvas != nullptr;
                // A layer set on the effect itself wins even inside a canvas, and the item then
                // counts as a world thing when keys are equal.
                if (!ps->sortingLayer.empty()) {
                    item.inCanvas = false;
                    item.layer = SortingLayers::index(ps->sortingLayer);
                    item.order = ps->sortingOrder;
                } else if (canvas) {
                    item.layer = SortingLayers::index(canvas->sortingLayer);
                    item.order = canvas->sortingOrder;
                } else if (owner) {
                    item.layer = SortingLayers::index(owner->sortingLayer);
                    // A sprite at order 3 puts its effect at 4, level with other sprites of order
                    // 4, where hierarchy order decides.
                    item.order = owner->sortingOrder + 1;
                } else {
                    // inCanvas is false here, so at equal keys the effect still lands over a
                    // canvas of order 0 on this layer.
                    item.layer = SortingLayers::index("UI");
                    item.order = 0;
                }
            } else {
                continue;
            }
            item.sequence = sequence++;
            out.push_back(item);
        }
        for (int i = 0; i < o->childCount(); ++i)
            if (SceneObject* ch = o->getChild(i)) visit(ch, alpha, blocks, mask, canvas, owner);
    }
};

} // namespace

std::vector<DrawItem> DrawList::build(Runtime& runtime) {
    std::vector<DrawItem> out;
    build(runtime, out);
    return out;
}

// Clearing the vector keeps its capacity for the next frame. The items hold plain pointers into
// the scene, so the list must not be used after those objects are gone.
void DrawList::build(Runtime& runtime, std::vector<DrawItem>& out) {
    out.clear();
    Walk walk{out};
    for (const auto& root : runtime.roots())
        if (root) walk.visit(root.get(), 1.0f, true, nullptr, nullptr, nullptr);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Sequence numbers are unique within a build, so two items never compare as equal.
        if (a.inCanvas != b.inCanvas) return a.inCanvas; // a canvas sits behind the world at equal keys
        return a.sequence < b.sequence;
    });
}

} // namespace platform
