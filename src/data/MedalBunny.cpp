/*
 * Fills the bunny record; its BasicInstinct is shared with the HomePet kinds.
 */
#include "data/MedalBunny.h"

MedalBunny::MedalBunny() {
    setKind("Bunny Medal", Herbivore, Skill::EasterEgg, Skill::BasicInstinct, Skill::Impatient,
            Skill::RichieRich, "medal/medal_bunny");
}
