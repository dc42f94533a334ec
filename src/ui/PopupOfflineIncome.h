#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// What the replay of the time away earned; the gold is already paid when it opens. A rewarded ad pays
// the same gold once more. The scene holds it inactive; its component does not hide it at start.
class PopupOfflineIncome : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle, TextInfo, TextGoldReward, TextPlus, TextAdditionalReward;
    // The additional rewards shown one a line, each on a strip of its own: the word tables colour their
    // figures light and dark, and no one panel lets both stand out. TextAdditionalReward keeps the whole
    // text and is hidden when these exist.
    std::vector<platform::Ref<platform::Text>> LinesAdditionalReward;
    platform::Ref<platform::SceneObject> ButtonThanks;
    platform::Ref<platform::Text> TextThanks;
    platform::Ref<platform::SceneObject> ButtonWatchAds;
    platform::Ref<platform::Text> TextWatchAds;
    double_vintrel thisGoldReward = double_vintrel(0.0); // the gold shown

    void onUpdate() override;

    // Opens nothing for no time away or less than 1 gold. `additionalString` holds extra lines or "".
    void ShowPopup(int minuteOffline, double_vintrel gold_loot, const std::string& additionalString);
    void HidePopup();
    // The reward of the "DoubleOfflineIncome" ad.
    void OfflineDouble();
    void ButtonClick(const std::string& what) override;
};
