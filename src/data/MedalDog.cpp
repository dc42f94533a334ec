/*
 * Fills the dog record; kindOf turns its "Dog Medal" into "MedalDog".
 */
#include "data/MedalDog.h"

MedalDog::MedalDog() {
    setKind("Dog Medal", HomePet, Skill::HeavyHit, Skill::BasicInstinct, Skill::BossKiller, Skill::LuckySeven,
            "medal/medal_dog");
}
