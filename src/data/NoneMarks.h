#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// How a record stood in the cloud copy it was restored from, where that copy may hold none (no record,
// text, list or array at all) in place of an empty one. The game and the save file never look at
// this: at such a place they see an empty value, a record in its default state, an empty text or
// list. Only the cloud copy reads it, to write those places back as none; a mark stays true only while
// its place is still empty, so whatever the game puts there is written. Copies of a record carry its
// marks with it, as they carry its values.
class NoneMarks {
  public:
    enum class Held : uint8_t {
        Unknown, // made here: an empty costume, item or skill slot stands for none
        None,    // none in the copy; the record in its place is a placeholder in the default state
        Object,  // a record in the copy, even when it is an empty one
    };
    Held self = Held::Unknown;

    // A text, list or array member held none, by its place in the cloud copy's member list, or one
    // text of such a member's list or array.
    static constexpr uint32_t whole = UINT32_MAX;
    void mark(uint32_t place, uint32_t element = whole) {
        const std::pair<uint32_t, uint32_t> key{place, element};
        const auto at = std::lower_bound(places_.begin(), places_.end(), key);
        if (at == places_.end() || *at != key) places_.insert(at, key);
    }
    bool marked(uint32_t place, uint32_t element = whole) const {
        return !places_.empty() &&
               std::binary_search(places_.begin(), places_.end(), std::pair{place, element});
    }

  private:
    std::vector<std::pair<uint32_t, uint32_t>> places_; // ascending
};
