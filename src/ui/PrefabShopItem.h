#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "data/ItemMedal.h"
#include "platform/Ref.h"

class Engine;
class GenericButtonBehaviour;
namespace platform {
class Image;
class Text;
} // namespace platform

// One slot of the item shop: an offer of the current draw, bought once for diamonds.
class PrefabShopItem : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Image> ImageIcon;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextQuantity;
    platform::Ref<platform::Text> TextHarga;
    platform::Ref<platform::Image> ButtonBuy;

  private:
    platform::Ref<GenericButtonBehaviour> butt;
    ItemMedal thisItemMedal;
    int price = 0;
    bool isActive = false;

  public:
    // Binds the slot to an offer; none hides it.
    void Ctr(const ItemMedal* whatItem);
    void ButtonClick(const std::string& what) override;
    bool getIsActive() const { return isActive; }
    int getPrice() const { return price; }
    const ItemMedal& getItem() const { return thisItemMedal; }
};
