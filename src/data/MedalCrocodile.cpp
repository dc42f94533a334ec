/*
 * Fills the crocodile record; its passives equal the elephant's, but set and active differ.
 */
#include "data/MedalCrocodile.h"

MedalCrocodile::MedalCrocodile() {
    setKind("Crocodile Medal", Predator, Skill::PowerSurge, Skill::HunterInstinct, Skill::MonsterKiller,
            Skill::LongLifespan, "medal/medal_crocodile");
}
