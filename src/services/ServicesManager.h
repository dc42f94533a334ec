#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/AdsHooks.h"
#include "data/AnalyticsHooks.h"
#include "data/GameServicesHooks.h"
#include "data/HookScope.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Engine;
class _AdsManager;
namespace platform {
class LocalAdClient;
class LocalGameServicesClient;
class LocalEventFile;
} // namespace platform

// The facade every screen asks for ads, game services and events. One instance, on the root, that
// survives scene loads. The clients' callbacks arrive on their threads and are posted here; the
// per-frame step runs them on the game thread, then pays an earned reward.
class ServicesManager : public platform::Component,
                        public AdsHooks,
                        public GameServicesHooks,
                        public AnalyticsHooks {
  public:
    // Stored setting: 1 makes the local account refuse every sign-in.
    static constexpr const char* signInFailsSetting = "LocalAccountSignInFails";
    // Stored setting: 1 makes the local ad network answer every load with no ad.
    static constexpr const char* noAdsSetting = "LocalAdNetworkNoFill";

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

    // The clients of this machine, for the overlays that show their ads and screens.
    platform::LocalAdClient* adClient() const { return adClient_.get(); }
    platform::LocalGameServicesClient* gamesClient() const { return gamesClient_.get(); }

  private:
    void runPosted();

    std::unique_ptr<platform::LocalEventFile> events_;
    std::unique_ptr<platform::LocalAdClient> adClient_;
    std::unique_ptr<platform::LocalGameServicesClient> gamesClient_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Installed as the game's services unless a test installed its own first.
    std::optional<HookScope<AdsHooks>> installAds_;
    std::optional<HookScope<GameServicesHooks>> installGames_;
    std::optional<HookScope<AnalyticsHooks>> installAnalytics_;
};
