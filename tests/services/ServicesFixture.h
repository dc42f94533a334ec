#pragma once
#include <cmath>
#include <string>

#include "battle/BattleFixture.h"
#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/HookScope.h"
#include "platform/clients/LocalAdClient.h"
#include "platform/clients/LocalGameServicesClient.h"
#include "services/ServicesManager.h"

// The real game scene with the game's own services manager on the clients of this machine: the
// recorders of the other fixtures are taken out before the boot, so the manager installs itself.
class ServicesFixture : public BattleFixture {
  protected:
    HookScope<AdsHooks> realAds{nullptr};
    HookScope<GameServicesHooks> realGames{nullptr};
    HookScope<AnalyticsHooks> realAnalytics{nullptr};

    ServicesManager* manager() const { return ServicesManager::sharedServicesManager.get(); }
    // The clients of this machine that the harness handed to the game.
    platform::LocalAdClient* ads() const {
        return dynamic_cast<platform::LocalAdClient*>(manager()->adClient());
    }
    platform::LocalGameServicesClient* account() const {
        return dynamic_cast<platform::LocalGameServicesClient*>(manager()->gamesClient());
    }

    // A record at stage 20 with the tutorial done, and a rewarded ad loaded.
    void bootWithAd(const std::function<void(PlayerDatabase&)>& edit = {}) {
        g.reset(); // one run at a time: the manager of a run still alive would stay the shared one
        boot([&](PlayerDatabase& r) {
            r.playerCurrentStage = 20;
            r.achievementHighestStage = 20;
            if (edit) edit(r);
        });
        ASSERT_NE(manager(), nullptr);
        ASSERT_TRUE(runUntil([&] { return ads()->view().playing || manager()->isRewardAdsAvailable(); }, 5))
            << "a rewarded ad loads within seconds";
    }

    // Plays the ad that was asked for to its end (or `closeAfter` seconds, then the player closes it).
    void watch(double closeAfter = -1) {
        ASSERT_TRUE(ads()->view().playing) << "the placeholder video plays";
        if (closeAfter >= 0) {
            g->runSeconds(closeAfter);
            ASSERT_TRUE(g->tap("ButtonCloseAd"));
        }
        ASSERT_TRUE(runUntil([&] { return !ads()->view().playing; }, 10));
        g->step(3);
    }

    static double real(const double_vintrel& v) { return v._Value * std::pow(10.0, v._ZeroCount); }
    int watchedVideos() const { return pdb->GetIntSaveObject("WatchVideo"); }
};
