/*
 * Fills the parrot record, a HomePet medal with Mimicry in slot 0.
 */
#include "data/MedalParrot.h"

MedalParrot::MedalParrot() {
    setKind("Parrot Medal", HomePet, Skill::Mimicry, Skill::BasicInstinct, Skill::Tracking,
            Skill::TreasureHunter, "medal/medal_parrot");
}
