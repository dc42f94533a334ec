/*
 * Fills the sheep record, a Livestock medal with CheatDay in slot 0.
 */
#include "data/MedalSheep.h"

MedalSheep::MedalSheep() {
    setKind("Sheep Medal", Livestock, Skill::CheatDay, Skill::FarmInstinct, Skill::Poultry, Skill::Impatient,
            "medal/medal_sheep");
}
