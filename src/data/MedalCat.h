/*
 * Declares the cat kind, whose constructor is all that sets it apart from Medal.
 */
#pragma once
#include "data/Medal.h"

class MedalCat : public Medal {
  public:
    MedalCat();
};
