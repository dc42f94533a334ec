// The save file on disk: atomic writes with a backup, and a careful read that never loses a file.
#include "data/SaveLoad.h"

#include <atomic>
#include <map>
#include <optional>
#include <set>

#include "data/PlayerDatabase.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

using platform::Files;
using platform::Log;
using platform::Runtime;

namespace {

// Save files (full paths) that could not be moved out of the way: writing them would destroy them.
std::set<std::string>& blockedNames() {
    static std::set<std::string> names;
    return names;
}

// Originals of save files (full paths) that loaded only after repairs, written aside before the first
// save replaces them.
std::map<std::string, std::string>& pendingOriginals() {
    static std::map<std::string, std::string> originals;
    return originals;
}

// The warnings about bounded values, once per run; the writer thread makes the texts.
std::atomic<bool> nonFiniteLogged{false};
std::atomic<bool> clampedLogged{false};

// A full disk logs its failure once, then counts it. Keyed by the save's full path; the writer thread
// and the game thread may both save.
platform::FailureLog& failures() {
    static platform::FailureLog log("savegame");
    return log;
}

// The full path of a file of the data folder, for messages the player may have to act on.
std::string where(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return Files::dataPath() + "/" + path;
}

// Moves an unreadable file out of the way so that no later save can overwrite it; returns its new name.
std::optional<std::string> moveAside(const std::string& path, const std::string& why) {
    std::string aside = Files::asideName(path, "corrupt");
    if (Files::rename(path, aside)) {
        Log::error("Save file " + where(path) + " " + why + "; kept it as " + where(aside));
        return aside;
    }
    Log::error("Save file " + where(path) + " " + why + " and could not be moved aside (" +
               Files::lastError() + "); it is left untouched and this run will not save over it");
    return std::nullopt;
}

enum class ReadOutcome { Loaded, Unreadable };

struct Attempt {
    ReadOutcome outcome = ReadOutcome::Unreadable;
    std::string why;
    std::string text;
    std::unique_ptr<PlayerDatabase> record;
    std::vector<std::string> repairs;
};

Attempt readSave(const std::string& path) {
    Attempt a;
    if (!Files::isRegularFile(path)) {
        a.why = "is not a regular file";
        return a;
    }
    auto size = Files::size(path);
    if (size && *size > SaveLoad::maxFileBytes) {
        a.why = "is larger than " + std::to_string(SaveLoad::maxFileBytes) + " bytes";
        return a;
    }
    auto text = Files::readAll(path, SaveLoad::maxFileBytes);
    if (!text) {
        a.why = "cannot be read (" + Files::lastError() + ")";
        return a;
    }
    a.text = std::move(*text);
    if (a.text.empty()) {
        a.why = "is empty";
        return a;
    }
    auto record = std::make_unique<PlayerDatabase>();
    if (!SaveLoad::FromJson(a.text, *record, a.repairs)) {
        a.why = "is not a readable save (cut short, damaged or not a JSON object)";
        return a;
    }
    a.outcome = ReadOutcome::Loaded;
    a.record = std::move(record);
    return a;
}

// Logs what had to be repaired, a bounded number of lines so a badly broken file cannot flood the log.
void logRepairs(const std::string& path, const std::vector<std::string>& repairs) {
    constexpr size_t shown = 40;
    Log::warning("Save file " + where(path) + " needed " + std::to_string(repairs.size()) +
                 " repair(s); the original is kept aside before the next save");
    for (size_t i = 0; i < repairs.size() && i < shown; ++i)
        Log::warning("  " + repairs[i]);
    if (repairs.size() > shown) Log::warning("  ... and " + std::to_string(repairs.size() - shown) + " more");
}

} // namespace

bool SaveLoad::PrepareSave(const std::string& fileName) {
    const std::string path = fileName + ".json";
    if (blockedNames().count(where(path))) {
        Log::error("savegame failed: " + where(path) +
                   " holds an unreadable save that could not be moved aside");
        return false;
    }
    if (auto original = pendingOriginals().find(where(path)); original != pendingOriginals().end()) {
        std::string aside = Files::asideName(path, "before-repair");
        if (Files::writeAtomic(aside, original->second)) {
            Log::info("Kept the save as it was before its repairs in " + where(aside));
            pendingOriginals().erase(original);
        } else {
            Log::error("Could not keep the unrepaired save in " + where(aside) + " (" + Files::lastError() +
                       ")");
        }
    }
    return true;
}

std::string SaveLoad::SaveText(const PlayerDatabase& what) {
    int nonFinite = 0, clamped = 0;
    std::string text = ToJson(what, &nonFinite, &clamped);
    if (nonFinite > 0 && !nonFiniteLogged.exchange(true))
        Log::warning("savegame: " + std::to_string(nonFinite) +
                     " infinite or NaN number(s) written as the largest finite value (NaN as 0)");
    if (clamped > 0 && !clampedLogged.exchange(true))
        Log::warning("savegame: " + std::to_string(clamped) + " big number(s) beyond 10^" +
                     std::to_string(maxZeroCount) + " written at that exponent, the largest a save holds");
    return text;
}

