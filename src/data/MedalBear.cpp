/*
 * Fills the bear record, with HugeImpact as the active skill in slot 0.
 */
#include "data/MedalBear.h"

MedalBear::MedalBear() {
    setKind("Bear Medal", Gigantic, Skill::HugeImpact, Skill::HunterInstinct, Skill::SecondHand,
            Skill::WeakSpot, "medal/medal_bear");
}
