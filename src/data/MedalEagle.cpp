/*
 * Fills the eagle record; Predator medals share HunterInstinct with Gigantic ones.
 */
#include "data/MedalEagle.h"

MedalEagle::MedalEagle() {
    setKind("Eagle Medal", Predator, Skill::EagleEye, Skill::HunterInstinct, Skill::DisasterSix,
            Skill::Constitution, "medal/medal_eagle");
}
