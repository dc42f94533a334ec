#pragma once
#include <cstddef>
#include <functional>
#include <vector>
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Geometry.h"

class TweenObject;

// The game's own tween engine: one list of running tweens on the persistent root, each moving one
// property of one object linearly in scaled game time. A new tween of the same kind on the same
// object replaces the old one.
class TweenManager : public platform::Component {
  public:
    enum TweenEnum : int32_t {
        MOVE = 0,
        MOVEWORLD = 1,
        FADE = 2,
        SCALE = 3,
        SHAKE = 4,
        ROTATE = 5,
        MOVE_REBOUND = 6,
        SCALE_REBOUND = 7,
        ROTATE_REBOUND = 8,
    };

    static platform::Ref<TweenManager> SharedTweenManager;
    // In creation order. Entries removed while the list is walked are only marked, and swept after it.
    std::vector<TweenObject> ArrayListTween;

    TweenManager();
    ~TweenManager() override;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    // Starts a tween from the object's current state; replaces its running tween of the same kind.
    static void CreateTween(platform::SceneObject* object, TweenEnum kind, platform::Vec3 target,
                            float duration, float delay, std::function<void()> callback);
    static void CreateTween(platform::SceneObject* object, TweenEnum kind, platform::Vec3 target,
                            float duration, std::function<void()> callback = {});
    // The target becomes (x, y, 1) for the scale kinds and (x, y, 0) for the others.
    static void CreateTween(platform::SceneObject* object, TweenEnum kind, platform::Vec2 target,
                            float duration, std::function<void()> callback = {});
    // Drops every tween of the object, whatever its kind, without calling back.
    static void RemoveAllTween(platform::SceneObject* object);

    // Running (not removed) tweens of the object; for the game's checks and tests.
    std::size_t countTweens(const platform::SceneObject* object) const;

  private:
    bool walking = false;
    bool hasRemoved = false;

    void add(platform::SceneObject* object, TweenEnum kind, platform::Vec3 target, float duration,
             float delay, std::function<void()> callback);
    void removeAt(std::size_t index);
    void finish(std::size_t index, platform::SceneObject* object);
    void sweep();
};

// One running tween, owned by the list.
class TweenObject {
  public:
    platform::Ref<platform::SceneObject> AnimationObject;
    platform::Vec3 StartVariable{};
    platform::Vec3 EndVariable{};
    float AnimationTime = 0.0f;
    TweenManager::TweenEnum AnimationType = TweenManager::MOVE;
    float animationDelay = 0.0f;
    float currentTime = 0.0f;
    std::function<void()> CallbackFunction;
    // Looked up when a FADE tween is created.
    platform::Ref<platform::SpriteRenderer> AnimationSprite;
    platform::Ref<platform::Image> AnimationImage;
    platform::Ref<platform::Text> AnimationText;

    // Out of the list: replaced, removed, finished or its object destroyed.
    bool removed = false;
};
