/*
 * Connects the game to its ad, account, attribution and analytics clients, and pays out rewards
 * for watched ads. onCreate takes the clients from the runtime, installs the hooks, starts the
 * sign-in and adds the ad provider. Results from the clients do not change the game directly: they
 * are queued with post or raise callbackCalled, and onUpdate picks both up after polling. For ads,
 * ShowRewardAds records a tag, funcAdsReward raises the flag, and delayedFuncAdsReward pays
 * according to the tag and clears it. A missing client turns the calls that need it into no-ops.
 */
#include "services/ServicesManager.h"

#include <exception>

#include "battle/BossManager.h"
#include "battle/Engine.h"
#include "core/Misc.h"
#include "data/PlayerDatabase.h"
#include "events/HalloweenManager.h"
#include "events/PopupHalloween.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "services/AdNetworkManager.h"
#include "services/CloudSaveManager.h"
#include "ui/JobManager.h"
#include "ui/PopupDailyGift.h"
#include "ui/PopupGetDiamond.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupRewardList.h"
#include "ui/PrefabJob.h"
#include "ui/PrefabMedalSquad.h"

using platform::Log;

// The instance in charge. onCreate and onEnable fill it when it is empty, and onDestroy empties it
// only if it names the object being destroyed.
platform::Ref<ServicesManager> ServicesManager::sharedServicesManager;
// Raised by funcAdsReward and taken by onUpdate. It is static and so outlives an instance, which
// is why onCreate resets it.
std::atomic<bool> ServicesManager::callbackCalled{false};

namespace {

// The game's configured identifiers: the account knows each by the name the game uses.
const char* const kLeaderboard = "leaderboard_the_greatest_adventurer";

// Null when there is no root or the root has no record. Callers look it up at each use instead of
// keeping the pointer, since the record can be replaced.
PlayerDatabase* record() {
    BossManager* root = BossManager::sharedBossManager.get();
    return root ? root->playerDatabase.get() : nullptr;
}

} // namespace

ServicesManager::ServicesManager() = default;

// onDestroy may have released the clients already; doing it again finds only empty pointers.
ServicesManager::~ServicesManager() {
    releaseClients();
}

void ServicesManager::releaseClients() {
    // The clients' threads stop before the providers their work refers to go.
    clients_.accountScreen.reset();
    clients_.games.reset();
    clients_.adScreen.reset();
    clients_.ads.reset();
    // Drops whatever the ordered resets above did not name, attribution and analytics among them.
    clients_ = {};
}

// Sets up the first instance. The clients have to be fetched before the sign-in and the ad
// provider are started, because both do nothing when their client is missing.
void ServicesManager::onCreate() {
    // A duplicate lives on a duplicate root, which removes the object they share itself.
    if (sharedServicesManager && sharedServicesManager.get() != this) return;
    sharedServicesManager = platform::Ref<ServicesManager>(this);
    callbackCalled = false;
    CloudSaveManager::Instance().reset();
    // Without a runtime the clients stay empty, and the tests before each use keep the rest of the
    // class working.
    if (platform::Runtime* rt = platform::Runtime::current()) clients_ = rt->makeServiceClients();
    // Each hook is installed only where none is present, so one that is already in place stays in
    // force.
    if (!AdsHooks::shared) installAds_.emplace(this);
    if (!GameServicesHooks::shared) installGames_.emplace(this);
    if (!AnalyticsHooks::shared) installAnalytics_.emplace(this);
    AuthenticateGameServices();
    Log::info("Services Manager ctr");
    BatchAddAdsManager();
    gameObject()->setKeepAcrossLoads();
}

// Fills the shared reference if it is empty, without creating clients or hooks; that is left to
// onCreate.
void ServicesManager::onEnable() {
    if (!sharedServicesManager) sharedServicesManager = platform::Ref<ServicesManager>(this);
}

void ServicesManager::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the instance still in charge.
    if (sharedServicesManager.get() == this) sharedServicesManager = {};
    installAnalytics_.reset();
    installGames_.reset();
    installAds_.reset();
    releaseClients();
    ArrayAdsManager.clear();
}

// Hands work over to the next runPosted. The lock lets callbacks on other threads queue jobs while
// the game is updating.
void ServicesManager::post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void ServicesManager::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        // The queue is emptied in one swap and the jobs run with the lock released. A job may
        // therefore call post itself; what it adds waits for the next update.
        work.swap(posted_);
    }
    for (auto& fn : work)
        fn();
}

