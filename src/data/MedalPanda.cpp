/*
 * Fills the panda record, with BigPunch active and BasicInstinct in slot 1.
 */
#include "data/MedalPanda.h"

MedalPanda::MedalPanda() {
    setKind("Panda Medal", Herbivore, Skill::BigPunch, Skill::BasicInstinct, Skill::LowMaintenance,
            Skill::Babysitter, "medal/medal_panda");
}
