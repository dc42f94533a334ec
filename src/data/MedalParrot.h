/*
 * Declares the parrot kind; its size and layout needs come from Medal alone.
 */
#pragma once
#include "data/Medal.h"

class MedalParrot : public Medal {
  public:
    MedalParrot();
};
