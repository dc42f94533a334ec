#pragma once
#include "platform/Component.h"
#include "platform/ParticleSystem.h"
#include "platform/Ref.h"

// Turns its object about its own z axis every frame; tied to a particle system, only while it plays.
class RotateForever : public platform::Component {
  public:
    float spd = 0; // degrees per frame
    bool useParticle = true;

    void onStart() override;
    void onUpdate() override;

  private:
    platform::Ref<platform::ParticleSystem> pt;
};
