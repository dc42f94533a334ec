#pragma once
#include <string>

class PrefabMedalSquad;

// The ad service as the screens see it: a rewarded ad under a reward tag and the banner beside some
// popups. The services manager installs itself in `shared`; with nothing installed no ad is ready and
// every call is skipped.
class AdsHooks {
  public:
    inline static AdsHooks* shared = nullptr;

    virtual ~AdsHooks() = default;
    virtual bool isRewardAdsAvailable() { return false; }
    virtual void ShowRewardAds(const std::string& tag) { (void)tag; }
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    // The saved-team row that the "Unlock Medal Team" reward unlocks (`unlockThis`).
    virtual void setActivePrefabMedalSquad(PrefabMedalSquad* row) { (void)row; }

    // The calls the screens make; safe with nothing installed.
    static bool available() { return shared && shared->isRewardAdsAvailable(); }
    static void show(const std::string& tag) {
        if (shared) shared->ShowRewardAds(tag);
    }
    static void rememberMedalSquad(PrefabMedalSquad* row) {
        if (shared) shared->setActivePrefabMedalSquad(row);
    }
    static void banner(bool shown) {
        if (!shared) return;
        if (shown)
            shared->ShowBannerAds();
        else
            shared->HideBannerAds();
    }
};
