#pragma once
#include <string>
#include <vector>

#include "data/MedalKinds.h"
#include "ui/PopupFixture.h"

// The game scene booted with the Dog and `extra` more medals, in a fixed order.
class SquadFixture : public PopupFixture {
  protected:
    static void addMedals(PlayerDatabase& r, int extra) {
        const Medal kinds[] = {MedalCat(),     MedalWolf(),     MedalBear(),      MedalBunny(),
                               MedalChicken(), MedalCow(),      MedalCrocodile(), MedalDalmatian(),
                               MedalEagle(),   MedalElephant(), MedalGiraffe()};
        for (int i = 0; i < extra && i < static_cast<int>(std::size(kinds)); ++i)
            r.ArrayMedal.push_back(kinds[i]);
        // Levels that differ, so every change of the squad changes its attack.
        for (size_t i = 0; i < r.ArrayMedal.size(); ++i)
            r.ArrayMedal[i].level = static_cast<int32_t>(10 * i);
    }
    void bootWithMedals(int extra, const std::function<void(PlayerDatabase&)>& edit = {}) {
        bootPastStart([&](PlayerDatabase& r) {
            addMedals(r, extra);
            if (edit) edit(r);
        });
    }
    std::vector<std::string> order(size_t count = 99) const {
        std::vector<std::string> names;
        for (size_t i = 0; i < pdb->ArrayMedal.size() && i < count; ++i)
            names.push_back(pdb->ArrayMedal[i].nama);
        return names;
    }
};
