/*
 * Declares the hamster kind, which can be sliced to Medal without losing data.
 */
#pragma once
#include "data/Medal.h"

class MedalHamster : public Medal {
  public:
    MedalHamster();
};
