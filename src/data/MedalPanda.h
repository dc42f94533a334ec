/*
 * Declares the panda kind, which leaves all level and cost logic to Medal.
 */
#pragma once
#include "data/Medal.h"

class MedalPanda : public Medal {
  public:
    MedalPanda();
};
