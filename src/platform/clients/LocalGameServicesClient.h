#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/clients/ClientScreens.h"
#include "platform/clients/ClientThread.h"
#include "platform/clients/GameServicesClient.h"

namespace platform {

// The game-services account of this machine: one local player, signed in after a short delay unless
// told to fail. Achievements and leaderboard scores are kept in "gameservices.json" and each saved game
// in "savedgames/<name>.bin" of the data folder, every file written whole or not at all and flushed to
// disk. A report updates the account at once and leaves its file to a writer thread, so the game thread,
// which waits for the reports at every kill, never waits for the disk. The service's screens are shown by
// the game's overlay from view().
// Nothing the player had is lost to a damaged file: an account file that cannot be read is kept aside as
// "gameservices.json.corrupt-<time>" before a fresh account starts, and a saved game that is not the copy
// the account last wrote there (its size and digest are kept in the account file) is kept aside as
// "<name>.bin.corrupt-<time>" before a commit replaces it.
class LocalGameServicesClient : public GameServicesClient, public AccountScreen {
  public:
    static constexpr double signInDelay = 1.0;
    static constexpr const char* storeFile = "gameservices.json";
    static constexpr const char* savedGamesFolder = "savedgames";
    static constexpr size_t maxSavedGameBytes = 8u << 20;
    static constexpr size_t maxStoreBytes = 4u << 20;
    // Stored setting: 1 makes every sign-in fail.
    static constexpr const char* signInFailsSetting = "LocalAccountSignInFails";

    // `dataDir` empty: nothing is kept. `signInFails`: every sign-in is refused.
    LocalGameServicesClient(std::string dataDir, bool signInFails);
    // Writes what is waiting for the disk before it ends.
    ~LocalGameServicesClient() override;

    void initialize(bool debugLog) override;
    void authenticate(Done done) override;
    bool isAuthenticated() const override { return signedIn_; }
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void incrementAchievement(const std::string& achievementId, int steps, Done done) override;
    void reportScore(const std::string& leaderboardId, int64_t score, Done done) override;
    void showAchievementsUI() override;
    void showLeaderboardUI() override;
    void openSavedGame(const std::string& name, DataSource source, ConflictPolicy policy,
                       Opened done) override;
    void readSavedGame(std::shared_ptr<SavedGame> game, Read done) override;
    void commitSavedGame(std::shared_ptr<SavedGame> game, std::vector<uint8_t> bytes, MetadataUpdate update,
                         Opened done) override;
    void poll(double now) override { thread_.pump(now); }

    View view() const override;
    void closeScreen() override;
    // Waits until the achievements file holds every report made so far.
    void flush() { writer_.flush(); }
    // A name that may become a file name: letters, digits, '_' and '-', 1 to 64 of them.
    static bool validName(const std::string& name);

  private:
    // What the account last wrote to a saved game's file.
    struct Written {
        uint64_t bytes = 0;
        std::string digest;
        bool operator==(const Written&) const = default;
    };
    static Written writtenOf(std::string_view data);

    // Construction.
    void loadStore();
    // False (and nothing taken) when the text is not an account file.
    bool readStore(const std::string& text);
    // Client thread, under the lock.
    void writeStore();
    // Keeps the saved game's file aside unless it is the copy last written, empty, or `data` itself;
    // false when it needs keeping and could not be kept.
    bool keepUnknownSavedGame(const std::string& name, std::string_view data);
    // Writer thread.
    void storeText(const std::string& file, const std::string& text);
    std::string savedGamePath(const std::string& name) const;
    std::string where(const std::string& file) const { return files_.dataPath() + "/" + file; }

    FileStore files_;
    const bool keep_;
    const bool signInFails_;
    std::atomic<bool> signedIn_{false};
    mutable std::mutex mutex_;
    Screen screen_ = Screen::None;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, int64_t> leaderboards_;
    std::map<std::string, Written> savedGames_;
    // The account file could not be read nor moved aside: this run never writes over it.
    bool storeBlocked_ = false;
    FailureLog failures_{"game services"};
    BackgroundWriter writer_{
        [this](const std::string& file, const std::string& text) { storeText(file, text); }};
    // Stops before the writer, which then writes the last text the reports handed over.
    ClientThread thread_;
};

} // namespace platform
