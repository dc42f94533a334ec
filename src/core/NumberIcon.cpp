#include "core/NumberIcon.h"
#include "core/ExtensionMethod.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"

namespace {
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The sprite at a path; a missing one is reported and shows nothing.
platform::Sprite* spriteAt(const std::string& path) {
    platform::Sprite* sprite = platform::Resources::loadSprite(path);
    if (sprite == nullptr) platform::Log::error("Misc.GetSprite NULL = '" + path + "'");
    return sprite;
}
} // namespace

void NumberIcon::ctr(const std::string& spritePath, const std::string& text, float x, float y) {
    platform::SceneObject* object = gameObject();
    isavailable = false;
    object->setActive(true);

    platform::Image* image = thisImage.get();
    if (image != nullptr) {
        image->sprite = spriteAt(spritePath);
        image->color = kWhite;
        if (image->sprite != nullptr) {
            if (auto* rect = image->gameObject()->getComponent<platform::RectTransform>())
                rect->size = platform::Vec2{static_cast<float>(image->sprite->width),
                                            static_cast<float>(image->sprite->height)};
        }
    }
    platform::Text* label = thisText.get();
    if (label != nullptr) {
        label->text = text;
        label->color = kWhite;
        if (auto* rect = label->gameObject()->getComponent<platform::RectTransform>())
            rect->size = platform::Vec2{label->preferredWidth(), rect->size.y};
    }

    object->setWorldPosition(platform::Vec3{x, y, 0.0f});
    ExtensionMethod::MoveToWorldPosition(object, platform::Vec2{x, y + 0.5f}, 1.0f);
    platform::Ref<NumberIcon> self(this);
    auto hide = [self] {
        if (NumberIcon* icon = self.get()) icon->HideOnFinish();
    };
    // The text's fade frees the icon; without a text the image's does, so the icon is never lost.
    if (label != nullptr) ExtensionMethod::FadeTo(label->gameObject(), 0.0f, 0.5f, 0.5f, hide);
    if (image != nullptr)
        ExtensionMethod::FadeTo(image->gameObject(), 0.0f, 0.5f, 0.5f,
                                label == nullptr ? ExtensionMethod::Callback(hide)
                                                 : ExtensionMethod::Callback());
    ExtensionMethod::ScaleRebound(object, 1.2f, 0.5f);
}

void NumberIcon::HideOnFinish() {
    isavailable = true;
    gameObject()->setActive(false);
}
