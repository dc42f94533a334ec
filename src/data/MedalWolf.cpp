/*
 * Fills the wolf record, with Bite active and HunterInstinct in slot 1.
 */
#include "data/MedalWolf.h"

MedalWolf::MedalWolf() {
    setKind("Wolf Medal", Predator, Skill::Bite, Skill::HunterInstinct, Skill::FirstStrike, Skill::BossKiller,
            "medal/medal_wolf");
}
