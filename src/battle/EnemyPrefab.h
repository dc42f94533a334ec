#pragma once
#include "battle/Monster.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class SpriteRenderer;
} // namespace platform

// One pooled monster object of the battle field: free in the pool until a spawn takes it, then alive
// through the run, the fight and the death fade.
class EnemyPrefab : public platform::Component {
  public:
    platform::Ref<Engine> engine;
    bool isalive = false;
    platform::Ref<platform::SceneObject> ParticleDead;
    platform::Ref<platform::SceneObject> ParticleDoubleGold;

  private:
    platform::Ref<platform::SpriteRenderer> thisSpriteRenderer;

  public:
    Monster thisMonster;
    platform::Ref<platform::SceneObject> thisShadow;

  private:
    bool ctrcalled = false;

  public:
    void onStart() override;

    // Spawns this object with a new monster at the right edge of the field.
    void ctr();
    // Fades out, then returns to the pool.
    void AnimateDead();
    // A boss whose countdown ran out flies off.
    void BossRunAway();
    void continueGame();
    void setAvailable();
    void timerAvailable();

  private:
    void setUp();
};
