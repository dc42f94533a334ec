#pragma once
#include <cstdint>
#include <string>

// The game-services account and the text lookup as the game rules see them. The services manager
// installs an implementation in `shared`; until one exists, reports are dropped and lookups go
// straight to the language manager (which answers "" before it exists).
class ServiceHooks {
  public:
    static ServiceHooks* shared;

    virtual ~ServiceHooks() = default;
    // `whatID` is the identifier's configuration name, such as "achievement_the_explorer".
    virtual void achievementUnlock(const std::string& whatID) = 0;
    virtual void leaderboardSubmit(const std::string& whatID, int32_t stage) = 0;
    virtual std::string GetStringUI(const std::string& whatIndex) = 0;

    // The calls the rules make; safe with nothing installed.
    static void unlock(const std::string& whatID);
    static void submit(const std::string& whatID, int32_t stage);
    static std::string text(const std::string& whatIndex);
};
