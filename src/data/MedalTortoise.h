/*
 * Declares the tortoise kind, whose values live in inherited members only.
 */
#pragma once
#include "data/Medal.h"

class MedalTortoise : public Medal {
  public:
    MedalTortoise();
};
