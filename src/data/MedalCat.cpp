/*
 * Fills the cat record, pairing RapidAttack with the BasicInstinct of HomePet medals.
 */
#include "data/MedalCat.h"

MedalCat::MedalCat() {
    setKind("Cat Medal", HomePet, Skill::RapidAttack, Skill::BasicInstinct, Skill::RichieRich,
            Skill::FastReflex, "medal/medal_cat");
}
