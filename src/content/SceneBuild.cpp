/*
 * Builds UI objects in two steps: `rect` creates an object with its rectangle, and `addText` then
 * puts a text on an object that already exists, setting every style field but leaving the words to
 * the caller.
 */
#include "content/SceneBuild.h"

#include "platform/RectTransform.h"

namespace content {

platform::SceneObject* rect(const char* name, platform::SceneObject* parent, platform::Vec3 position,
                            platform::Vec2 size, platform::Vec2 pivot) {
    platform::SceneObject* o = platform::createObject(name, parent);
    o->setLocalPosition(position);
    auto* r = o->addComponent<platform::RectTransform>();
    r->size = size;
    r->pivot = pivot;
    return o;
}

platform::Text* addText(platform::SceneObject* o, int fontSize, platform::Color color,
                        platform::TextAnchor anchor, bool wrap, bool outline) {
    auto* t = o->addComponent<platform::Text>();
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = anchor;
    t->wrap = wrap;
    t->raycastTarget = false;
    if (outline) {
        // The outline is a second component on the same object, so the returned text gives no
        // direct handle to it.
        auto* edge = o->addComponent<platform::Outline>();
        edge->effectColor = platform::Color{0, 0, 0, 0.75f};
        edge->effectDistance = 2;
    }
    return t;
}

} // namespace content
