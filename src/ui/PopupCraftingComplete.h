#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class Equipment;
namespace platform {
class Image;
class Text;
} // namespace platform

// Presents one new item: its name in the rarity's colour, its picture and its stat lines. Crafting,
// the item shop and the seasonal events open it; each caller puts the item in the inventory itself.
class PopupCraftingComplete : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle, TextNama, TextInfo, TextThanks;
    platform::Ref<platform::Image> ImageBg, ImageItem;

  private:
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    // Titled "CRAFTING COMPLETE".
    void ShowPopup(const Equipment& what);
    // `title` is a text key.
    void ShowPopup(const Equipment& what, const std::string& title);
    void HidePopup();
    void ButtonClick(const std::string& what) override;
};
