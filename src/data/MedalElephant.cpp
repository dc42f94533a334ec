/*
 * Fills the elephant record, a Gigantic medal with Stomp in slot 0.
 */
#include "data/MedalElephant.h"

MedalElephant::MedalElephant() {
    setKind("Elephant Medal", Gigantic, Skill::Stomp, Skill::HunterInstinct, Skill::MonsterKiller,
            Skill::LongLifespan, "medal/medal_elephant");
}
