/*
 * Declares the elephant kind; its data sits entirely in the Medal base.
 */
#pragma once
#include "data/Medal.h"

class MedalElephant : public Medal {
  public:
    MedalElephant();
};
