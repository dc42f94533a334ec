#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"
#include "ui/objectReward.h"

class Engine;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The list of rewards just granted, one row per line, with a title and a thanks button. Rows are reused
// and only grow; rows beyond the list are hidden.
class PopupRewardList : public ClickableGenericButton {
  public:
    static platform::Ref<PopupRewardList> sharedPopupRewardList;

    platform::Ref<Engine> engine;
    std::vector<platform::Ref<platform::SceneObject>> arrayPrefabReward;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextThanks;
    platform::Ref<platform::SceneObject> HolderRewardList;

  private:
    bool shown = false;

  public:
    void onCreate() override;
    void onStart() override;

    void ShowPopup(const std::string& whatTitle, const std::vector<objectReward>& arrayObjectReward);
    void HidePopup();
    void ButtonClick(const std::string& what) override;
};
