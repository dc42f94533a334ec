#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

class Engine;
class GenericButtonBehaviour;
namespace platform {
class Image;
class Text;
} // namespace platform

// One row of the diamond shop. Its description key `desc` picks what it sells (refine stone, costumes,
// medal boxes, permanent multipliers, a lump of gold) and is the key of its title. Costumes and
// multipliers are sold once; an owned multiplier row sinks to the bottom of the list.
class PrefabShop : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    std::string desc;
    int price = 0;
    int levelReq = 0; // highest stage needed before the row serves any command
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextHarga;
    platform::Ref<platform::Image> ButtonBuy;

  private:
    platform::Ref<GenericButtonBehaviour> butt;

  public:
    platform::Ref<GenericButtonBehaviour> ButtonCostumeChange; // costume rows only, may be empty

    // Redraws the row (title, price, owned state); always true.
    bool Ctr();
    void ButtonClick(const std::string& what) override;
    // True when the diamonds cover the price; otherwise says so at the buy button.
    bool GetEnoughDiamond();
    // The lump of gold the gold row sells at the current enemy.
    double_vintrel lotsGoldAmount() const;

  private:
    platform::Vec3 buyPosition() const;
    void charge();
};
