/*
 * Carries one monster object from its spawn to its return to the pool. A spawn through ctr resets
 * what the last exit left behind, fills the Monster from the controller and places the picture and
 * its shadow. AnimateDead and BossRunAway are the two ways out, and both reach setAvailable and
 * then timerAvailable. The alive flag stays set until that last step, so the object still counts
 * as taken while its exit animation plays.
 */
#include "battle/EnemyPrefab.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "data/Tuning.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

// Runs once, from onStart or from the first ctr, whichever comes first; the flag makes the other
// skip it.
void EnemyPrefab::setUp() {
    ctrcalled = true;
    thisSpriteRenderer = getComponent<platform::SpriteRenderer>();
    thisMonster = Monster();
}

void EnemyPrefab::onStart() {
    // A spawn before the first frame has set this object up already.
    if (ctrcalled) return;
    setUp();
    gameObject()->setActive(false);
}

void EnemyPrefab::ctr() {
    platform::SceneObject* object = gameObject();
    if (!ctrcalled) {
        setUp();
        platform::Log::info("ctr = " + object->name);
    }
    if (auto* dead = ParticleDead.get()) dead->setActive(false);
    object->setActive(true);
    // Undoes the fade of AnimateDead, which leaves the alpha of object and shadow at 0.
    Misc::SetColorAlpha(object, 1.0f);
    if (auto* shadow = thisShadow.get()) {
        shadow->setActive(true);
        Misc::SetColorAlpha(shadow, 1.0f);
    }
    // Undoes the squeeze of BossRunAway, which ends at a scale of 0.1 by 1.3.
    object->setLocalScale({1, 1, 1});

    isalive = true;
    Engine* controller = engine.get();
    if (!controller || !controller->pdb) return;
    thisMonster.ctr(*controller);

    platform::Sprite* sprite = AssetManager::GetSprite(thisMonster.SpriteName);
    if (auto* renderer = thisSpriteRenderer.get()) renderer->sprite = sprite;

    const float h = sprite ? sprite->worldHeight() : 0.0f;
    // Half the height is added so that pictures of different sizes stand on the same ground line:
    // a height of 2 puts the centre 1 above enemyPositionY.
    object->setLocalPosition({5.5f, Tuning::enemyPositionY + h * 0.5f, 0.0f});
    // A fifth of the height above the lower edge: for a height of 2 this is 0.4 - 1 = -0.6.
    if (auto* shadow = thisShadow.get()) shadow->setLocalPosition({0.2f, h / 5.0f - h / 2.0f, 1.0f});

    if (auto* doubleGold = ParticleDoubleGold.get()) {
        const bool adRuns = controller->pdb->GetIsGoldAdsActive();
        if (adRuns && controller->pdb->optionParticle)
            doubleGold->setActive(true);
        else if (!adRuns)
            doubleGold->setActive(false);
    }
}

void EnemyPrefab::AnimateDead() {
    ExtensionMethod::FadeTo(gameObject(), 0.0f, 0.2f, [this] { setAvailable(); });
    if (auto* shadow = thisShadow.get()) ExtensionMethod::FadeTo(shadow, 0.0f, 0.2f);
    Engine* controller = engine.get();
    if (controller && controller->pdb && controller->pdb->optionParticle) {
        if (auto* dead = ParticleDead.get()) {
            dead->setActive(true);
            if (auto* system = dead->getComponent<platform::ParticleSystem>()) system->play();
        }
    }
}

void EnemyPrefab::BossRunAway() {
    platform::Log::info("BossRunAway");
    platform::SceneObject* object = gameObject();
    // Tweens still running on the object would compete with the flight started below.
    ExtensionMethod::ClearAllTween(object);
    const platform::Vec3 p = object->localPosition();
    ExtensionMethod::MoveTo(object, platform::Vec2{p.x, p.y + 5.0f}, 0.5f);
    ExtensionMethod::ScaleTo(object, platform::Vec2{0.1f, 1.3f}, 0.3f);
    // The delay equals the length of the move, so the next step starts from the end of the flight.
    schedule("continueGame", 0.5f, &EnemyPrefab::continueGame);
}

void EnemyPrefab::continueGame() {
    platform::SceneObject* object = gameObject();
    const platform::Vec3 p = object->localPosition();
    object->setLocalPosition({p.x + 100.0f, p.y + 5.0f, 0.0f});
    schedule("setAvailable", 1.0f, &EnemyPrefab::setAvailable);
    if (Engine* controller = engine.get()) controller->ContinueGameAfterBossFail(true);
}

void EnemyPrefab::setAvailable() {
    schedule("timerAvailable", 0.12f, &EnemyPrefab::timerAvailable);
    if (auto* shadow = thisShadow.get()) shadow->setActive(false);
}

void EnemyPrefab::timerAvailable() {
    isalive = false;
    gameObject()->setActive(false);
}
