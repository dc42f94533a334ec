#pragma once
#include <string>

#include "data/AdsHooks.h"
#include "data/AnalyticsHooks.h"
#include "data/GameServicesHooks.h"

class PlayerDatabase;

// What the popups call that lives in screens not built yet: the diamond-shop row whose notice is open.
// Whoever provides them installs an implementation in `shared`; until then every call is skipped, as a
// missing object would be.
class PopupHooks {
  public:
    static PopupHooks* shared;

    virtual ~PopupHooks() = default;

    // The services moved to their own seams (data/AdsHooks.h, data/GameServicesHooks.h,
    // data/AnalyticsHooks.h); these forward to them so callers written against this class still work.
    static void ShowBannerAds() { AdsHooks::banner(true); }
    static void HideBannerAds() { AdsHooks::banner(false); }
    static void ShowRewardAds(const std::string& tag) { AdsHooks::show(tag); }
    static void ShowLeaderboard() {
        if (GameServicesHooks* s = GameServicesHooks::shared) s->ShowLeaderboard();
    }
    static void ShowAchievementBoard() {
        if (GameServicesHooks* s = GameServicesHooks::shared) s->ShowAchievementBoard();
    }
    static void SaveToCloud(PlayerDatabase& record) {
        if (GameServicesHooks* s = GameServicesHooks::shared) s->SaveToCloud(record);
    }
    static void analyticsEvent(const std::string& name) { AnalyticsHooks::event(name); }

    // Redraws the diamond-shop row being bought (the controller's `TempPrefabShop`).
    virtual void RefreshTempPrefabShop() {}
};
