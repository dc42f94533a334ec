#pragma once
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/clients/AdClient.h"
#include "platform/clients/ClientScreens.h"
#include "platform/clients/ClientThread.h"

namespace platform {

// The ad network of this machine: no network, a placeholder instead of a video. It initialises after a
// short delay, loads an ad in a second or two, and plays a shown ad for a few seconds of the game's
// clock; the player may close it early (no reward then). What plays and whether the banner shows are
// read by the game's overlay from view().
class LocalAdClient : public AdClient, public AdScreen {
  public:
    static constexpr double initDelay = 0.5;
    static constexpr double loadDelay = 1.5;
    static constexpr double videoSeconds = 5.0;
    // Stored setting: 1 makes every load answer with no ad.
    static constexpr const char* noFillSetting = "LocalAdNetworkNoFill";

    // `noFill`: every load fails, as a network without ads to give would answer.
    explicit LocalAdClient(bool noFill = false);
    ~LocalAdClient() override;

    void initialize(std::function<void()> done) override;
    std::shared_ptr<Ad> createRewardedAd(const std::string& unitId, RewardedAdEvents events) override;
    std::shared_ptr<Ad> createInterstitial(const std::string& unitId, InterstitialEvents events) override;
    std::shared_ptr<Banner> createBanner(const std::string& unitId) override;
    void poll(double now) override;

    View view() const override;
    void closeVideo() override;

  private:
    class LocalAd;
    class LocalBanner;
    friend class LocalAd;
    friend class LocalBanner;

    struct Playing {
        std::shared_ptr<LocalAd> ad;
        double endsAt = 0;
    };
    void play(const std::shared_ptr<LocalAd>& ad);
    void finish(bool completed);

    bool noFill_;
    double now_ = 0;
    mutable std::mutex mutex_;
    Playing playing_;
    bool bannerShown_ = false;
    std::shared_ptr<LocalBanner> banner_;
    // Last, so it stops before the ads its work refers to go.
    ClientThread thread_;
};

} // namespace platform
