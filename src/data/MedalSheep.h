/*
 * Declares the sheep kind; nothing but its constructor is added to Medal.
 */
#pragma once
#include "data/Medal.h"

class MedalSheep : public Medal {
  public:
    MedalSheep();
};