bool SaveLoad::StoreSave(platform::FileStore& files, const std::string& fileName, const std::string& text) {
    const std::string path = fileName + ".json";
    const std::string tmp = path + ".tmp";
    const std::string backup = path + ".bak";
    const std::string full = files.dataPath() + "/" + path;

    // A data folder removed while the game runs is made again, and the log file with it.
    if (!files.isDirectory("")) {
        if (files.createDirectories("")) {
            Log::warning("The data folder " + files.dataPath() + " was missing; created it again");
            if (Runtime* rt = Runtime::current()) rt->log().reopenFile();
        }
    }

    // The new save is complete on disk before anything else changes: a failure here (full disk,
    // read-only folder) leaves the save and its backup as they were.
    if (!files.writeFile(tmp, text, true)) {
        failures().failed(full, "savegame failed: could not write " + full + " (" + files.lastError() +
                                    "); the previous save is kept");
        return false;
    }
    // The current save becomes the backup under a second name first, so the save itself is never
    // missing; where the file system has no hard links, a copy does.
    if (files.isRegularFile(path)) {
        const std::string backupTmp = backup + ".tmp";
        if (files.exists(backupTmp)) files.remove(backupTmp);
        bool kept = files.link(path, backupTmp);
        if (!kept) {
            auto old = files.readAll(path, maxFileBytes);
            kept = old && files.writeFile(backupTmp, *old, true);
        }
        kept = kept && files.rename(backupTmp, backup, false); // flushed with the save's own rename
        if (!kept) {
            Log::warning("savegame: could not keep a backup of " + full + " (" + files.lastError() + ")");
            files.remove(backupTmp);
        }
    }
    if (!files.rename(tmp, path, true)) {
        const std::string reason = files.lastError();
        files.remove(tmp);
        failures().failed(full, "savegame failed: could not replace " + full + " (" + reason +
                                    "); the previous save is kept");
        return false;
    }
    failures().succeeded(full);
    Log::info("savegame successful");
    return true;
}

bool SaveLoad::SaveGame(const PlayerDatabase& what, const std::string& fileName) {
    Runtime* rt = Runtime::current();
    if (!PrepareSave(fileName) || !rt) return false;
    return StoreSave(rt->files(), fileName, SaveText(what));
}

std::unique_ptr<PlayerDatabase> SaveLoad::LoadGame(const std::string& fileName) {
    const std::string path = fileName + ".json";
    const std::string backup = path + ".bak";
    const std::string legacy = Files::dataPath() + fileName;

    // Temporary files left by an interrupted save hold nothing the save and its backup lack.
    for (const std::string& tmp : {path + ".tmp", backup + ".tmp"})
        if (Files::isRegularFile(tmp)) Files::remove(tmp);

    std::string lost; // the unreadable file kept aside, named in the final message

    auto accept = [&](Attempt& a, const std::string& from, bool keepOriginal) {
        if (!a.repairs.empty()) {
            logRepairs(from, a.repairs);
            if (keepOriginal) pendingOriginals()[where(path)] = std::move(a.text);
        }
        return std::move(a.record);
    };

    if (Files::exists(path)) {
        Log::info("LoadGame successful filePath2");
        Attempt a = readSave(path);
        if (a.outcome == ReadOutcome::Loaded) return accept(a, path, true);
        auto aside = moveAside(path, a.why);
        if (!aside) blockedNames().insert(where(path));
        lost = where(aside ? *aside : path);
    }

    if (Files::exists(backup)) {
        Attempt a = readSave(backup);
        if (a.outcome == ReadOutcome::Loaded) {
            Log::warning("LoadGame: loaded the backup " + where(backup) +
                         (lost.empty() ? std::string(" (the save itself was missing)")
                                       : "; the unreadable save is kept as " + lost));
            return accept(a, backup, true);
        }
        moveAside(backup, a.why);
    }

    if (Files::isRegularFile(legacy)) {
        Log::info("LoadGame successful filePath");
        Attempt a = readSave(legacy);
        if (a.outcome == ReadOutcome::Loaded) {
            if (!lost.empty())
                Log::warning("LoadGame: loaded the legacy save; the unreadable save is kept as " + lost);
            return accept(a, legacy, false);
        }
        Log::error("Legacy save file " + legacy + " " + a.why + "; it is left untouched");
    }

    if (!lost.empty())
        Log::error("LoadGame: no readable save; starting a new game. The unreadable save is kept as " + lost);
    return nullptr;
}
