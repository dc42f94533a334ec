/*
 * Declares the yang fish kind, which derives from Medal directly, not from its counterpart.
 */
#pragma once
#include "data/Medal.h"

class MedalYangFish : public Medal {
  public:
    MedalYangFish();
};
