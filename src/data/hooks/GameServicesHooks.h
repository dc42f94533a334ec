#pragma once
#include <cstdint>
#include <string>

class Engine;
class PlayerDatabase;

// The game-services account as the game sees it: sign-in, achievements, the leaderboard, the
// service's own screens and the cloud backup. The services manager installs itself in `shared`;
// until then every report is dropped, as a signed-out account drops it.
class GameServicesHooks {
  public:
    inline static GameServicesHooks* shared = nullptr;

    virtual ~GameServicesHooks() = default;
    // The game scene's controller links itself when it starts, then sign-in is started again.
    virtual void LinkServices(Engine& engine) { (void)engine; }
    virtual void AuthenticateGameServices() {}
    // `whatID` is the identifier's configuration name, such as "achievement_the_explorer".
    virtual void achievementUnlock(const std::string& whatID) { (void)whatID; }
    virtual void achievementIncrement(const std::string& whatID, int steps) { (void)whatID, (void)steps; }
    virtual void leaderboardSubmit(const std::string& whatID, int32_t stage) { (void)whatID, (void)stage; }
    virtual void ShowAchievementBoard() {}
    virtual void ShowLeaderboard() {}
    // The record sent to the cloud backup.
    virtual void SaveToCloud(PlayerDatabase& record) { (void)record; }

    // The calls the game makes; safe with nothing installed.
    static void unlock(const std::string& whatID) {
        if (shared) shared->achievementUnlock(whatID);
    }
    static void increment(const std::string& whatID, int steps = 1) {
        if (shared) shared->achievementIncrement(whatID, steps);
    }
    static void submit(const std::string& whatID, int32_t stage) {
        if (shared) shared->leaderboardSubmit(whatID, stage);
    }
};
