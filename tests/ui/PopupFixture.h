#pragma once
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "ui/PopupHooks.h"

// What the popups asked of the services and screens that are not built yet.
class RecordingPopupHooks : public PopupHooks {
  public:
    int bannersShown = 0;
    int bannersHidden = 0;
    std::string rewardAd;
    int leaderboards = 0;
    int achievementBoards = 0;
    int cloudSaves = 0;
    std::vector<std::string> analytics;

    void ShowBannerAds() override { ++bannersShown; }
    void HideBannerAds() override { ++bannersHidden; }
    void ShowRewardAds(const std::string& tag) override { rewardAd = tag; }
    void ShowLeaderboard() override { ++leaderboards; }
    void ShowAchievementBoard() override { ++achievementBoards; }
    void SaveToCloud(PlayerDatabase&) override { ++cloudSaves; }
    void analyticsEvent(const std::string& name) override { analytics.push_back(name); }
};

// The real game scene with its popups, booted from a record with a Dog medal and the tutorial done,
// past the start-up and the reopening of the saved tab.
class PopupFixture : public BattleFixture {
  protected:
    RecordingPopupHooks popupHooks;

    void SetUp() override {
        BattleFixture::SetUp();
        PopupHooks::shared = &popupHooks;
    }
    void TearDown() override {
        PopupHooks::shared = nullptr;
        BattleFixture::TearDown();
    }
    void bootPastStart(const std::function<void(PlayerDatabase&)>& edit = {}) {
        boot(edit);
        g->runSeconds(1.7);
    }
};
