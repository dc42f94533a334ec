#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A game-services account client: sign-in, achievements, leaderboards, the service's own screens and
// saved games. Callbacks run on the client's own thread; the operations are called from the game thread.
class GameServicesClient {
  public:
    enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
    enum class ConflictPolicy { UseLongestPlaytime, UseMostRecentlySaved };

    // An open saved game.
    struct SavedGame {
        std::string name;
        std::string description;
        bool isOpen = false;
    };
    // What a commit changes of a saved game's metadata; empty fields change nothing.
    struct MetadataUpdate {
        std::string description;
        bool hasDescription = false;
        int64_t playedTimeMillis = -1;
    };

    using Done = std::function<void(bool success)>;
    using Opened = std::function<void(SavedGameStatus, std::shared_ptr<SavedGame>)>;
    using Read = std::function<void(SavedGameStatus, std::vector<uint8_t>)>;

    virtual ~GameServicesClient() = default;
    virtual void initialize(bool debugLog) = 0;
    virtual void authenticate(Done done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void incrementAchievement(const std::string& achievementId, int steps, Done done) = 0;
    virtual void reportScore(const std::string& leaderboardId, int64_t score, Done done) = 0;
    virtual void showAchievementsUI() = 0;
    virtual void showLeaderboardUI() = 0;

    virtual void openSavedGame(const std::string& name, DataSource source, ConflictPolicy policy,
                               Opened done) = 0;
    virtual void readSavedGame(std::shared_ptr<SavedGame> game, Read done) = 0;
    virtual void commitSavedGame(std::shared_ptr<SavedGame> game, std::vector<uint8_t> bytes,
                                 MetadataUpdate update, Opened done) = 0;

    // The game thread's frame, with its unscaled time in seconds.
    virtual void poll(double now) = 0;

    static const char* statusName(SavedGameStatus status);
};

} // namespace platform
