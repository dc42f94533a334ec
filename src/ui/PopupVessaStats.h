#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Text;
}

// The heroine's figures and the player's counters, rebuilt every second whether shown or not.
class PopupVessaStats : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextStats;

    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    void RefreshUI();

  private:
    bool shown = false;
};
