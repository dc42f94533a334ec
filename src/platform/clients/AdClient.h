#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An ad network client. Every event handler runs on the client's own thread; the operations are called
// from the game thread.
class AdClient {
  public:
    using Message = std::function<void(const std::string&)>;

    struct RewardedAdEvents {
        std::function<void()> loaded;
        Message failedToLoad;
        std::function<void()> opening;
        Message failedToShow;
        std::function<void()> earnedReward;
        std::function<void()> closed;
    };
    struct InterstitialEvents {
        std::function<void()> loaded;
        Message failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void()> leavingApplication;
    };
    struct BannerEvents {
        Message loaded; // the event's text
        Message failedToLoad;
    };

    // An ad that is loaded once and shown once.
    class Ad {
      public:
        virtual ~Ad() = default;
        virtual void load() = 0;
        virtual bool isLoaded() const = 0;
        virtual void show() = 0;
    };
    class Banner {
      public:
        virtual ~Banner() = default;
        virtual void load(const std::vector<std::string>& testDevices) = 0;
        virtual void show() = 0;
        virtual void hide() = 0;
        // Handlers may be attached after the load was asked for.
        virtual void setEvents(BannerEvents events) = 0;
    };

    virtual ~AdClient() = default;
    virtual void initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<Ad> createRewardedAd(const std::string& unitId, RewardedAdEvents events) = 0;
    virtual std::shared_ptr<Ad> createInterstitial(const std::string& unitId, InterstitialEvents events) = 0;
    // An adaptive full-width banner at the top of the screen.
    virtual std::shared_ptr<Banner> createBanner(const std::string& unitId) = 0;
    // The game thread's frame, with its unscaled time in seconds: a client that needs the game's clock
    // or its frames (the one on this machine plays its ads in them) takes them here.
    virtual void poll(double now) = 0;
};

} // namespace platform
