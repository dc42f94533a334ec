#pragma once
#include "platform/Component.h"

// Keeps the object it sits on hidden until the game's version reaches `thisVersion`.
class VersionChecker : public platform::Component {
  public:
    float thisVersion = 999.0f;

    void onStart() override;
    void onEnable() override;
    // Shows the object when `thisVersion` <= the game's version, hides it otherwise.
    void checkThisOut();
};
