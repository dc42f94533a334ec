/*
 * CreateTween leads to add, which records the start state and appends an entry; onUpdate then
 * advances the entries by the frame's time and writes the interpolated value to the object. An
 * entry past its duration goes to finish, which calls back or starts a return leg. Removal takes
 * two steps, a mark by removeAt and an erase by sweep, because callbacks can reach back into the
 * list while onUpdate is walking it. The static calls work through SharedTweenManager and do
 * nothing without it.
 */
#include "core/TweenManager.h"
#include <algorithm>
#include <cmath>
#include "platform/Time.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

platform::Ref<TweenManager> TweenManager::SharedTweenManager;

namespace {
// At t = 1 rounding can leave the result slightly off the target, so finish writes the end value
// itself.
float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Alpha of the first present of sprite renderer, image and text, the order a FADE works in.
Color* fadeColor(TweenObject& tween) {
    // Chosen anew on each call, so if the sprite renderer is destroyed during a fade, the image or
    // text takes over.
    if (auto* sprite = tween.AnimationSprite.get()) return &sprite->color;
    if (auto* image = tween.AnimationImage.get()) return &image->color;
    if (auto* text = tween.AnimationText.get()) return &text->color;
    return nullptr;
}
} // namespace

TweenManager::TweenManager() = default;
// Defined here, where TweenObject is complete: the header declares the list while that type is
// only forward-declared, and a vector needs the full type to destroy its elements.
TweenManager::~TweenManager() = default;

void TweenManager::onCreate() {
    SharedTweenManager = platform::Ref<TweenManager>(this);
}

void TweenManager::onEnable() {
    // Set again on enabling, so the static calls use the manager that was created or enabled last.
    SharedTweenManager = platform::Ref<TweenManager>(this);
}

void TweenManager::CreateTween(SceneObject* object, TweenEnum kind, Vec3 target, float duration, float delay,
                               std::function<void()> callback) {
    TweenManager* manager = SharedTweenManager.get();
    // The callback is dropped uncalled here, so a caller must not depend on it to continue.
    if (manager == nullptr || object == nullptr) return;
    manager->add(object, kind, target, duration, delay, std::move(callback));
}

void TweenManager::CreateTween(SceneObject* object, TweenEnum kind, Vec3 target, float duration,
                               std::function<void()> callback) {
    CreateTween(object, kind, target, duration, 0.0f, std::move(callback));
}

void TweenManager::CreateTween(SceneObject* object, TweenEnum kind, platform::Vec2 target, float duration,
                               std::function<void()> callback) {
    const float z = (kind == SCALE || kind == SCALE_REBOUND) ? 1.0f : 0.0f;
    CreateTween(object, kind, Vec3{target.x, target.y, z}, duration, 0.0f, std::move(callback));
}

void TweenManager::RemoveAllTween(SceneObject* object) {
    TweenManager* manager = SharedTweenManager.get();
    if (manager == nullptr || object == nullptr) return;
    auto& list = manager->ArrayListTween;
    for (std::size_t i = list.size(); i-- > 0;)
        if (!list[i].removed && list[i].AnimationObject.get() == object) manager->removeAt(i);
    // During a walk, as when a callback calls this, erasing would shift the indices onUpdate is
    // using; its own sweep then does the work.
    if (!manager->walking) manager->sweep();
}

std::size_t TweenManager::countTweens(const SceneObject* object) const {
    return static_cast<std::size_t>(
        std::count_if(ArrayListTween.begin(), ArrayListTween.end(),
                      [&](const auto& t) { return !t.removed && t.AnimationObject.get() == object; }));
}

void TweenManager::add(SceneObject* object, TweenEnum kind, Vec3 target, float duration, float delay,
                       std::function<void()> callback) {
    for (std::size_t i = ArrayListTween.size(); i-- > 0;) {
        const TweenObject& old = ArrayListTween[i];
        // The replaced tween's callback is not called. Only the exact kind matches: a MOVE and a
        // MOVE_REBOUND can run together on one object, and the older one, applied last in the
        // frame, decides the position.
        if (!old.removed && old.AnimationType == kind && old.AnimationObject.get() == object) removeAt(i);
    }
    if (!walking) sweep();

    TweenObject tween;
    tween.AnimationObject = platform::Ref<SceneObject>(object);
    tween.EndVariable = target;
    // A negative or NaN duration would never finish; it counts as zero.
    tween.AnimationTime = duration >= 0.0f ? duration : 0.0f;
    tween.AnimationType = kind;
    tween.animationDelay = delay;
    tween.currentTime = 0.0f;
    tween.CallbackFunction = std::move(callback);

    // The start is taken now, also for a delayed tween.
    switch (kind) {
    case MOVE:
    case MOVE_REBOUND:
        tween.StartVariable = object->localPosition();
        break;
    case MOVEWORLD:
        tween.StartVariable = object->worldPosition();
        break;
    case SCALE:
    case SCALE_REBOUND:
        tween.StartVariable = object->localScale();
        break;
    case ROTATE:
        // ROTATE and FADE have a single value and keep it in x, for the start as for the target.
        tween.StartVariable = Vec3{object->worldRotationZ(), 0.0f, 0.0f};
        break;
    case FADE: {
        tween.AnimationSprite =
            platform::Ref<platform::SpriteRenderer>(object->getComponent<platform::SpriteRenderer>());
        tween.AnimationImage = platform::Ref<platform::Image>(object->getComponent<platform::Image>());
        tween.AnimationText = platform::Ref<platform::Text>(object->getComponent<platform::Text>());
        const Color* color = fadeColor(tween);
        tween.StartVariable = Vec3{color != nullptr ? color->a : 0.0f, 0.0f, 0.0f};
        break;
    }
    default:
        break;
    }
    ArrayListTween.push_back(std::move(tween));
}

