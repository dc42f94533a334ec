#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/HookScope.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/clients/ServiceClients.h"

class Engine;
class _AdsManager;

// The facade every screen asks for ads, game services and events. One instance, on the root, that
// survives scene loads. It takes the outside clients the program made for it when it starts. The
// clients' callbacks arrive on their threads and are posted here; the per-frame step runs them on the
// game thread, then pays an earned reward.
class ServicesManager : public platform::Component,
                        public AdsHooks,
                        public GameServicesHooks,
                        public AnalyticsHooks {
  public:
    platform::Ref<Engine> engine;
    // The saved-team row waiting for the "Unlock Medal Team" reward.
    platform::Ref<PrefabMedalSquad> activePrefabMedalSquad;
    static platform::Ref<ServicesManager> sharedServicesManager;
    std::string activeRewardAds;

  private:
    bool testingAds = false;

  public:
    // Set by the ad client's thread when a reward is earned, consumed by the per-frame step.
    static std::atomic<bool> callbackCalled;

  private:
    std::vector<std::unique_ptr<_AdsManager>> ArrayAdsManager;

  public:
    ServicesManager();
    ~ServicesManager() override;

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDestroy() override;

    // Ads.
    void ShowRewardAds(const std::string& whatReward) override;
    bool isRewardAdsAvailable() override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    void setActivePrefabMedalSquad(PrefabMedalSquad* row) override;
    // Client thread: an earned reward.
    void funcAdsReward();
    void delayedFuncAdsReward();
    void BatchAddAdsManager();
    void AddAdsManager(std::unique_ptr<_AdsManager> what);

    // Game services.
    void LinkServices(Engine& engine) override;
    void AuthenticateGameServices() override;
    void LoginSocialPlatform();
    bool isPlayerHasLogin();
    void achievementUnlock(const std::string& whatID) override;
    void achievementIncrement(const std::string& whatID, int steps = 1) override;
    void leaderboardSubmit(const std::string& whatID, int32_t stage) override;
    void ShowAchievementBoard() override;
    void ShowLeaderboard() override;
    void SaveToCloud(PlayerDatabase& record) override;

    // Attribution and analytics.
    void attributionEvent(const std::string& name, const std::string& key, const std::string& value) override;
    void analyticsEvent(const std::string& name) override;

    // Any thread: runs `fn` on the game thread in the next per-frame step.
    void post(std::function<void()> fn);

    platform::AdClient* adClient() const { return clients_.ads.get(); }
    platform::GameServicesClient* gamesClient() const { return clients_.games.get(); }
    // What the overlay draws for clients that show no screens of their own; nullptr for the others.
    platform::AdScreen* adScreen() const { return clients_.adScreen.get(); }
    platform::AccountScreen* accountScreen() const { return clients_.accountScreen.get(); }

  private:
    void runPosted();
    void releaseClients();

    platform::ServiceClients clients_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Installed as the game's services unless a test installed its own first.
    std::optional<HookScope<AdsHooks>> installAds_;
    std::optional<HookScope<GameServicesHooks>> installGames_;
    std::optional<HookScope<AnalyticsHooks>> installAnalytics_;
};
