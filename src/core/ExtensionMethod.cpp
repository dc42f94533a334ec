#include "core/ExtensionMethod.h"
#include <algorithm>
#include "core/TweenManager.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {
// The pre-set of FadeIn and FadeOut looks at image, text, sprite renderer: not the FADE order.
void presetAlpha(SceneObject* object, float alpha) {
    if (object == nullptr) return;
    if (auto* image = object->getComponent<platform::Image>()) {
        image->color.a = alpha;
    } else if (auto* text = object->getComponent<platform::Text>()) {
        text->color.a = alpha;
    } else if (auto* sprite = object->getComponent<platform::SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}
} // namespace

void ExtensionMethod::FadeTo(SceneObject* object, float alpha, float duration, float delay,
                             Callback callback) {
    TweenManager::CreateTween(object, TweenManager::FADE, Vec3{alpha, 0.0f, 0.0f}, duration, delay,
                              std::move(callback));
}

void ExtensionMethod::FadeTo(SceneObject* object, float alpha, float duration, Callback callback) {
    FadeTo(object, alpha, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::FadeIn(SceneObject* object, float duration, Callback callback) {
    presetAlpha(object, 0.0f);
    FadeTo(object, 1.0f, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::FadeOut(SceneObject* object, float duration, Callback callback) {
    presetAlpha(object, 1.0f);
    FadeTo(object, 0.0f, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::MoveToWorldPosition(SceneObject* object, Vec2 position, float duration, float delay,
                                          Callback callback) {
    TweenManager::CreateTween(object, TweenManager::MOVEWORLD, Vec3{position.x, position.y, 0.0f}, duration,
                              delay, std::move(callback));
}

void ExtensionMethod::MoveToWorldPosition(SceneObject* object, Vec2 position, float duration,
                                          Callback callback) {
    MoveToWorldPosition(object, position, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::MoveTo(SceneObject* object, Vec2 position, float duration, float delay,
                             Callback callback) {
    TweenManager::CreateTween(object, TweenManager::MOVE, Vec3{position.x, position.y, 0.0f}, duration, delay,
                              std::move(callback));
}

void ExtensionMethod::MoveTo(SceneObject* object, Vec2 position, float duration, Callback callback) {
    MoveTo(object, position, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::MoveRebound(SceneObject* object, Vec2 position, float duration, Callback callback) {
    TweenManager::CreateTween(object, TweenManager::MOVE_REBOUND, Vec3{position.x, position.y, 0.0f},
                              duration, 0.0f, std::move(callback));
}

void ExtensionMethod::RotateTo(SceneObject* object, float angle, float duration, float delay,
                               Callback callback) {
    TweenManager::CreateTween(object, TweenManager::ROTATE, Vec3{angle, 0.0f, 0.0f}, duration, delay,
                              std::move(callback));
}

void ExtensionMethod::RotateTo(SceneObject* object, float angle, float duration, Callback callback) {
    RotateTo(object, angle, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::ScaleTo(SceneObject* object, float scale, float duration, Callback callback) {
    ScaleTo(object, Vec2{scale, scale}, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::ScaleTo(SceneObject* object, Vec2 scale, float duration, float delay,
                              Callback callback) {
    TweenManager::CreateTween(object, TweenManager::SCALE, Vec3{scale.x, scale.y, 1.0f}, duration, delay,
                              std::move(callback));
}

void ExtensionMethod::ScaleTo(SceneObject* object, Vec2 scale, float duration, Callback callback) {
    ScaleTo(object, scale, duration, 0.0f, std::move(callback));
}

void ExtensionMethod::ScaleRebound(SceneObject* object, float scale, float duration, Callback callback) {
    ScaleRebound(object, Vec2{scale, scale}, duration, std::move(callback));
}

void ExtensionMethod::ScaleRebound(SceneObject* object, Vec2 scale, float duration, Callback callback) {
    TweenManager::CreateTween(object, TweenManager::SCALE_REBOUND, Vec3{scale.x, scale.y, 1.0f}, duration,
                              0.0f, std::move(callback));
}

void ExtensionMethod::ClearAllTween(SceneObject* object) {
    TweenManager::RemoveAllTween(object);
}

bool ExtensionMethod::rectOverlaps(const platform::RectTransform& rect1,
                                   const platform::RectTransform& rect2) {
    const Vec3 p1 = rect1.gameObject()->localPosition();
    const Vec3 p2 = rect2.gameObject()->localPosition();
    const Vec2 s1 = rect1.size;
    const Vec2 s2 = rect2.size;
    const float left1 = p1.x - s1.x / 2, bottom1 = p1.y - s1.y / 2;
    const float left2 = p2.x - s2.x / 2, bottom2 = p2.y - s2.y / 2;
    // Only a common area counts: edges that touch, or a rectangle without width, do not overlap.
    const float width = std::min(left1 + s1.x, left2 + s2.x) - std::max(left1, left2);
    const float height = std::min(bottom1 + s1.y, bottom2 + s2.y) - std::max(bottom1, bottom2);
    return width > 0.0f && height > 0.0f;
}
