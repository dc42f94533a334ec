#include "platform/clients/LocalGameServicesClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {

using Status = GameServicesClient::SavedGameStatus;

LocalGameServicesClient::LocalGameServicesClient(std::string dataDir, bool signInFails)
    : files_(dataDir), keep_(!dataDir.empty()), signInFails_(signInFails) {
    loadStore();
}

LocalGameServicesClient::~LocalGameServicesClient() = default;

void LocalGameServicesClient::initialize(bool) {}

void LocalGameServicesClient::authenticate(Done done) {
    thread_.at(thread_.now() + signInDelay, [this, done = std::move(done)] {
        const bool ok = !signInFails_;
        if (ok) signedIn_ = true;
        if (done) done(ok);
    });
}

void LocalGameServicesClient::reportProgress(const std::string& id, double percent, Done done) {
    thread_.post([this, id, percent, done = std::move(done)] {
        bool ok = signedIn_ && !id.empty() && std::isfinite(percent);
        if (ok) {
            std::lock_guard lock(mutex_);
            Achievement& a = achievements_[id];
            // An unlocked achievement stays unlocked.
            a.percent = std::max(a.percent, std::clamp(percent, 0.0, 100.0));
            writeStore();
        }
        if (done) done(ok);
    });
}

void LocalGameServicesClient::incrementAchievement(const std::string& id, int steps, Done done) {
    thread_.post([this, id, steps, done = std::move(done)] {
        bool ok = signedIn_ && !id.empty() && steps > 0;
        if (ok) {
            std::lock_guard lock(mutex_);
            Achievement& a = achievements_[id];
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

bool LocalGameServicesClient::validName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

std::string LocalGameServicesClient::savedGamePath(const std::string& name) const {
    return std::string(savedGamesFolder) + "/" + name + ".bin";
}

void LocalGameServicesClient::openSavedGame(const std::string& name, DataSource, ConflictPolicy,
                                            Opened done) {
    thread_.post([this, name, done = std::move(done)] {
        if (!signedIn_) return done(Status::AuthenticationError, nullptr);
        if (!validName(name)) return done(Status::BadInputError, nullptr);
        // Opening a saved game that does not exist creates it, empty.
        if (keep_) {
            std::lock_guard lock(mutex_);
            if (!files_.exists(savedGamePath(name))) {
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

void LocalGameServicesClient::commitSavedGame(std::shared_ptr<SavedGame> game, std::vector<uint8_t> bytes,
                                              MetadataUpdate update, Opened done) {
    thread_.post([this, game = std::move(game), bytes = std::move(bytes), update, done = std::move(done)] {
        if (!signedIn_) return done(Status::AuthenticationError, nullptr);
        if (!game || !game->isOpen || !validName(game->name) || bytes.size() > maxSavedGameBytes)
            return done(Status::BadInputError, nullptr);
        if (keep_) {
            std::lock_guard lock(mutex_);
            const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            if (!files_.createDirectories(savedGamesFolder) ||
                !files_.writeAtomic(savedGamePath(game->name), data))
                return done(Status::InternalError, nullptr);
        }
        if (update.hasDescription) game->description = update.description;
        // Committing closes the saved game, as the service's own does.
        game->isOpen = false;
        done(Status::Success, game);
    });
}

void LocalGameServicesClient::loadStore() {
    if (!keep_) return;
    std::optional<std::string> text = files_.readAll(storeFile, 4u << 20);
    if (!text) return;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return;
    if (auto a = j.find("achievements"); a != j.end() && a->is_object())
        for (auto& [id, v] : a->items()) {
            if (!v.is_object()) continue;
            Achievement entry;
            if (auto p = v.find("percent"); p != v.end() && p->is_number())
                entry.percent = std::clamp(p->get<double>(), 0.0, 100.0);
            if (auto s = v.find("steps"); s != v.end() && s->is_number_integer())
                entry.steps = static_cast<int>(std::clamp<int64_t>(s->get<int64_t>(), 0, INT32_MAX));
            achievements_[id] = entry;
        }
    if (auto l = j.find("leaderboards"); l != j.end() && l->is_object())
        for (auto& [id, v] : l->items())
            if (v.is_number_integer()) leaderboards_[id] = v.get<int64_t>();
}

void LocalGameServicesClient::writeStore() {
    if (!keep_) return;
    nlohmann::json j;
    j["achievements"] = nlohmann::json::object();
    for (const auto& [id, a] : achievements_)
        j["achievements"][id] = {{"percent", a.percent}, {"steps", a.steps}};
    j["leaderboards"] = nlohmann::json::object();
    for (const auto& [id, score] : leaderboards_)
        j["leaderboards"][id] = score;
    writer_.submit(storeFile, j.dump(2));
}

void LocalGameServicesClient::storeText(const std::string& file, const std::string& text) {
    if (!files_.writeAtomic(file, text))
        Log::error("game services: could not write " + files_.dataPath() + "/" + file + " (" +
                   files_.lastError() + ")");
}

} // namespace platform
