/*
 * Runs one use of a pooled icon. ctr marks it taken, fills in the picture and the text, places the
 * object and starts overlapping effects: a rise, a fade of each part and a bounce in scale. When
 * the fade that carries the hide callback ends, HideOnFinish switches the object off and makes it
 * available for another ctr.
 */
#include "core/NumberIcon.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace {
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace

void NumberIcon::ctr(const std::string& spritePath, const std::string& text, float x, float y) {
    platform::SceneObject* object = gameObject();
    isavailable = false;
    object->setActive(true);

    platform::Image* image = thisImage.get();
    if (image != nullptr) {
        image->sprite = AssetManager::GetSprite(spritePath);
        // An earlier use faded the alpha to 0, so it is set back before the new fade starts.
        image->color = kWhite;
        // Without a sprite there is no size to take, and the rectangle keeps its last one.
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
        // Has to follow the new text, whose preferred width it reads.
        Misc::TextContentWidthFitter(label);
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
