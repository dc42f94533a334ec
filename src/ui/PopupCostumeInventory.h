#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The owned costumes, newest first, with how many are owned and the attack they add; a row's change
// button dresses the heroine at once.
class PopupCostumeInventory : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::SceneObject> InventoryContent;
    platform::Ref<platform::Text> TextCostumeOwned, TextCostumeATK;

  private:
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;
};
