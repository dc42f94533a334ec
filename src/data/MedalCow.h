/*
 * Declares the cow kind, a Medal that differs by its starting values alone.
 */
#pragma once
#include "data/Medal.h"

class MedalCow : public Medal {
  public:
    MedalCow();
};
