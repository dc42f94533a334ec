/*
 * Declares the dalmatian kind, with no state beyond the inherited record.
 */
#pragma once
#include "data/Medal.h"

class MedalDalmatian : public Medal {
  public:
    MedalDalmatian();
};
