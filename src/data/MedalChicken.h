/*
 * Declares the chicken kind; it overrides nothing, so Medal's methods do the work.
 */
#pragma once
#include "data/Medal.h"

class MedalChicken : public Medal {
  public:
    MedalChicken();
};
