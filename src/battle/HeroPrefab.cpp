/*
 * Animates the hero by choosing a sprite path from the costume, the state and the frame number.
 * ChangeAnimation sets the state and rewinds the counters, and onUpdate then advances them with
 * the frame time. The first attack frame calls back into the controller to deal damage, which ties
 * the hit to the picture. The same update also watches the double attack bonus and switches its
 * particle and the damage text when it starts or ends.
 */
#include "battle/HeroPrefab.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

void HeroPrefab::onStart() {
    thisSpriteRenderer = getComponent<platform::SpriteRenderer>();
}

// Empty until the controller and its database are there.
std::string HeroPrefab::getCostumeSpriteName() {
    Engine* controller = engine.get();
    if (!controller || !controller->pdb) return "";
    return controller->pdb->getPlayerCostume().heroSpriteName;
}

// Does nothing until onStart has found the renderer.
void HeroPrefab::setSprite(const std::string& path) {
    if (auto* renderer = thisSpriteRenderer.get()) renderer->sprite = AssetManager::GetSprite(path);
}

void HeroPrefab::onUpdate() {
    Engine* controller = engine.get();
    const float dt = platform::Time::deltaTime();
    switch (animationState) {
    case Idle:
        setSprite("hero/" + getCostumeSpriteName() + "_idle_1");
        break;
    case Running:
        // The run freezes on its current frame while the game is not playing.
        if (controller && controller->IsPlaying) {
            countAnimation += dt;
            if (countAnimation >= Tuning::animationDelay) {
                // The remainder is kept, so uneven frame times do not slow the animation down.
                countAnimation -= Tuning::animationDelay;
                frameAnimation = frameAnimation >= 3 ? 1 : frameAnimation + 1;
                setSprite("hero/" + getCostumeSpriteName() + "_run_" + std::to_string(frameAnimation));
            }
        }
        break;
    case Attack:
        countAnimation += dt;
        if (countAnimation >= Tuning::animationDelay) {
            countAnimation -= Tuning::animationDelay;
            const int before = frameAnimation;
            frameAnimation += 1;
            // Frames 1 to 3 are drawn; the step after the third returns to Idle instead.
            if (before == 3) {
                animationState = Idle;
            } else {
                setSprite("hero/" + getCostumeSpriteName() + "_attack_" +
                          std::to_string(attackAnimationVariation) + "_" + std::to_string(frameAnimation));
                // Frame 1 is passed once per swing, so each swing hits exactly once.
                if (frameAnimation == 1 && controller) controller->DamageEnemy();
            }
        }
        break;
    case Dash:
    case DashAttack:
        setSprite("hero/" + getCostumeSpriteName() + "_dash");
        break;
    }

    if (!controller || !controller->pdb) return;
    PlayerDatabase& pdb = *controller->pdb;
    if (pdb.ads_double_attack > 0) {
        // The flag limits the refresh to the moment of change. It is set even with particles
        // turned off, since the damage text must still follow.
        if (!isShownParticleDoubleatkAds) {
            isShownParticleDoubleatkAds = true;
            controller->RefreshDamageText();
            if (pdb.optionParticle)
                if (auto* particle = ParticleDoubleAtkAds.get()) particle->setActive(true);
        }
    } else if (isShownParticleDoubleatkAds) {
        isShownParticleDoubleatkAds = false;
        if (auto* particle = ParticleDoubleAtkAds.get()) particle->setActive(false);
        controller->RefreshDamageText();
    }
}

// Restarts the animation even when the state is unchanged.
void HeroPrefab::ChangeAnimation(animationEnum what) {
    animationState = what;
    frameAnimation = 0;
    // A full counter makes the next update step at once, so an attack reaches frame 1, and its
    // hit, without waiting a delay.
    countAnimation = Tuning::animationDelay;
    if (what == Attack) {
        const int roll = platform::Random::range(0, 100);
        if (roll <= 50) {
            attackAnimationVariation = 1;
            SoundManager::playAudio("sfxAttack_Sword", 0.7f, 0.7f, 1.3f);
        } else {
            attackAnimationVariation = 2;
            SoundManager::playAudio("sfxAttack_Kick", 0.7f, 0.7f, 1.3f);
        }
    }
}

void HeroPrefab::ForceUpdate() {
    // This is a real update: it adds the frame time again and can advance a frame or deliver the
    // hit.
    onUpdate();
    // A running or attacking frame step changes the sprite only when the frame advances; the picture
    // of the current frame is drawn again so a new costume shows at once.
    const std::string costume = "hero/" + getCostumeSpriteName();
    // The frame is still 0 when a run has not stepped yet, and pictures exist in the numbering
    // from 1 to 3.
    const int frame = frameAnimation < 1 ? 1 : frameAnimation > 3 ? 3 : frameAnimation;
    switch (animationState) {
    case Running:
        setSprite(costume + "_run_" + std::to_string(frame));
        break;
    case Attack:
        setSprite(costume + "_attack_" + std::to_string(attackAnimationVariation) + "_" +
                  std::to_string(frame));
        break;
    default:
        break;
    }
}
