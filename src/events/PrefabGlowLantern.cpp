/*
 * Lights a lantern on a tap by chaining two fades on its object.
 */
#include "events/PrefabGlowLantern.h"

#include "core/ExtensionMethod.h"
#include "managers/SoundManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

void PrefabGlowLantern::onCreate() {
    thisImage = gameObject()->getComponent<platform::Image>();
    // Only the alpha is 0; the white tint lets the picture appear in its own colours.
    if (platform::Image* image = thisImage.get()) image->color = platform::Color{1, 1, 1, 0};
}

void PrefabGlowLantern::onPointerUp(const platform::PointerEvent&) {
    // Dimming waits for this fade's callback.
    ExtensionMethod::FadeTo(gameObject(), 1.0f, 1.0f, [this] { fadeout(); });
    SoundManager::playAudio("sfx_lanternClick");
}

void PrefabGlowLantern::fadeout() {
    ExtensionMethod::FadeTo(gameObject(), 0.0f, 4.0f);
}