void TweenManager::removeAt(std::size_t index) {
    TweenObject& tween = ArrayListTween[index];
    tween.removed = true;
    // Cleared at once, so what the callback captured is released now and not at the sweep.
    tween.CallbackFunction = nullptr;
    hasRemoved = true;
}

void TweenManager::sweep() {
    if (!hasRemoved) return;
    // The remaining entries keep their order, which the newest-first walk in onUpdate relies on.
    std::erase_if(ArrayListTween, [](const TweenObject& t) { return t.removed; });
    hasRemoved = false;
}

void TweenManager::onUpdate() {
    const float dt = platform::Time::deltaTime();
    walking = true;
    // Newest first, so a tween created earlier is applied later in the frame. Callbacks only append
    // (their tweens first run next frame) or mark entries removed, so the indices stay valid.
    for (std::size_t i = ArrayListTween.size(); i-- > 0;) {
        TweenObject& tween = ArrayListTween[i];
        if (tween.removed) continue;
        SceneObject* object = tween.AnimationObject.get();
        if (object == nullptr) { // destroyed: it leaves the list without its callback
            removeAt(i);
            continue;
        }
        // A delay of 0.3 at 0.2 a frame leaves 0.1, then -0.1, and the third frame is the first to
        // move. The overshoot is not credited to the tween.
        if (tween.animationDelay > 0.0f) {
            tween.animationDelay -= dt;
            continue;
        }
        // Tested before time is added, so the frame that reaches the end still shows it and finish
        // comes a frame later: a duration of 0.5 at 0.2 a frame runs 0.2, 0.4, 0.6, and the fourth
        // frame finishes.
        if (tween.currentTime > tween.AnimationTime) {
            // This may grow the list and leave the tween reference dangling, so nothing may use it
            // afterwards.
            finish(i, object);
            continue;
        }
        tween.currentTime += dt;
        // A zero duration is at its end in the first frame.
        const float t = tween.AnimationTime > 0.0f
                            ? std::clamp(tween.currentTime / tween.AnimationTime, 0.0f, 1.0f)
                            : 1.0f;
        const Vec3& a = tween.StartVariable;
        const Vec3& b = tween.EndVariable;
        switch (tween.AnimationType) {
        case MOVE:
        case MOVE_REBOUND:
            // z is held at 0 on the way; for a MOVE the target's z is written only in finish.
            object->setLocalPosition(Vec3{lerp(a.x, b.x, t), lerp(a.y, b.y, t), 0.0f});
            break;
        case MOVEWORLD:
            object->setWorldPosition(Vec3{lerp(a.x, b.x, t), lerp(a.y, b.y, t), 0.0f});
            break;
        case SCALE:
        case SCALE_REBOUND:
            object->setLocalScale(Vec3{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)});
            break;
        case ROTATE:
            object->setLocalRotationZ(lerp(a.x, b.x, t));
            break;
        case FADE:
            if (Color* color = fadeColor(tween)) color->a = lerp(a.x, b.x, t);
            break;
        default:
            break;
        }
    }
    walking = false;
    sweep();
}

void TweenManager::finish(std::size_t index, SceneObject* object) {
    // Copies first: creating the return leg or calling back may grow the list.
    TweenObject& tween = ArrayListTween[index];
    const TweenEnum kind = tween.AnimationType;
    const Vec3 start = tween.StartVariable;
    const Vec3 end = tween.EndVariable;
    const float duration = tween.AnimationTime;
    // Moved out before removeAt, which clears the stored callback.
    std::function<void()> callback = std::move(tween.CallbackFunction);
    // The rebound kinds need no case: their last step already put the object at the end, and the
    // return leg starts from there.
    switch (kind) {
    case MOVE:
        object->setLocalPosition(end);
        break;
    case MOVEWORLD:
        object->setWorldPosition(end);
        break;
    case SCALE:
        object->setLocalScale(end);
        break;
    case ROTATE:
        object->setLocalRotationZ(end.x);
        break;
    case FADE:
        if (Color* color = fadeColor(tween)) color->a = end.x;
        break;
    default:
        break;
    }
    // Marked before the callback runs, so a callback that starts the same kind on the same object
    // finds no live entry to replace.
    removeAt(index);

    // The rebound kinds hand their callback to the return leg.
    if (kind == MOVE_REBOUND) {
        add(object, MOVE, start, duration, 0.0f, std::move(callback));
    } else if (kind == SCALE_REBOUND) {
        // Scale returns to 1 in x and y whatever it was at the start, while MOVE_REBOUND goes back
        // to the recorded position.
        add(object, SCALE, Vec3{1.0f, 1.0f, start.z}, duration, 0.0f, std::move(callback));
    } else if (callback) {
        callback();
    }
}
