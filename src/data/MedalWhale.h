/*
 * Declares the whale kind; assigning it to a Medal keeps the full record.
 */
#pragma once
#include "data/Medal.h"

class MedalWhale : public Medal {
  public:
    MedalWhale();
};
