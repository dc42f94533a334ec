/*
 * Declares the bunny kind; stored as a plain Medal, it loses no fields.
 */
#pragma once
#include "data/Medal.h"

class MedalBunny : public Medal {
  public:
    MedalBunny();
};
