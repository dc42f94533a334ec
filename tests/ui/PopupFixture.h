#pragma once

#include "battle/BattleFixture.h"

// The real game scene with its popups, booted from a record with a Dog medal and the tutorial done,
// past the start-up and the reopening of the saved tab. What the popups ask of the services is in
// `services`.
class PopupFixture : public BattleFixture {
  protected:
    void bootPastStart(const std::function<void(PlayerDatabase&)>& edit = {}) {
        boot(edit);
        g->runSeconds(1.7);
    }
};
