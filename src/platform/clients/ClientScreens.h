#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace platform {

// What a client without screens of its own (the ones of this machine) needs the game to draw for it: the
// game's overlay reads the state each frame and passes the player's close buttons back.
class AdScreen {
  public:
    struct View {
        bool playing = false;
        bool rewarded = false;  // a rewarded video (else an interstitial)
        double secondsLeft = 0; // of the video playing
        bool bannerShown = false;
    };

    virtual ~AdScreen() = default;
    virtual View view() const = 0;
    // The player closes the video before its end: closed without a reward.
    virtual void closeVideo() = 0;
};

class AccountScreen {
  public:
    struct Achievement {
        double percent = 0;
        int steps = 0;
    };
    enum class Screen { None, Achievements, Leaderboard };
    struct View {
        Screen screen = Screen::None;
        std::map<std::string, Achievement> achievements;
        std::map<std::string, int64_t> leaderboards; // the local player's best score per board
    };

    virtual ~AccountScreen() = default;
    virtual View view() const = 0;
    virtual void closeScreen() = 0;
};

} // namespace platform
