/*
 * Fills the event pig record; although Livestock, it takes EventInstinct instead of FarmInstinct.
 */
#include "data/MedalEventPig.h"

MedalEventPig::MedalEventPig() {
    setKind("Year 2019 Pig Medal", Livestock, Skill::HappyNewYear, Skill::EventInstinct, Skill::Negotiation,
            Skill::LuckyPoint, "medal/medal_eventpig");
}
