/*
 * Declares the eagle kind, which inherits every behaviour from Medal unchanged.
 */
#pragma once
#include "data/Medal.h"

class MedalEagle : public Medal {
  public:
    MedalEagle();
};
