#pragma once
#include <string>

// What the popups call that lives in screens and services not built yet: the banner ad and rewarded
// ads of the services manager, the options popup a tutorial step closes, and the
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

    // The options popup, which a tutorial step closes when it opens over it.
    virtual void HidePopupOption() {}

    // Redraws the diamond-shop row being bought (the controller's `TempPrefabShop`).
    virtual void RefreshTempPrefabShop() {}
};
