#pragma once
#include <string>

#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/hooks/GameServicesHooks.h"

class PlayerDatabase;

// What the popups call of the services, forwarded to the services' own seams.
class PopupHooks {
  public:
    static PopupHooks* shared;

    virtual ~PopupHooks() = default;

    // The services moved to their own seams (data/hooks/AdsHooks.h, GameServicesHooks.h,
    // AnalyticsHooks.h); these forward to them so callers written against this class still work.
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
};
