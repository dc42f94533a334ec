/*
 * Runs account requests as work on the client thread, which checks the sign-in, updates the maps
 * under `mutex_` and answers through `done`. After a change, writeStore() turns the whole account
 * into text under that lock and hands it to the background writer, which calls storeText(). Saved
 * games are instead written on the client thread during the commit, and the digest recorded for
 * each lets a later commit notice a file this account did not write.
 */
#include "platform/clients/LocalGameServicesClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {

using Status = GameServicesClient::SavedGameStatus;

// The store is loaded before any request can be queued, so loadStore() and readStore() touch the
// maps without the lock.
LocalGameServicesClient::LocalGameServicesClient(std::string dataDir, bool signInFails)
    : files_(dataDir), keep_(!dataDir.empty()), signInFails_(signInFails) {
    loadStore();
}

// Runs before any member is destroyed: the flush comes first so that the outcome of the last
// writes still reaches `failures_` before it is closed.
LocalGameServicesClient::~LocalGameServicesClient() {
    writer_.flush();
    failures_.close();
}

void LocalGameServicesClient::initialize(bool) {}

void LocalGameServicesClient::authenticate(Done done) {
    thread_.at(thread_.now() + signInDelay, [this, done = std::move(done)] {
        const bool ok = !signInFails_;
        // Set before `done` runs, so requests made from the handler find the account signed in.
        // Nothing clears it again.
        if (ok) signedIn_ = true;
        if (done) done(ok);
    });
}

void LocalGameServicesClient::reportProgress(const std::string& id, double percent, Done done) {
    thread_.post([this, id, percent, done = std::move(done)] {
        // The finite check matters because NaN would pass through clamp. With 40 stored, a report
        // of 25 keeps 40 and one of 130 gives 100.
        bool ok = signedIn_ && !id.empty() && std::isfinite(percent);
        if (ok) {
            std::lock_guard lock(mutex_);
            Achievement& a = achievements_[id];
            // An unlocked achievement stays unlocked.
            a.percent = std::max(a.percent, std::clamp(percent, 0.0, 100.0));
            writeStore();
        }
        // Called after the lock is released, so the handler may use view(). True means the account
        // in memory took the report, not that the file has been written.
        if (done) done(ok);
    });
}

void LocalGameServicesClient::incrementAchievement(const std::string& id, int steps, Done done) {
    thread_.post([this, id, steps, done = std::move(done)] {
        bool ok = signedIn_ && !id.empty() && steps > 0;
        if (ok) {
            std::lock_guard lock(mutex_);
            Achievement& a = achievements_[id];
            // Compares before adding, so the sum cannot overflow: with 2147483640 stored, 10 more
            // steps give 2147483647. The check for positive steps above keeps the subtraction
            // itself in range.
            a.steps = a.steps > INT32_MAX - steps ? INT32_MAX : a.steps + steps;
            writeStore();
        }
        if (done) done(ok);
    });
}

void LocalGameServicesClient::reportScore(const std::string& id, int64_t score, Done done) {
    thread_.post([this, id, score, done = std::move(done)] {
        bool ok = signedIn_ && !id.empty();
        if (ok) {
            std::lock_guard lock(mutex_);
            // The first score is stored as it is, even a negative one; taking the maximum with a
            // default entry would turn -5 into 0.
            auto [it, added] = leaderboards_.emplace(id, score);
            if (!added) it->second = std::max(it->second, score);
            writeStore();
        }
        if (done) done(ok);
    });
}

void LocalGameServicesClient::showAchievementsUI() {
    std::lock_guard lock(mutex_);
    screen_ = Screen::Achievements;
}

void LocalGameServicesClient::showLeaderboardUI() {
    std::lock_guard lock(mutex_);
    screen_ = Screen::Leaderboard;
}

void LocalGameServicesClient::closeScreen() {
    std::lock_guard lock(mutex_);
    screen_ = Screen::None;
}

LocalGameServicesClient::View LocalGameServicesClient::view() const {
    std::lock_guard lock(mutex_);
    return View{screen_, achievements_, leaderboards_};
}

// Names become part of a path, so dots and separators are refused and a name cannot lead out of
// the saved games folder.
bool LocalGameServicesClient::validName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 may be.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

std::string LocalGameServicesClient::savedGamePath(const std::string& name) const {
    return std::string(savedGamesFolder) + "/" + name + ".bin";
}

// The data source and the conflict policy are ignored, as there is a single local copy. The handle
// carries the name and the open flag; the bytes come from readSavedGame().
void LocalGameServicesClient::openSavedGame(const std::string& name, DataSource, ConflictPolicy,
                                            Opened done) {
    thread_.post([this, name, done = std::move(done)] {
        // Judged when the work runs, not when it was requested: an open posted half a second after
        // authenticate() is answered with AuthenticationError, because the sign-in takes a full
        // second.
        if (!signedIn_) return done(Status::AuthenticationError, nullptr);
        if (!validName(name)) return done(Status::BadInputError, nullptr);
        // Opening a saved game that does not exist creates it, empty.
        if (keep_) {
            std::lock_guard lock(mutex_);
            if (!files_.readableFile(savedGamePath(name))) {
                if (!files_.createDirectories(savedGamesFolder) ||
                    !files_.writeAtomic(savedGamePath(name), ""))
                    return done(Status::InternalError, nullptr);
            }
        }
        auto game = std::make_shared<SavedGame>();
        game->name = name;
        game->isOpen = true;
        done(Status::Success, game);
    });
}

