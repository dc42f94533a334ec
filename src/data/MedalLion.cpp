/*
 * Fills the lion record, a Predator medal with Roar in slot 0.
 */
#include "data/MedalLion.h"

MedalLion::MedalLion() {
    setKind("Lion Medal", Predator, Skill::Roar, Skill::HunterInstinct, Skill::FastReflex, Skill::WeakSpot,
            "medal/medal_lion");
}
