#pragma once
#include <cstdint>
#include <string>

#include "data/hooks/GameServicesHooks.h"

// The text lookup as the game rules see it. The language manager answers until a test installs its
// own words in `shared`.
class ServiceHooks {
  public:
    static ServiceHooks* shared;

    virtual ~ServiceHooks() = default;
    virtual std::string GetStringUI(const std::string& whatIndex) = 0;

    static std::string text(const std::string& whatIndex);
    // Achievement and leaderboard reports go to the game-services account.
    static void unlock(const std::string& whatID) { GameServicesHooks::unlock(whatID); }
    static void submit(const std::string& whatID, int32_t stage) { GameServicesHooks::submit(whatID, stage); }
};
