#pragma once
#include <string>

#include "core/double_vintrel.h"
#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/hooks/GameServicesHooks.h"

class Engine;
class Guardian;
class Medal;
namespace platform {
class Component;
class SceneObject;
} // namespace platform

// The screens that the controller calls but that live elsewhere: popups, the
// medal rows and skill buttons, the shops and the side-job manager. Whoever provides
// them installs an implementation in `shared`; until then every call is skipped, as a missing object would
// be, and every question answers no.
class BattleHooks {
  public:
    static BattleHooks* shared;

    virtual ~BattleHooks() = default;

    // The services moved to their own seams (data/hooks/AdsHooks.h, GameServicesHooks.h,
    // AnalyticsHooks.h); these forward to them so callers written against this class still work.
    static void LinkServices(Engine& engine) {
        if (GameServicesHooks* s = GameServicesHooks::shared) s->LinkServices(engine);
    }
    static void AuthenticateGameServices() {
        if (GameServicesHooks* s = GameServicesHooks::shared) s->AuthenticateGameServices();
    }
    static bool isRewardAdsAvailable() { return AdsHooks::available(); }
    static void achievementIncrement(const std::string& whatID, int steps) {
        GameServicesHooks::increment(whatID, steps);
    }
    static void attributionEvent(const std::string& name, const std::string& key, const std::string& value) {
        AnalyticsHooks::attribution(name, key, value);
    }
    static void analyticsEvent(const std::string& name) { AnalyticsHooks::event(name); }

    // Redraws the side-job tab; by default the job manager of the scene does it (reach it directly as
    // `JobManager::sharedJobManager`).
    virtual void RefreshTabJobs();

    // Skill buttons of the squad: bound to a medal (none for an empty slot) and pressed by the
    // automatic presses.
    virtual void BindSkillButton(platform::Component& button, Medal* medal) { (void)button, (void)medal; }
    virtual void ButtonClickAutomatron(platform::Component& rowOrButton) { (void)rowOrButton; }


};