// Polling comes first, so jobs and rewards that the clients report during it are handled in the
// same update.
void ServicesManager::onUpdate() {
    const double now = platform::Time::unscaledTime();
    if (clients_.ads) clients_.ads->poll(now);
    if (clients_.games) clients_.games->poll(now);
    runPosted();
    // The exchange reads and clears the flag in one step, so a callback arriving at that moment is
    // not lost. Several callbacks between two updates lead to one payment.
    if (callbackCalled.exchange(false)) delayedFuncAdsReward();
}

// ---- Ads ----

void ServicesManager::BatchAddAdsManager() {
    Log::info("--- BatchAddAdsManager ----");
    // Repeated calls add nothing once a provider is listed.
    if (!ArrayAdsManager.empty() || !clients_.ads) return;
    // The provider gets two ways back into this object: post for work that must run during an
    // update, and funcAdsReward for a finished ad.
    AddAdsManager(std::make_unique<AdNetworkManager>(
        *clients_.ads, [this](std::function<void()> fn) { post(std::move(fn)); },
        [this] { funcAdsReward(); }));
}

void ServicesManager::AddAdsManager(std::unique_ptr<_AdsManager> what) {
    if (!what) return;
    // Ctr runs before the provider joins the list, so the loops over the list see only providers
    // on which it was called. The order of adding is the order in which they are asked.
    what->Ctr();
    ArrayAdsManager.push_back(std::move(what));
}

// Touches just the queue and the atomic flag. The reward itself changes game objects and waits for
// onUpdate.
void ServicesManager::funcAdsReward() {
    post([] { Log::info("funcAdsReward"); });
    callbackCalled = true;
}

// Starts an ad whose reward is chosen by whatReward. The tag is stored before any provider is
// asked, since the payment reads it back later and the callback carries no tag.
void ServicesManager::ShowRewardAds(const std::string& whatReward) {
    activeRewardAds = whatReward;
    // In the editor, unless testingAds is set, no ad is played and the reward is paid at the next
    // flag check in onUpdate.
    if (platform::App::isEditor() && !testingAds) {
        Log::info("ShowRewardAds immediately");
        funcAdsReward();
        return;
    }
    for (const auto& provider : ArrayAdsManager) {
        // The first provider that accepts ends the search, and its name goes into the attribution
        // event.
        if (provider->ShowRewardAds()) {
            attributionEvent("watch_rewarded_ads", "provider_names", provider->name);
            return;
        }
    }
    Log::info("ShowRewardAds not found any available Ads");
    analyticsEvent("No Reward Ads");
    // Nothing plays, so nothing may pay this tag later.
    activeRewardAds.clear();
}

// In the editor the answer is yes without asking the providers, which matches ShowRewardAds paying
// there without an ad.
bool ServicesManager::isRewardAdsAvailable() {
    if (platform::App::isEditor()) return true;
    Log::info("ArrayAdsManager = " + std::to_string(ArrayAdsManager.size()));
    for (const auto& provider : ArrayAdsManager)
        if (provider->isRewardAdsAvailable()) return true;
    Log::info("There's no reward ads Available");
    return false;
}

// Stops at the first provider that reports success, so at most one shows a banner per call.
void ServicesManager::ShowBannerAds() {
    for (const auto& provider : ArrayAdsManager)
        if (provider->ShowBannerAds()) return;
    Log::info("BannerAds not found any available Ads");
}

void ServicesManager::HideBannerAds() {
    for (const auto& provider : ArrayAdsManager)
        if (provider->HideBannerAds()) return;
    Log::info("BannerAds not found any available Ads");
}

