#pragma once
#include "platform/Component.h"

// Turns its object about its own z axis every frame.
class RotateForever_nonParticle : public platform::Component {
  public:
    float spd = 0; // degrees per frame

    void onUpdate() override;
};
