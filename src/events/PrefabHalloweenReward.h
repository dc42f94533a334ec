/*
 * Declares a popup row that is handed its engine through ctr and receives its taps through the
 * ButtonClick override. Widgets, engine and keyword are public for other code to set, while the
 * trade step stays private.
 */
#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One trade of the Halloween popup, chosen by `keywordItem`: three once-only trades and three whose
// price rises with each trade.
class PrefabHalloweenReward : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    std::string keywordItem;

  private:
    // The prices read 0 until a member of this class sets them, so a getter called earlier reports
    // 0. Outside code can read them but not change them.
    int pricePumpkin = 0, priceCandy = 0, priceWitchHat = 0;

  public:
    platform::Ref<platform::Image> ItemImage, BgItemImage;
    TextRef TextItemInfo, TextPumpkin, TextCandy, TextWitchHat;
    Obj PumpkinObject, CandyObject, WitchHatObject;
    Obj ButtonTrade;
    TextRef TextTrade;

    void ctr(Engine* engine);
    bool checkPlayerCanTrade();
    void SetButtonTradeState(bool clickable);
    void ButtonClick(const std::string& what) override;

    int getPricePumpkin() const { return pricePumpkin; }
    int getPriceCandy() const { return priceCandy; }
    int getPriceWitchHat() const { return priceWitchHat; }

  private:
    void trade();
    void showIcon(const char* picture, const char* text);
};