// Pays the reward named by the stored tag, then refreshes the shop, counts the video and saves.
// Runs from onUpdate.
void ServicesManager::delayedFuncAdsReward() {
    callbackCalled = false;
    // Copied so that the tag stays the same through the payment, whatever happens to the member
    // meanwhile.
    const std::string tag = activeRewardAds;
    // The tag is cleared after each payment, so a second callback for the same ad ends here and
    // pays nothing.
    if (tag.empty()) return;
    PlayerDatabase* pdb = record();
    Engine* e = engine.get();
    // A restore during the ad may have replaced the record and the scene: each target is looked up now.
    auto skipped = [&tag](const char* what) { Log::warning("Reward " + tag + " skipped: no " + what); };
    if (!pdb) {
        skipped("record");
        activeRewardAds.clear();
        return;
    }

    if (tag == "ATKAds") {
        // With no usable time the stored start is left as it was. The attack is still recalculated
        // and the medals refreshed.
        if (auto now = Misc::UsableSeconds()) pdb->ads_double_attack = *now;
        pdb->CalculateNewAttack();
        if (e) e->RefreshAllMedalPrefab();
    } else if (tag == "GoldAds") {
        if (auto now = Misc::UsableSeconds()) pdb->ads_double_gold = *now;
    } else if (tag == "SkipSideJob") {
        JobManager* jobs = JobManager::sharedJobManager.get();
        PrefabJob* row = jobs ? jobs->tempRefreshJob.get() : nullptr;
        if (row) {
            row->funcRefreshJob();
            // The cooldown starts only if a row was there to refresh, so a skipped reward does not
            // cost the player a wait.
            if (auto now = Misc::UsableMinutes()) pdb->cooldownRefreshJobWatchAds = *now;
        } else {
            skipped("side-job row");
        }
    } else if (tag == "DoubleOfflineIncome") {
        // The popup does the doubling itself, so without it there is nothing to pay. The count and
        // the save below still happen.
        if (PopupOfflineIncome* popup = e ? e->popupOfflineIncome.get() : nullptr)
            popup->OfflineDouble();
        else
            skipped("offline income popup");
    } else if (tag == "Halloween Watch Videos") {
        // The items are granted before either popup is looked up. The popups only display them,
        // and a missing one does not affect the grant.
        HalloweenManager::addPumpkin(3);
        HalloweenManager::addCandy(3);
        HalloweenManager::addWitchHat(3);
        if (PopupHalloween* popup = e ? e->popupHalloween.get() : nullptr) popup->RefreshUI();
        if (PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get())
            list->ShowPopup("HALLOWEEN VIDEO REWARD",
                            {objectReward(3, "UI/halloween_pumpkin", "Pumpkin"),
                             objectReward(3, "UI/halloween_candy", "Candy"),
                             objectReward(3, "UI/halloween_witchHat", "Witch Hat")});
    } else if (tag == "DailyOffer") {
        if (PopupDailyGift* popup = PopupDailyGift::sharedPopupDailyGift.get())
            popup->DoneWatchVideo();
        else
            skipped("daily offer popup");
    } else if (tag == "Unlock Medal Team") {
        if (PrefabMedalSquad* row = activePrefabMedalSquad.get())
            row->unlockThis();
        else
            skipped("saved-team row");
        // Forgotten whether or not the row was found, so a later ad cannot unlock a row chosen for
        // this one.
        activePrefabMedalSquad = {};
    } else {
        // Any tag not matched above lands here and gives 20 diamonds. A misspelt or new tag
        // without its own branch would pay the same.
        if (e)
            e->AddDiamond(20);
        else
            skipped("controller");
        if (PopupGetDiamond* popup = e ? e->popupGetDiamond.get() : nullptr)
            popup->ShowPopup("DiamondWatchReward", 20);
        if (auto now = Misc::UsableSeconds()) pdb->shopCooldownWatchVideo = *now;
    }

    if (e) e->RefreshTabShop();
    // The common end of all tags. The count is added before SaveGame so that it is part of that
    // save, together with the reward.
    pdb->AddSaveObject("WatchVideo", 1);
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
    activeRewardAds.clear();
}

// ---- Game services ----

void ServicesManager::setActivePrefabMedalSquad(PrefabMedalSquad* row) {
    // Remembers which row an "Unlock Medal Team" ad is for. It has to be set before the ad
    // finishes, and is tested again at payment because the row may be gone by then.
    activePrefabMedalSquad = platform::Ref<PrefabMedalSquad>(row);
}

void ServicesManager::LinkServices(Engine& what) {
    // Until this is called there is no engine, and the parts of a reward that need one are passed
    // over.
    engine = platform::Ref<Engine>(&what);
}

void ServicesManager::AuthenticateGameServices() {
    Log::info("AuthenticateGameServices");
    // Initialization comes before the sign-in request that LoginSocialPlatform makes on the same
    // client.
    if (clients_.games) clients_.games->initialize(true);
    Log::info("AuthenticateGameServices ended");
    LoginSocialPlatform();
}

