#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Text;
}

// Once a calendar day: 40 diamonds and forty kills' worth of gold for one rewarded ad. Taking or
// refusing the offer stamps the record, which hides the HUD button until the next day.
class PopupDailyGift : public ClickableGenericButton {
  public:
    static platform::Ref<PopupDailyGift> sharedPopupDailyGift;

    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle, TextInfo, TextYes, TextNo, TextDiamond, TextGold;

  private:
    int diamondGift = 0;
    double_vintrel goldGift = double_vintrel(0.0);
    bool shown = false;

  public:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    // The reward of the "DailyOffer" ad.
    void DoneWatchVideo();
    void ButtonClick(const std::string& what) override;

    int getDiamondGift() const { return diamondGift; }
    const double_vintrel& getGoldGift() const { return goldGift; }

  private:
    void stampToday();
};
