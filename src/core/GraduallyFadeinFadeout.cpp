/*
 * Turns a clock reading into an opacity and writes it to the graphics on the object. onUpdate
 * serves the sprite, onGui the image and the text's canvas group, which onStart adds if it is
 * missing. Both go through Opacity, which lifts PingPong's wave by minOpacity.
 */
#include "core/GraduallyFadeinFadeout.h"
#include <cmath>
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"

float GraduallyFadeinFadeout::PingPong(float v, float length) {
    if (!(length != 0) || !std::isfinite(v)) return 0;
    if (length < 0) return -PingPong(v, -length);
    const float period = 2 * length;
    float phase = v - std::floor(v / period) * period;
    // Rounding can put phase a hair outside the period; the clamps keep the result within
    // 0..length.
    if (phase < 0) phase = 0;
    if (phase > period) phase = period;
    return length - std::fabs(phase - length);
}

float GraduallyFadeinFadeout::Opacity(float t) const {
    // With limits 0.2 and 1 and speed 1, t = 1 gives a wave of 0.6 and so 0.8.
    return minOpacity + PingPong(t * speed, maxOpacity - minOpacity);
}

void GraduallyFadeinFadeout::onStart() {
    // A text fades through the group alpha over it, which multiplies its own colour as the canvas alpha does.
    if (getComponent<platform::Text>() && !getComponent<platform::CanvasGroup>())
        gameObject()->addComponent<platform::CanvasGroup>();
}

void GraduallyFadeinFadeout::onUpdate() {
    if (auto* sprite = getComponent<platform::SpriteRenderer>())
        sprite->color.a = Opacity(platform::Time::time());
}

void GraduallyFadeinFadeout::onGui() {
    const float t = platform::Time::unscaledTime();
    if (auto* image = getComponent<platform::Image>()) image->color.a = Opacity(t);
    if (getComponent<platform::Text>())
        if (auto* group = getComponent<platform::CanvasGroup>()) group->alpha = Opacity(t);
}
