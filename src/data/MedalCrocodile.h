/*
 * Declares the crocodile kind; its constructor takes no arguments and needs no database.
 */
#pragma once
#include "data/Medal.h"

class MedalCrocodile : public Medal {
  public:
    MedalCrocodile();
};