void LocalGameServicesClient::readSavedGame(std::shared_ptr<SavedGame> game, Read done) {
    thread_.post([this, game = std::move(game), done = std::move(done)] {
        if (!signedIn_) return done(Status::AuthenticationError, {});
        if (!game || !game->isOpen || !validName(game->name)) return done(Status::BadInputError, {});
        // Keeps a failed read apart from an empty save: no value answers InternalError, while an
        // empty string answers Success with zero bytes, which is also the answer when nothing is
        // kept.
        std::optional<std::string> data;
        if (keep_) {
            std::lock_guard lock(mutex_);
            data = files_.readAll(savedGamePath(game->name), maxSavedGameBytes);
        } else {
            data = std::string();
        }
        if (!data) return done(Status::InternalError, {});
        done(Status::Success, std::vector<uint8_t>(data->begin(), data->end()));
    });
}

// Replaces a saved game in a fixed order: keep a foreign old copy aside, make sure of the folder,
// write the file, record its digest, then queue the account. A failure on the way leaves the
// handle open, so the caller may commit again with it.
void LocalGameServicesClient::commitSavedGame(std::shared_ptr<SavedGame> game, std::vector<uint8_t> bytes,
                                              MetadataUpdate update, Opened done) {
    thread_.post([this, game = std::move(game), bytes = std::move(bytes), update, done = std::move(done)] {
        if (!signedIn_) return done(Status::AuthenticationError, nullptr);
        if (!game || !game->isOpen || !validName(game->name) || bytes.size() > maxSavedGameBytes)
            return done(Status::BadInputError, nullptr);
        if (keep_) {
            std::lock_guard lock(mutex_);
            const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            if (!keepUnknownSavedGame(game->name, data) || !files_.createDirectories(savedGamesFolder) ||
                !files_.writeAtomic(savedGamePath(game->name), data))
                return done(Status::InternalError, nullptr);
            // Recorded only once the file is written. Done earlier, a failed write would leave the
            // old copy on disk with the new digest, and the next commit would take it for a
            // foreign file.
            savedGames_[game->name] = writtenOf(data);
            writeStore();
        }
        if (update.hasDescription) game->description = update.description;
        // Committing closes the saved game, as the service's own does.
        game->isOpen = false;
        done(Status::Success, game);
    });
}

LocalGameServicesClient::Written LocalGameServicesClient::writtenOf(std::string_view data) {
    // FNV-1a: enough to tell a damaged or foreign file from the one written.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : data)
        h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits for 64 bits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return Written{data.size(), hex};
}

// The checks form one chain in which the first failure sets `why`; passing them all, including
// readStore(), leaves it empty and the account loaded. A missing file is no failure and simply
// means a new account.
void LocalGameServicesClient::loadStore() {
    if (!keep_ || !files_.exists(storeFile)) return;
    std::string why;
    std::optional<std::string> text;
    if (!files_.isRegularFile(storeFile))
        why = "is not a regular file";
    else if (auto size = files_.size(storeFile); size && *size > maxStoreBytes)
        why = "is larger than " + std::to_string(maxStoreBytes) + " bytes";
    else if (text = files_.readAll(storeFile, maxStoreBytes); !text)
        why = "cannot be read (" + files_.lastError() + ")";
    else if (!readStore(*text))
        why = "is not a readable account (cut short, damaged or of the wrong shape)";
    if (why.empty()) return;

    // The player's unlocks and scores are in there: it is kept, and a fresh account starts (a store that
    // failed to read left the maps as they were, empty).
    const std::string aside = files_.asideName(storeFile, "corrupt");
    if (files_.rename(storeFile, aside)) {
        Log::warning("game services: " + where(storeFile) + " " + why + "; kept it as " + where(aside) +
                     " and started a fresh account");
        return;
    }
    Log::error("game services: " + where(storeFile) + " " + why + " and could not be moved aside (" +
               files_.lastError() + "); it is left untouched and this run will not write over it");
    // Makes writeStore() return early from here on; reports still count in memory and saved games
    // can still be committed.
    storeBlocked_ = true;
}

