/*
 * Plays named particle effects through static methods. Create looks for an idle system of that
 * name in the shared pool, instantiates the prefab when it finds none, resets layer, order and
 * scale, and starts it. Callers get null when there is no manager, when particles are switched off
 * and not forced, or when the prefab yields no system, so the result must be checked.
 */
#include "managers/ParticleManager.h"

#include "data/PlayerDatabase.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

platform::Ref<ParticleManager> ParticleManager::sharedParticleManager;
std::vector<platform::Ref<platform::ParticleSystem>> ParticleManager::ParticlePool;

void ParticleManager::onCreate() {
    ParticleManager* existing = sharedParticleManager.get();
    if (existing && existing != this) {
        // A second manager removes its whole object and leaves the shared reference with the
        // first.
        gameObject()->destroy();
        return;
    }
    sharedParticleManager = platform::Ref<ParticleManager>(this);
    if (!gameObject()->parent()) gameObject()->setKeepAcrossLoads();
}

platform::ParticleSystem* ParticleManager::Create(const std::string& name, float x, float y) {
    return Create(name, x, y, false);
}

platform::ParticleSystem* ParticleManager::Create(const std::string& name, float x, float y,
                                                  bool forceCreate) {
    ParticleManager* self = sharedParticleManager.get();
    if (!self) return nullptr;
    // forceCreate skips both checks, the option and the presence of a record.
    if (!forceCreate && (!self->pdb || !self->pdb->optionParticle)) return nullptr;

    platform::ParticleSystem* system = nullptr;
    for (const auto& entry : ParticlePool) {
        platform::ParticleSystem* candidate = entry.get();
        // An effect still playing is not cut off: asking for the same name meanwhile adds another
        // system.
        if (candidate && candidate->gameObject()->name == name && !candidate->isAlive()) {
            system = candidate;
            break;
        }
    }
    if (!system) {
        platform::SceneObject* object = platform::instantiate("Prefabs/" + name, self->gameObject());
        if (!object) return nullptr;
        object->setActive(false);
        object->name = name;
        system = object->getComponent<platform::ParticleSystem>();
        if (!system) system = object->getComponentInChildren<platform::ParticleSystem>(true);
        if (!system) return nullptr;
        ParticlePool.push_back(platform::Ref<platform::ParticleSystem>(system));
    }
    platform::SceneObject* object = system->gameObject();
    // A pooled effect draws with the battle, under the popups, unless its caller lifts it again.
    system->sortingLayer.clear();
    system->sortingOrder = 0;
    system->stop();
    object->setLocalScale({1, 1, 1});
    object->setActive(true);
    system->play();
    // The pair 0, 0 stands for no position and leaves the effect where it is; 0, 5 does move it.
    if (x != 0.0f || y != 0.0f) object->setWorldPosition({x, y, 0});
    return system;
}

platform::ParticleSystem* ParticleManager::CreateOverPopups(const std::string& name, float x, float y) {
    platform::ParticleSystem* system = Create(name, x, y);
    // Set after Create, which clears the layer each time it hands out a system.
    if (system) system->sortingLayer = "ParticleUI";
    return system;
}
