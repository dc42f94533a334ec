#pragma once
#include <cstddef>
#include <string>

class Medal;
class PlayerDatabase;

// A medal of the record as a screen holds on to it. Medals live in a list that grows (a new medal)
// and is reordered (squad changes), so a screen keeps the slot and the name and finds the medal
// again on every use instead of keeping its address. Names are unique within the list.
class MedalLink {
  public:
    MedalLink() = default;
    // Links to a medal of `pdb`'s list; a medal outside the list gives an empty link.
    MedalLink(PlayerDatabase* pdb, const Medal* medal);

    // The medal, or nullptr when the link is empty or the medal left the record.
    Medal* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Medal* operator->() const { return get(); }

  private:
    PlayerDatabase* pdb_ = nullptr;
    size_t index_ = 0;
    std::string nama_;
};
