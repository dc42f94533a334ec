#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class SpriteRenderer;
} // namespace platform

// The heroine: runs, stands, attacks and dashes by swapping sprites frame by frame; the first frame of
// an attack delivers the hit.
class HeroPrefab : public platform::Component {
  public:
    enum animationEnum : int32_t {
        Idle = 0,
        Running = 1,
        Attack = 2,
        Dash = 3,
        DashAttack = 4, // never set; drawn like Dash
    };

    platform::Ref<Engine> engine;

  private:
    animationEnum animationState = Idle;
    platform::Ref<platform::SpriteRenderer> thisSpriteRenderer;
    float countAnimation = 0.0f;
    int frameAnimation = 1;
    int attackAnimationVariation = 1;

  public:
    platform::Ref<platform::SceneObject> ParticleDoubleAtkAds;

  private:
    bool isShownParticleDoubleatkAds = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ChangeAnimation(animationEnum what);
    // The worn costume's sprite prefix.
    std::string getCostumeSpriteName();
    // Draws at once, so a new costume shows without waiting for the next frame.
    void ForceUpdate();

    animationEnum getAnimationState() const { return animationState; }
    int getFrameAnimation() const { return frameAnimation; }
    int getAttackAnimationVariation() const { return attackAnimationVariation; }

  private:
    void setSprite(const std::string& path);
};
