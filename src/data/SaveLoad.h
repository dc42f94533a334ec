#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PlayerDatabase;

// The save file: the player record as one compact JSON object, members in declaration order.
// Writing is atomic (temporary file, then rename) and keeps the previous save as "<name>.json.bak";
// a file that cannot be read is moved aside, never overwritten.
class SaveLoad {
  public:
    SaveLoad() = delete;

    // Largest accepted save file; anything bigger is treated as unreadable.
    static constexpr size_t maxFileBytes = 16u * 1024u * 1024u;
    // Deepest accepted nesting of JSON arrays and objects (the record itself needs 4).
    static constexpr int maxNesting = 64;

    // Writes the record to "<fileName>.json" in the data folder and logs "savegame successful".
    // Returns false, logs an error and leaves the previous file in place when anything fails.
    static bool SaveGame(const PlayerDatabase& what, const std::string& fileName);

    // Reads "<fileName>.json"; when that is unreadable, its backup; when neither exists, the legacy
    // file (the folder path and the name joined with nothing between). Returns nullptr when no
    // readable save exists, after moving any unreadable one aside.
    static std::unique_ptr<PlayerDatabase> LoadGame(const std::string& fileName);

    // The JSON text of a record. `nonFinite`, when given, receives how many infinite or NaN
    // numbers had to be written as finite ones.
    static std::string ToJson(const PlayerDatabase& what, int* nonFinite = nullptr);

    // Fills `into` (a freshly created record) from JSON text, member by member. Returns false when
    // the text is not a JSON object at all; `repairs` receives one line for every value that could
    // not be taken as it stood (wrong type, out of range, padded or moved).
    static bool FromJson(std::string_view text, PlayerDatabase& into, std::vector<std::string>& repairs);
};
