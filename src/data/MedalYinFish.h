/*
 * Declares the yin fish kind; it holds no link to the yang fish medal.
 */
#pragma once
#include "data/Medal.h"

class MedalYinFish : public Medal {
  public:
    MedalYinFish();
};
