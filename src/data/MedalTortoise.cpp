/*
 * Fills the tortoise record; kindOf maps its "Tortoise Medal" to "MedalTortoise".
 */
#include "data/MedalTortoise.h"

MedalTortoise::MedalTortoise() {
    setKind("Tortoise Medal", Herbivore, Skill::MidasTouch, Skill::BasicInstinct, Skill::Fortune,
            Skill::LongLifespan, "medal/medal_tortoise");
}
