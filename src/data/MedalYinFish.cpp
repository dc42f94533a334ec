/*
 * Fills the yin fish record, a Harmony medal that carries DeathInstinct in slot 1.
 */
#include "data/MedalYinFish.h"

MedalYinFish::MedalYinFish() {
    setKind("Yin Fish Medal", Harmony, Skill::FullMoon, Skill::DeathInstinct, Skill::Suffer,
            Skill::SecondHand, "medal/medal_yinfish");
}
