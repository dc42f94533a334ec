#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PlayerDatabase;
namespace platform {
class FileStore;
}

// The save file: the player record as one compact JSON object, members in declaration order.
// Writing is atomic (temporary file flushed, then renamed over the save) and keeps the previous save
// as "<name>.json.bak", made without ever removing the save itself; a file that cannot be read is
// moved aside, never overwritten.
class SaveLoad {
  public:
    SaveLoad() = delete;

    // Largest accepted save file; anything bigger is treated as unreadable.
    static constexpr size_t maxFileBytes = 16u * 1024u * 1024u;
    // Deepest accepted nesting of JSON arrays and objects (the record itself needs 4).
    static constexpr int maxNesting = 64;

    // Bounds of the values a save holds, one set for the writer (which clamps to them) and the reader
    // (which repairs anything outside them), so whatever is written reads back unchanged. No play comes
    // near them; beyond them the game would stall (normalization walks exponents, the hit points of a
    // stage are a power of the stage).
    static constexpr int32_t minZeroCount = -1000;
    static constexpr int32_t maxZeroCount = 999999;
    static constexpr int32_t maxStage = 1000000;
    // Longest text a save holds: far beyond any name, path or list the game writes, so a longer one is
    // damage, and is read as the field's default.
    static constexpr size_t maxTextBytes = 4096;

    // Writes the record to "<fileName>.json" in the data folder and logs "savegame successful".
    // Returns false, logs an error and leaves the previous file in place when anything fails.
    static bool SaveGame(const PlayerDatabase& what, const std::string& fileName);

    // SaveGame in steps, for a writer on another thread. PrepareSave runs on the game thread before
    // the record is handed over: false when the file must not be saved over. SaveText (the record's
    // text, warning once about values it had to bound) and StoreSave (the safe write) may run on any
    // thread, one save at a time.
    static bool PrepareSave(const std::string& fileName);
    static std::string SaveText(const PlayerDatabase& what);
    static bool StoreSave(platform::FileStore& files, const std::string& fileName, const std::string& text);

    // Reads "<fileName>.json"; when that is unreadable, its backup; when neither exists, the legacy
    // file (the folder path and the name joined with nothing between). Returns nullptr when no
    // readable save exists, after moving any unreadable one aside.
    static std::unique_ptr<PlayerDatabase> LoadGame(const std::string& fileName);

    // The JSON text of a record. `nonFinite`, when given, receives how many infinite or NaN
    // numbers had to be written as finite ones.
    // `clamped`, when given, receives how many big numbers lay beyond the exponent bounds and were
    // written at the nearest bound.
    static std::string ToJson(const PlayerDatabase& what, int* nonFinite = nullptr, int* clamped = nullptr);

    // Fills `into` (a freshly created record) from JSON text, member by member. Returns false when
    // the text is not a JSON object at all; `repairs` receives one line for every value that could
    // not be taken as it stood (wrong type, out of range, padded or moved).
    static bool FromJson(std::string_view text, PlayerDatabase& into, std::vector<std::string>& repairs);

    // The value checks of FromJson for a record decoded from elsewhere (the cloud snapshot): every
    // saved value becomes what writing and reading the save file would make of it (non-finite numbers
    // as the writer writes them, exponents at their bounds, undeclared enumerators 0, broken UTF-8 as
    // U+FFFD), then the range repairs of a load, with their lines in `repairs`. Returns false when the
    // record's text would be beyond maxFileBytes, which FromJson refuses.
    static bool CheckRecord(PlayerDatabase& record, std::vector<std::string>& repairs);

  private:
    // Values that index or steer the game brought into their range, after every load.
    // `medalListUnreadable`: the file's medal list was there but not a list.
    static void RepairRanges(PlayerDatabase& into, std::vector<std::string>& repairs,
                             bool medalListUnreadable);
};
