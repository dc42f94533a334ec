/*
 * Declares the giraffe kind; only construction differs from a plain Medal.
 */
#pragma once
#include "data/Medal.h"

class MedalGiraffe : public Medal {
  public:
    MedalGiraffe();
};
