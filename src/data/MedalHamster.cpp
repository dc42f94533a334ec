/*
 * Fills the hamster record; the exact name links it to kindOf's table row.
 */
#include "data/MedalHamster.h"

MedalHamster::MedalHamster() {
    setKind("Hamster Medal", HomePet, Skill::Automatron, Skill::BasicInstinct, Skill::LowMaintenance,
            Skill::Fortune, "medal/medal_hamster");
}
