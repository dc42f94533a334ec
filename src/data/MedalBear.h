/*
 * Declares the bear kind, which adds no data of its own to Medal.
 */
#pragma once
#include "data/Medal.h"

class MedalBear : public Medal {
  public:
    MedalBear();
};
