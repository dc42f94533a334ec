#include "core/RotateForever.h"
#include "platform/SceneObject.h"

void RotateForever::onStart() {
    if (useParticle) pt = platform::Ref<platform::ParticleSystem>(getComponent<platform::ParticleSystem>());
}

void RotateForever::onUpdate() {
    if (useParticle) {
        // The system may be added after start: keep looking until there is one.
        if (!pt) pt = platform::Ref<platform::ParticleSystem>(getComponent<platform::ParticleSystem>());
        platform::ParticleSystem* system = pt.get();
        if (!system || !system->isPlaying()) return;
    }
    if (spd != 0) gameObject()->rotateZ(spd);
}
