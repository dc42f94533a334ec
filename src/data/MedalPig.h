/*
 * Declares the ordinary pig kind, unrelated by inheritance to MedalEventPig.
 */
#pragma once
#include "data/Medal.h"

class MedalPig : public Medal {
  public:
    MedalPig();
};
