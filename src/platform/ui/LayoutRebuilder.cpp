#include "platform/ui/LayoutRebuilder.h"

#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

void LayoutRebuilder::runLayoutPass(Runtime& runtime) {
    for (const auto& root : runtime.roots())
        if (root && root->alive()) rebuild(root.get());
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect && rect->gameObject()) rebuild(rect->gameObject());
}

void LayoutRebuilder::rebuild(SceneObject* o) {
    // Most children sleep in pools, under branches with nothing to lay out: the flags on the object itself
    // answer before its life token is read, and such branches are not walked at all.
    if (!o->activeInHierarchy() || !o->hasLayoutBelow() || !o->alive()) return;
    if (auto* canvas = o->getComponent<Canvas>(); canvas && canvas->enabled()) canvas->fit();
    for (int i = 0; i < o->childCount(); ++i)
        if (SceneObject* c = o->getChild(i)) rebuild(c);
    if (auto* fitter = o->getComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->fit();
    if (auto* group = o->getComponent<LayoutGroup>(); group && group->enabled()) group->arrange();
}

Vec2 LayoutRebuilder::preferredSize(const RectTransform& rect) {
    const SceneObject* o = rect.gameObject();
    if (auto* group = o->getComponent<LayoutGroup>(); group && group->enabled())
        return group->preferredSize();
    if (auto* text = o->getComponent<Text>(); text && text->enabled())
        return Vec2{text->preferredWidth(), text->preferredHeight()};
    return rect.size;
}

void LayoutRebuilder::arrangeAgain(RectTransform& rect) {
    if (auto* group = rect.gameObject()->getComponent<LayoutGroup>(); group && group->enabled())
        group->arrange();
}

} // namespace platform
