/*
 * Fills the whale record, a Gigantic medal with ChestCaller in slot 0.
 */
#include "data/MedalWhale.h"

MedalWhale::MedalWhale() {
    setKind("Whale Medal", Gigantic, Skill::ChestCaller, Skill::HunterInstinct, Skill::RichieRich,
            Skill::TreasureHunter, "medal/medal_whale");
}