void ServicesManager::LoginSocialPlatform() {
    Log::info("Login Game Services Start");
    if (!clients_.games) return;
    clients_.games->authenticate([this](bool success) {
        // The result is queued, so the settings and the restore below are handled in runPosted
        // rather than inside the client's callback.
        post([this, success] {
            if (!success) {
                Log::info("Login GAGAL Game Services");
                return;
            }
            Log::info("Success Login Game Services");
            platform::Settings::setInt("HasLogin", 1);
            // Looked up when the job runs, since the root may have changed or gone since the
            // request was made.
            BossManager* root = BossManager::sharedBossManager.get();
            if (root && root->isNewGame) {
                // Cleared before loading, so one new game tries the restore once. A later sign-in,
                // for example from ShowLeaderboard, does not load over the game in progress.
                root->isNewGame = false;
                Log::info("---- load from cloud -----");
                // A restore that fails leaves the new game playing.
                try {
                    // An exception leaving this job would also end the loop in runPosted and drop
                    // the jobs queued behind it, so all types are caught here.
                    CloudSaveManager::Instance().LoadFromCloud(*root);
                } catch (const std::exception& e) {
                    Log::warning(std::string("Cloud restore failed: ") + e.what());
                } catch (...) {
                    Log::warning("Cloud restore failed");
                }
            }
        });
    });
}

// True means the client exists as well as being signed in. The methods below rely on this and use
// clients_.games without another test.
bool ServicesManager::isPlayerHasLogin() {
    if (clients_.games && clients_.games->isAuthenticated()) return true;
    Log::info("Player has NOT login");
    return false;
}

void ServicesManager::achievementUnlock(const std::string& whatID) {
    Log::info("Achivement unlock = " + whatID);
    if (!isPlayerHasLogin()) return;
    // 100.0 reports the achievement as complete in one call. The id is captured by value because
    // the answer may come after the caller's string is gone.
    clients_.games->reportProgress(whatID, 100.0, [this, whatID](bool ok) {
        post([whatID, ok] {
            Log::info((ok ? "achievement unlock successs " : "achievement unlock failed ") + whatID);
        });
    });
}

void ServicesManager::achievementIncrement(const std::string& whatID, int steps) {
    Log::info("achievementIncrement = " + whatID);
    if (!isPlayerHasLogin()) return;
    // One step per report, whatever the caller counted.
    (void)steps;
    clients_.games->incrementAchievement(whatID, 1, [this, whatID](bool ok) {
        post([whatID, ok] {
            Log::info((ok ? "achievement increment successs " : "achievement increment failed ") + whatID);
        });
    });
}

void ServicesManager::leaderboardSubmit(const std::string& whatID, int32_t stage) {
    Log::info("leaderboardSubmit '" + whatID + "' = " + std::to_string(stage));
    if (!isPlayerHasLogin()) return;
    // Scores go to the single board named by kLeaderboard. The outcome is only logged, and a
    // failed report is not repeated.
    clients_.games->reportScore(kLeaderboard, stage, [this](bool ok) {
        post([ok] { Log::info(std::string("Leaderboard update success: ") + (ok ? "True" : "False")); });
    });
}

void ServicesManager::ShowAchievementBoard() {
    Log::info("Show Achievement");
    if (isPlayerHasLogin()) {
        clients_.games->showAchievementsUI();
        return;
    }
    // Starts a sign-in but does not open the board when it succeeds; the player has to ask again.
    LoginSocialPlatform();
    Log::info("Cannot show Achievements, not logged in");
}

void ServicesManager::ShowLeaderboard() {
    Log::info("Show Leaderboard");
    if (isPlayerHasLogin()) {
        clients_.games->showLeaderboardUI();
        return;
    }
    // As with achievements, the sign-in result is handled later by a queued job, so nothing can be
    // shown in this call.
    LoginSocialPlatform();
    Log::info("Cannot show leaderboard: not authenticated");
}

void ServicesManager::SaveToCloud(PlayerDatabase& what) {
    CloudSaveManager::Instance().SaveToCloud(what);
}

// ---- Attribution and analytics ----

void ServicesManager::attributionEvent(const std::string& name, const std::string& key,
                                       const std::string& value) {
    // Sends one key with one value. Without an attribution client the event is dropped silently.
    if (clients_.attribution) clients_.attribution->trackEvent(name, {{key, value}});
}

void ServicesManager::analyticsEvent(const std::string& name) {
    // Each call counts as one occurrence of the named event.
    if (clients_.analytics) clients_.analytics->customEvent(name, 1);
}
