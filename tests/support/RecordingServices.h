#pragma once
#include <string>
#include <vector>

#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/HookScope.h"

// Stands in for the ad, game-services and analytics clients while it lives: records every request,
// answers whether an ad is ready from `adReady`, and puts back the services installed before it.
class RecordingServices : public AdsHooks, public GameServicesHooks, public AnalyticsHooks {
  public:
    bool adReady = false;
    std::vector<std::string> rewardAds; // the tags asked for, in order
    std::string rewardAd;               // the last of them
    int bannersShown = 0;
    int bannersHidden = 0;
    int leaderboards = 0;
    int achievementBoards = 0;
    int cloudSaves = 0;
    std::vector<std::string> analytics;
    std::vector<std::string> attributions; // "name key=value"
    std::vector<std::string> unlocks;
    std::vector<std::string> increments;

    // Forgets what was recorded; stays installed.
    void clear() {
        rewardAds.clear();
        rewardAd.clear();
        bannersShown = bannersHidden = leaderboards = achievementBoards = cloudSaves = 0;
        analytics.clear();
        attributions.clear();
        unlocks.clear();
        increments.clear();
    }

    bool isRewardAdsAvailable() override { return adReady; }
    void ShowRewardAds(const std::string& tag) override {
        rewardAds.push_back(tag);
        rewardAd = tag;
    }
    void ShowBannerAds() override { ++bannersShown; }
    void HideBannerAds() override { ++bannersHidden; }
    void achievementUnlock(const std::string& id) override { unlocks.push_back(id); }
    void achievementIncrement(const std::string& id, int) override { increments.push_back(id); }
    void ShowAchievementBoard() override { ++achievementBoards; }
    void ShowLeaderboard() override { ++leaderboards; }
    void SaveToCloud(PlayerDatabase&) override { ++cloudSaves; }
    void analyticsEvent(const std::string& name) override { analytics.push_back(name); }
    void attributionEvent(const std::string& name, const std::string& key,
                          const std::string& value) override {
        attributions.push_back(name + " " + key + "=" + value);
    }

  private:
    HookScope<AdsHooks> ads_{this};
    HookScope<GameServicesHooks> games_{this};
    HookScope<AnalyticsHooks> analytics_{this};
};
