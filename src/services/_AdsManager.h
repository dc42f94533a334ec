#pragma once
#include <string>

// An ad provider behind the services manager, asked in list order.
class _AdsManager {
  public:
    std::string name;

    virtual ~_AdsManager() = default;
    virtual void Ctr() = 0;
    // A rewarded ad is loaded.
    virtual bool isRewardAdsAvailable() = 0;
    // Each answers whether it showed (or hid) its ad.
    virtual bool ShowRewardAds() = 0;
    virtual bool ShowInterstitialAds() = 0;
    virtual bool ShowBannerAds() = 0;
    virtual bool HideBannerAds() = 0;
};
