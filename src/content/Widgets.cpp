#include "content/Widgets.h"

#include <string_view>

#include "managers/GenericButtonBehaviour.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace content {

platform::Image* image(const char* name, platform::SceneObject* parent, const ImageOptions& o) {
    platform::SceneObject* obj = rect(name, parent, o.at, o.size, o.pivot);
    auto* img = obj->addComponent<platform::Image>();
    img->color = o.color;
    img->sprite = o.sprite ? platform::Resources::loadSprite(o.sprite) : nullptr;
    img->raycastTarget = o.blocksTaps;
    return img;
}

platform::Text* label(const char* name, platform::SceneObject* parent, const LabelOptions& o) {
    platform::SceneObject* obj = rect(name, parent, o.at, o.size, o.pivot);
    return addText(obj, o.fontSize, o.color, o.anchor, o.wrap, o.outline);
}

platform::SceneObject* button(const char* name, platform::SceneObject* parent, const ButtonOptions& o) {
    platform::Image* face = image(
        name, parent, {.at = o.at, .size = o.size, .color = o.color, .sprite = o.sprite, .blocksTaps = true});
    platform::SceneObject* obj = face->gameObject();
    auto* behaviour = obj->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = o.owner;
    behaviour->clickOnMouseUp = o.onRelease;
    if (o.withLabel) label("Text", obj, {.size = {o.size.x - 8, o.size.y - 4}, .fontSize = o.fontSize});
    return obj;
}

platform::Text* buttonLabel(platform::SceneObject* button) {
    platform::SceneObject* text = button ? button->findChild("Text") : nullptr;
    return text ? text->getComponent<platform::Text>() : nullptr;
}

platform::SceneObject* corner(const char* name, platform::SceneObject* parent, const CornerOptions& o) {
    const bool closes = std::string_view(o.sign) == "X";
    platform::SceneObject* b = button(name, parent,
                                      {.at = o.at,
                                       .size = {o.size, o.size},
                                       .owner = o.owner,
                                       .color = closes ? platform::Color{0.72f, 0.3f, 0.36f, 1} : kButton});
    buttonLabel(b)->text = o.sign;
    return b;
}

platform::SceneObject* panel(const char* name, platform::SceneObject* parent, platform::Vec2 size,
                             platform::Vec3 at) {
    platform::SceneObject* obj = rect(name, parent, at, size);
    image("Edge", obj, {.size = {size.x + 6, size.y + 6}, .color = kPanelEdge, .blocksTaps = true});
    image("ImageBg", obj, {.size = size, .color = kPanel, .blocksTaps = true});
    return obj;
}

platform::ParticleSystem* burst(const char* name, platform::SceneObject* parent, const BurstOptions& o) {
    platform::SceneObject* obj = rect(name, parent, o.at, {10, 10});
    auto* p = obj->addComponent<platform::ParticleSystem>();
    p->looping = o.looping;
    p->playOnAwake = false;
    p->duration = 0.6f;
    p->emissionRate = o.looping ? 30.0f : 0.0f;
    p->burstCount = o.burst;
    p->startColor = o.color;
    p->startLifetime = 0.8f;
    p->startSpeed = 1.8f;
    p->startSize = 0.1f;
    p->maxParticles = 120;
    obj->setActive(false);
    return p;
}

} // namespace content
