/*
 * Fills the chicken record; "Chicken Medal" is the key kindOf matches.
 */
#include "data/MedalChicken.h"

MedalChicken::MedalChicken() {
    setKind("Chicken Medal", Livestock, Skill::EnhancedWeapons, Skill::FarmInstinct, Skill::HighHeat,
            Skill::Fortune, "medal/medal_chicken");
}
