/*
 * Declares the event pig kind, a class separate from MedalPig with its own saved name.
 */
#pragma once
#include "data/Medal.h"

class MedalEventPig : public Medal {
  public:
    MedalEventPig();
};
