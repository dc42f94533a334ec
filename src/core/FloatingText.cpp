/*
 * Runs one use of a floating text: ctr takes the object, resets its label and starts a rise and a
 * fade, and the fade's callback ends in HideOnFinish, which marks the object free and hides it.
 */
#include "core/FloatingText.h"
#include "core/ExtensionMethod.h"
#include "platform/SceneObject.h"

void FloatingText::ctr(const std::string& text, float x, float y) {
    platform::SceneObject* object = gameObject();
    isavailable = false;
    object->setActive(true);
    if (!thisText) thisText = platform::Ref<platform::Text>(object->getComponent<platform::Text>());
    if (platform::Text* label = thisText.get()) {
        label->text = text;
        label->color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    object->setWorldPosition(platform::Vec3{x, y, 0.0f});
    ExtensionMethod::MoveToWorldPosition(object, platform::Vec2{x, y + 0.5f}, 0.8f);
    // A text destroyed before its fade ends reads empty here, so the callback skips it.
    platform::Ref<FloatingText> self(this);
    ExtensionMethod::FadeTo(object, 0.0f, 0.4f, 0.4f, [self] {
        if (FloatingText* floating = self.get()) floating->HideOnFinish();
    });
}

void FloatingText::HideOnFinish() {
    isavailable = true;
    gameObject()->setActive(false);
}
