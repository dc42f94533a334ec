/*
 * Declares the dog kind; a copy kept as a plain Medal behaves alike.
 */
#pragma once
#include "data/Medal.h"

class MedalDog : public Medal {
  public:
    MedalDog();
};
