/*
 * Resolves a medal by its remembered slot, then by name.
 */
#include "ui/MedalLink.h"

#include "data/Medal.h"
#include "data/PlayerDatabase.h"

MedalLink::MedalLink(PlayerDatabase* pdb, const Medal* medal) {
    if (!pdb || !medal) return;
    for (size_t i = 0; i < pdb->ArrayMedal.size(); ++i) {
        // Compares addresses, so a copy of a medal gives an empty link.
        if (&pdb->ArrayMedal[i] == medal) {
            pdb_ = pdb;
            index_ = i;
            nama_ = medal->nama;
            return;
        }
    }
}

Medal* MedalLink::get() const {
    if (!pdb_) return nullptr;
    std::vector<Medal>& medals = pdb_->ArrayMedal;
    // The slot counts only while it still holds the same name; otherwise the list is searched.
    if (index_ < medals.size() && medals[index_].nama == nama_) return &medals[index_];
    for (Medal& medal : medals)
        if (medal.nama == nama_) return &medal;
    return nullptr;
}
