#pragma once
// Records the tests and the benchmarks start from.
#include "data/PlayerDatabase.h"

namespace records {

// A new record with every tutorial step done: the bubble would otherwise stop the battle at its moments.
inline PlayerDatabase tutorialDone() {
    PlayerDatabase record;
    record.ctr();
    record.ResetTemporaryVariables();
    for (bool PlayerDatabase::*flag : {&PlayerDatabase::tutorial_first_cleared,
                                       &PlayerDatabase::tutorial_use_skill, &PlayerDatabase::tutorial_upgrade,
                                       &PlayerDatabase::tutorial_loseboss, &PlayerDatabase::tutorial_7medals,
                                       &PlayerDatabase::tutorial_rebirth, &PlayerDatabase::tutorial_guardian,
                                       &PlayerDatabase::tutorial_equipment, &PlayerDatabase::tutorial_job})
        record.*flag = true;
    return record;
}

} // namespace records
