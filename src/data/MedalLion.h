/*
 * Declares the lion kind; a default-constructed one already carries its skills.
 */
#pragma once
#include "data/Medal.h"

class MedalLion : public Medal {
  public:
    MedalLion();
};
