/*
 * Turns a table of looks into particle templates, one per row. The rows hold what differs between
 * effects, while particle size, the particle limit and the play setting are shared in the loop. A
 * new effect needs just a new row, and its name becomes the path after "Prefabs/".
 */
#include "content/ParticleTemplates.h"

#include <string>

#include "content/Widgets.h"
#include "platform/Color.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {

// Rows are filled by position. An effect uses either burst, which emits at once, or rate, which
// emits over the duration; the other is 0. ParticleMedalDrop emits about 20 * 1.4 = 28 particles
// in a run.
struct Look {
    const char* name;
    platform::Color color;
    float duration;
    int burst;
    float rate;
    float speed;
    float lifetime;
};

// Short bursts in the effect's colour; the medal drop keeps glowing through its flight.
const Look kLooks[] = {
    {"ParticleCatClicked", {1.0f, 0.85f, 0.2f, 1}, 0.3f, 24, 0, 3.0f, 0.6f},
    {"ParticleChangeCostume", {1.0f, 0.6f, 0.9f, 1}, 0.4f, 30, 0, 2.5f, 0.7f},
    {"ParticleEnemyHit", {1.0f, 1.0f, 1.0f, 1}, 0.1f, 8, 0, 2.0f, 0.25f},
    {"ParticleMedalBurst", {1.0f, 0.8f, 0.3f, 1}, 0.3f, 30, 0, 3.0f, 0.6f},
    {"ParticleMedalDrop", {1.0f, 0.9f, 0.4f, 1}, 1.4f, 0, 20, 0.3f, 0.4f},
    {"ParticleMedalLevelUp", {0.4f, 1.0f, 0.5f, 1}, 0.3f, 20, 0, 2.0f, 0.5f},
    {"ParticleMedalSwap", {0.6f, 0.8f, 1.0f, 1}, 0.3f, 16, 0, 2.0f, 0.5f},
    {"ParticleMilk", {1.0f, 1.0f, 1.0f, 1}, 0.4f, 20, 0, 1.5f, 0.6f},
    {"ParticleOpenTeam", {0.5f, 0.9f, 1.0f, 1}, 0.4f, 24, 0, 2.0f, 0.6f},
    {"ParticlePetfood", {0.9f, 0.6f, 0.3f, 1}, 0.4f, 20, 0, 1.5f, 0.6f},
    {"ParticlePhaseTwo", {0.8f, 0.4f, 1.0f, 1}, 0.6f, 40, 0, 3.0f, 0.8f},
    {"ParticleRefreshJob", {0.4f, 0.8f, 1.0f, 1}, 0.3f, 20, 0, 2.0f, 0.5f},
    {"ParticleSkillUpgrade", {0.3f, 0.9f, 1.0f, 1}, 0.3f, 20, 0, 2.0f, 0.5f},
    {"ParticleStartCraftingEquipment", {1.0f, 0.6f, 0.2f, 1}, 0.4f, 24, 0, 2.0f, 0.6f},
    {"ParticleToyItem", {1.0f, 0.5f, 0.5f, 1}, 0.4f, 20, 0, 1.5f, 0.6f},
    {"ParticleUpgrade", {0.4f, 1.0f, 0.4f, 1}, 0.3f, 20, 0, 2.0f, 0.5f},
    {"ParticleWhistle", {0.9f, 0.9f, 0.5f, 1}, 0.4f, 20, 0, 1.5f, 0.6f},
};

} // namespace

void registerParticleTemplates() {
    for (const Look& look : kLooks) {
        // The row is copied into the function, and its name pointer stays valid because it points
        // at a string literal.
        platform::registerTemplate(std::string("Prefabs/") + look.name, [look](platform::SceneObject& root) {
            // These names must keep the order in which the settings type declares them. The limit
            // of 64 leaves room for the biggest burst in the table, 40. With playOnAwake off, a
            // new instance stays still until it is told to play.
            kit::configure(*root.addComponent<platform::ParticleSystem>(), {.color = look.color,
                                                                            .duration = look.duration,
                                                                            .emissionRate = look.rate,
                                                                            .burstCount = look.burst,
                                                                            .lifetime = look.lifetime,
                                                                            .speed = look.speed,
                                                                            .size = 0.08f,
                                                                            .maxParticles = 64,
                                                                            .playOnAwake = false});
        });
    }
}
