/*
 * Fills the ordinary pig record, which unlike the event pig uses FarmInstinct.
 */
#include "data/MedalPig.h"

MedalPig::MedalPig() {
    setKind("Pig Medal", Livestock, Skill::Smelting, Skill::FarmInstinct, Skill::Weaponry,
            Skill::OfflineCable, "medal/medal_pig");
}
