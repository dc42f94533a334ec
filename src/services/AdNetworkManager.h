#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/clients/AdClient.h"
#include "services/_AdsManager.h"

// The provider that drives the ad network client. The client's events arrive on its thread: there the
// ads are created and loaded again, and everything else is handed to the game thread through `post`.
class AdNetworkManager : public _AdsManager {
  public:
    static constexpr const char* rewardedUnitId = "tessarine-rewarded";
    static constexpr const char* bannerUnitId = "tessarine-banner";

    using Post = std::function<void(std::function<void()>)>;
    // `earned`: the earned-reward event, run on the client's thread.
    AdNetworkManager(platform::AdClient& client, Post post, std::function<void()> earned);

    std::string interstitialKey;

    void Ctr() override;
    bool isRewardAdsAvailable() override;
    bool ShowRewardAds() override;
    bool ShowInterstitialAds() override;
    bool ShowBannerAds() override;
    bool HideBannerAds() override;

  private:
    void CreateAndLoadRewardedAd();
    void CreateAndLoadInterstitialAd();
    void CreateAndLoadBannerAd();
    void log(std::string line);

    platform::AdClient& client_;
    Post post_;
    std::function<void()> earned_;
    // Replaced on the client's thread, read on the game thread: each is published whole.
    std::atomic<std::shared_ptr<platform::AdClient::Ad>> rewardedAd;
    std::atomic<std::shared_ptr<platform::AdClient::Ad>> interstitial;
    std::atomic<std::shared_ptr<platform::AdClient::Banner>> bannerView;
    std::atomic<bool> bannerActive{false};
};
