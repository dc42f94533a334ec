#pragma once
#include <string>
#include "platform/Component.h"

// Draws the smoothed frame time and frame rate over everything, in white at the upper left.
class FPSDisplay : public platform::Component {
  public:
    void onUpdate() override;
    void onGui() override;

    // "{0:0.0} ms ({1:0.} fps)" of a frame time in seconds.
    static std::string FrameText(float frameSeconds);

  private:
    float deltaTime = 0; // smoothed frame time, seconds
};
