/*
 * Declares the horse kind; it introduces no fields and no overrides.
 */
#pragma once
#include "data/Medal.h"

class MedalHorse : public Medal {
  public:
    MedalHorse();
};
