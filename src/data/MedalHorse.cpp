/*
 * Fills the horse record, a Herbivore medal with Gallop in slot 0.
 */
#include "data/MedalHorse.h"

MedalHorse::MedalHorse() {
    setKind("Horse Medal", Herbivore, Skill::Gallop, Skill::BasicInstinct, Skill::Impatient,
            Skill::Constitution, "medal/medal_horse");
}
