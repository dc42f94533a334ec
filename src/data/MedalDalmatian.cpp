/*
 * Fills the dalmatian record, a HomePet medal with LoudBark in slot 0.
 */
#include "data/MedalDalmatian.h"

MedalDalmatian::MedalDalmatian() {
    setKind("Dalmatian Medal", HomePet, Skill::LoudBark, Skill::BasicInstinct, Skill::HomeAlone,
            Skill::FastForward, "medal/medal_dalmatian");
}
