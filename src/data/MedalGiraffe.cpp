/*
 * Fills the giraffe record, with StealGold active and HunterInstinct in slot 1.
 */
#include "data/MedalGiraffe.h"

MedalGiraffe::MedalGiraffe() {
    setKind("Giraffe Medal", Gigantic, Skill::StealGold, Skill::HunterInstinct, Skill::Constitution,
            Skill::OfflineCable, "medal/medal_giraffe");
}
