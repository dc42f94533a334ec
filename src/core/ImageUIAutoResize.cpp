/*
 * Adds a missing rectangle and image at start, then on updates compares the shown sprite's name
 * with the last one handled and copies the sprite's size to the rectangle when they differ.
 */
#include "core/ImageUIAutoResize.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

void ImageUIAutoResize::onStart() {
    platform::SceneObject* self = gameObject();
    // An image fills its rectangle, so a new image comes with one.
    if (!getComponent<platform::RectTransform>()) self->addComponent<platform::RectTransform>();
    if (!getComponent<platform::Image>()) self->addComponent<platform::Image>();
}

void ImageUIAutoResize::onUpdate() {
    const auto* image = getComponent<platform::Image>();
    // While the name is unchanged the rectangle is left alone, so a size set elsewhere stays until
    // then.
    if (!image || !image->sprite || image->sprite->name == thisSpriteName) return;
    thisSpriteName = image->sprite->name;
    if (auto* rect = getComponent<platform::RectTransform>())
        rect->size = platform::Vec2{static_cast<float>(image->sprite->width),
                                    static_cast<float>(image->sprite->height)};
}
