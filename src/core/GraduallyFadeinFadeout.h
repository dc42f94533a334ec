#pragma once
#include "platform/Component.h"

// Pulses its object's transparency between minOpacity and maxOpacity as a triangle wave: a sprite in game
// time, a UI image or text in unscaled time (they keep pulsing under a paused game).
class GraduallyFadeinFadeout : public platform::Component {
  public:
    float minOpacity = 0;
    float maxOpacity = 1;
    float speed = 1;

    void onStart() override;
    void onUpdate() override;
    void onGui() override;

    // Rises from 0 to length and falls back to 0 over every 2 x length of v; 0 for a length of 0, and
    // mirrored below 0 for a negative length.
    static float PingPong(float v, float length);

  private:
    float Opacity(float t) const;
};
