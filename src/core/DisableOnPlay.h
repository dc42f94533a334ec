#pragma once
#include "platform/Component.h"

// Hides its object when play starts: for objects laid out visible in the scene but shown only on demand.
class DisableOnPlay : public platform::Component {
  public:
    void onStart() override;
};
