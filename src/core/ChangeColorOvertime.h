#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

// Blinks its object between two colours, one switch every timeDelay seconds.
class ChangeColorOvertime : public platform::Component {
  public:
    platform::Color color1 = platform::Color::white();
    platform::Color color2 = platform::Color::white();
    float timeDelay = 0;

    void onStart() override;
    void onUpdate() override;

  private:
    float cntDelay = 0;
    int colorState = 1; // 1 shows color1, 2 shows color2
};