bool LocalGameServicesClient::readStore(const std::string& text) {
    using nlohmann::json;
    // Parsing without exceptions yields a discarded value for broken text, which the object check
    // then refuses.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    auto section = [&j](const char* name) -> const json* {
        auto it = j.find(name);
        return it == j.end() ? nullptr : &*it;
    };
    // Everything is gathered in local maps and moved into the members at the very end, so a bad
    // entry halfway leaves the account untouched. A missing section, percent or step count is
    // accepted and keeps its default.
    std::map<std::string, Achievement> achievements;
    std::map<std::string, int64_t> leaderboards;
    std::map<std::string, Written> savedGames;
    if (const json* a = section("achievements")) {
        if (!a->is_object()) return false;
        for (auto& [id, v] : a->items()) {
            if (!v.is_object()) return false;
            Achievement entry;
            if (auto p = v.find("percent"); p != v.end()) {
                if (!p->is_number() || !std::isfinite(p->get<double>())) return false;
                entry.percent = std::clamp(p->get<double>(), 0.0, 100.0);
            }
            if (auto st = v.find("steps"); st != v.end()) {
                if (!st->is_number_integer()) return false;
                // Large unsigned values are capped before any signed conversion, which could make
                // them negative and clamp them to 0. So 5000000000 becomes 2147483647 and -3
                // becomes 0.
                entry.steps = st->is_number_unsigned()
                                  ? static_cast<int>(std::min<uint64_t>(st->get<uint64_t>(), INT32_MAX))
                                  : static_cast<int>(std::clamp<int64_t>(st->get<int64_t>(), 0, INT32_MAX));
            }
            achievements[id] = entry;
        }
    }
    if (const json* l = section("leaderboards")) {
        if (!l->is_object()) return false;
        for (auto& [id, v] : l->items()) {
            // A score beyond the signed range is refused, because converting it would turn a huge
            // score negative.
            if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX))
                return false;
            leaderboards[id] = v.get<int64_t>();
        }
    }
    if (const json* g = section("savedGames")) {
        if (!g->is_object()) return false;
        for (auto& [name, v] : g->items()) {
            if (!v.is_object()) return false;
            auto bytes = v.find("bytes");
            auto digest = v.find("digest");
            if (bytes == v.end() || !bytes->is_number_unsigned() || digest == v.end() || !digest->is_string())
                return false;
            savedGames[name] = Written{bytes->get<uint64_t>(), digest->get<std::string>()};
        }
    }
    achievements_ = std::move(achievements);
    leaderboards_ = std::move(leaderboards);
    savedGames_ = std::move(savedGames);
    return true;
}

bool LocalGameServicesClient::keepUnknownSavedGame(const std::string& name, std::string_view data) {
    const std::string path = savedGamePath(name);
    if (!files_.exists(path)) return true;
    // Stays without a value when the path is not a regular file or cannot be read within the size
    // limit. Such a file cannot be compared, so it goes straight to being kept aside.
    const std::optional<std::string> old =
        files_.isRegularFile(path) ? files_.readAll(path, maxSavedGameBytes) : std::nullopt;
    if (old) {
        // An empty file is what openSavedGame() creates, without recording a digest, so the first
        // commit after an open passes here.
        if (old->empty() || *old == data) return true;
        auto known = savedGames_.find(name);
        if (known != savedGames_.end() && known->second == writtenOf(*old)) return true;
    }
    const std::string aside = files_.asideName(path, "corrupt");
    // A link is tried first; the fallback writes a copy and is possible only if the old content
    // could be read.
    if (files_.link(path, aside) || (old && files_.writeAtomic(aside, *old))) {
        Log::warning("game services: " + where(path) +
                     " is not the copy this account last wrote there; kept it as " + where(aside));
        return true;
    }
    Log::error("game services: " + where(path) +
               " is not the copy this account last wrote there and could not be kept aside (" +
               files_.lastError() + "); the new copy is not written over it");
    return false;
}

// The caller holds `mutex_`, as the maps are read here. Each text is the complete account, so a
// newer one makes an older one still waiting redundant.
void LocalGameServicesClient::writeStore() {
    if (!keep_ || storeBlocked_) return;
    nlohmann::json j;
    // Created even when there are no entries, so the section is written as an empty object;
    // readStore() would refuse a null here.
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : achievements_)
        j["achievements"][id] = {{"percent", a.percent}, {"steps", a.steps}};
    j["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, score] : leaderboards_)
        j["leaderboards"][id] = score;
    if (!savedGames_.empty()) {
        j["savedGames"] = nlohmann::json::object();
        for (const auto& [name, w] : savedGames_)
            j["savedGames"][name] = {{"bytes", w.bytes}, {"digest", w.digest}};
    }
    writer_.submit(storeFile, j.dump(2));
}

// Works only from the text it is given and takes no `mutex_`, so a slow disk does not hold up
// reports through that lock. A failure goes to `failures_`, since `done` does not wait for the
// write.
void LocalGameServicesClient::storeText(const std::string& file, const std::string& text) {
    if (files_.writeAtomic(file, text))
        failures_.succeeded(file);
    else
        failures_.failed(file,
                         "game services: could not write " + where(file) + " (" + files_.lastError() + ")");
}

} // namespace platform
