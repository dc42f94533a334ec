/*
 * Fills the cow record, with DoubleSalary active and the FarmInstinct of Livestock.
 */
#include "data/MedalCow.h"

MedalCow::MedalCow() {
    setKind("Cow Medal", Livestock, Skill::DoubleSalary, Skill::FarmInstinct, Skill::FastCheck,
            Skill::LongLifespan, "medal/medal_cow");
}
