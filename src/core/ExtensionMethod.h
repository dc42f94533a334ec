#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Geometry.h"

// The tween calls the game uses on scene objects, plus two small helpers.
class ExtensionMethod {
  public:
    using Callback = std::function<void()>;

    static void FadeTo(platform::SceneObject* object, float alpha, float duration, float delay,
                       Callback callback = {});
    static void FadeTo(platform::SceneObject* object, float alpha, float duration, Callback callback = {});
    // Set the alpha to 0 (FadeIn) or 1 (FadeOut) at once on the first of image, text and sprite
    // renderer, then fade the first of sprite renderer, image and text.
    static void FadeIn(platform::SceneObject* object, float duration, Callback callback = {});
    static void FadeOut(platform::SceneObject* object, float duration, Callback callback = {});
    static void MoveToWorldPosition(platform::SceneObject* object, platform::Vec2 position, float duration,
                                    float delay, Callback callback = {});
    static void MoveToWorldPosition(platform::SceneObject* object, platform::Vec2 position, float duration,
                                    Callback callback = {});
    static void MoveTo(platform::SceneObject* object, platform::Vec2 position, float duration, float delay,
                       Callback callback = {});
    static void MoveTo(platform::SceneObject* object, platform::Vec2 position, float duration,
                       Callback callback = {});
    // Out to the position and back to where it started.
    static void MoveRebound(platform::SceneObject* object, platform::Vec2 position, float duration,
                            Callback callback = {});
    static void RotateTo(platform::SceneObject* object, float angle, float duration, float delay,
                         Callback callback = {});
    static void RotateTo(platform::SceneObject* object, float angle, float duration, Callback callback = {});
    static void ScaleTo(platform::SceneObject* object, float scale, float duration, Callback callback = {});
    static void ScaleTo(platform::SceneObject* object, platform::Vec2 scale, float duration, float delay,
                        Callback callback = {});
    static void ScaleTo(platform::SceneObject* object, platform::Vec2 scale, float duration,
                        Callback callback = {});
    // Out to the scale and back to a scale of 1.
    static void ScaleRebound(platform::SceneObject* object, float scale, float duration,
                             Callback callback = {});
    static void ScaleRebound(platform::SceneObject* object, platform::Vec2 scale, float duration,
                             Callback callback = {});
    static void ClearAllTween(platform::SceneObject* object);

    // Rectangles of their own size centred on their local positions overlap with positive area.
    static bool rectOverlaps(const platform::RectTransform& rect1, const platform::RectTransform& rect2);

    // Fisher-Yates with a new generator of its own, so the game's random sequence is left untouched.
    template <class T> static void Shuffle(std::vector<T>& list) {
        platform::RandomGenerator generator = platform::Random::freshGenerator();
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = static_cast<std::size_t>(generator.next()) % n;
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
