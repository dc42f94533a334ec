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

} // namespace content
