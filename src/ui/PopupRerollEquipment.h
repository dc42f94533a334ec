#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class Equipment;
namespace platform {
class Image;
class ParticleSystem;
class Text;
} // namespace platform

// A new prefix and suffix for a worn item, for 20 diamonds a roll; a second roll waits a second.
class PopupRerollEquipment : public ClickableGenericButton {
  public:
    static constexpr int rerollCost = 20;

    platform::Ref<Engine> engine;
    Equipment* thisEquipment = nullptr;
    platform::Ref<platform::Text> TextTitle, TextNama, TextInfo, TextReroll, TextDiamond;
    platform::Ref<platform::Image> ImageBg, ImageItem;
    platform::Ref<platform::ParticleSystem> ParticleEffect;
    platform::Ref<platform::Text> TextNotEnough;

  private:
    bool canClick = true;
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup(Equipment* what);
    void RefreshPopup(Equipment* what);
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    void enableClick();

    bool getCanClick() const { return canClick; }

  private:
    void reroll();
};
