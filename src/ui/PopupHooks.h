#pragma once
#include <string>

class PlayerDatabase;

// What the popups call that lives in screens and services not built yet: the banner ad and rewarded
// ads of the services manager, the game-services screens and cloud slot, analytics, and the
// diamond-shop row whose notice is open. Whoever provides them installs an implementation in `shared`;
// until then every call is skipped, as a missing object would be.
class PopupHooks {
  public:
    static PopupHooks* shared;

    virtual ~PopupHooks() = default;

    // Services manager: the banner beside some popups and a rewarded ad under a reward tag.
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    virtual void ShowRewardAds(const std::string& tag) { (void)tag; }

    // Game services: their own leaderboard and achievement screens; the record sent to the cloud slot.
    virtual void ShowLeaderboard() {}
    virtual void ShowAchievementBoard() {}
    virtual void SaveToCloud(PlayerDatabase& record) { (void)record; }
    // Analytics: a custom event by name.
    virtual void analyticsEvent(const std::string& name) { (void)name; }

    // Redraws the diamond-shop row being bought (the controller's `TempPrefabShop`).
    virtual void RefreshTempPrefabShop() {}
};
