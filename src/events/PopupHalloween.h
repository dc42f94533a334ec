#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class PrefabHalloweenReward;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The Halloween trade popup: the decorations held, the six trade rows and the hourly video for three of
// each decoration. Modal, closed by Escape; no black screen, no banner.
class PopupHalloween : public ClickableGenericButton {
  public:
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    TextRef TextTitle, TextInfo, TextPumpkin, TextCandy, TextWitchHat;
    std::vector<platform::Ref<PrefabHalloweenReward>> arrayPrefabHalloweenReward;
    platform::Ref<platform::SceneObject> ButtonWatchHalloween;
    TextRef TextWatchHalloween;

  private:
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void RefreshUI();
    void ButtonClick(const std::string& what) override;
    bool isShown() const { return shown; }
    // The video button shows while an ad is ready and the last press is more than 60 minutes old.
    static bool canWatchVideo(int now);
};
