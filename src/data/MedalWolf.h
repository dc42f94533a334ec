/*
 * Declares the wolf kind, a constructor on top of the shared record.
 */
#pragma once
#include "data/Medal.h"

class MedalWolf : public Medal {
  public:
    MedalWolf();
};
