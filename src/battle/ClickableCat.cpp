/*
 * Cycles a tappable bonus object between a far-off hiding place and a random spot in view. Hiding
 * arms a random timer, TimerShow either brings the object in or arms the timer again, and a tap
 * pays gold and hides it. While the object is in view no timer is pending, so it stays there until
 * it is tapped.
 */
#include "battle/ClickableCat.h"

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "core/NumberFormat.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void ClickableCat::onStart() {
    thisSpriteRenderer = getComponent<platform::SpriteRenderer>();
    HideClickable();
}

void ClickableCat::HideClickable() {
    gameObject()->setLocalPosition({999.0f, 999.0f, 0.0f});
    ShowClickable();
}

void ClickableCat::ShowClickable() {
    // Each wait is drawn anew, between one and ten minutes.
    const float t = platform::Random::range(60.0f, 600.0f);
    schedule("TimerShow", t, &ClickableCat::TimerShow);
    platform::Log::info("showClickable = " + NumberFormat::floatText(t) + " seconds");
}

void ClickableCat::TimerShow() {
    platform::Log::info("timer show");
    Engine* controller = engine.get();
    // Below stage 36, or without a record, the timer must be armed again, or the object would
    // never appear later.
    if (!controller || !controller->pdb || controller->pdb->playerCurrentStage < 36) {
        ShowClickable();
        return;
    }
    platform::SceneObject* object = gameObject();
    const float x = platform::Random::range(-2.1f, 2.1f);
    const float y = platform::Random::range(1.5f, 2.9f);
    object->setLocalPosition({x, y, 1.0f});
    ExtensionMethod::ScaleTo(object, 1.1f, 0.2f, [this] { scaleback(); });
    const bool mirrored = platform::Random::range(0, 100) < 50;
    if (auto* renderer = thisSpriteRenderer.get()) renderer->flipX = mirrored;
    // The particle is flipped by a negative x scale to match the mirrored sprite.
    if (auto* particle = thisParticle.get()) particle->setLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    ExtensionMethod::RotateTo(object, 360.0f, 0.3f);
}

void ClickableCat::scaleback() {
    ExtensionMethod::ScaleTo(gameObject(), 1.0f, 0.08f);
}

void ClickableCat::onTap() {
    platform::Log::info("onmouseClick clickableCat");
    Engine* controller = engine.get();
    if (!controller || !controller->pdb) return;
    PlayerDatabase& pdb = *controller->pdb;
    double_vintrel gold = Tuning::getFormulaGoldFromHP(pdb.enemyHP, false);
    // Worth between 10 and 20 monsters: at 50 gold each, a draw of 12 gives 600 before the squad
    // bonus.
    gold = gold * platform::Random::range(10, 20);
    gold = gold * pdb.getMonsterGoldPlus();
    const platform::Vec3 at = gameObject()->worldPosition();
    controller->AddGold(gold, at);
    SoundManager::playAudio("sfx_coins");
    ParticleManager::Create("ParticleCatClicked", at.x, at.y);
    // Comes last because it moves the object away, and the gold and particle need the tapped
    // position.
    HideClickable();
}
