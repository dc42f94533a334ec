#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Equipment;
class PopupEquipmentInfo;
namespace platform {
class Image;
}

// One material cell of the refine picker: an inventory entry that a tap adds to or takes out of the
// refine. The picker reuses cells as it scrolls, so whether an entry is picked lives in the popup.
class PrefabInventoryRefine : public ClickableGenericButton {
  private:
    PopupEquipmentInfo* menu = nullptr;

  public:
    int thisEquipment = -1; // the inventory entry shown; -1 for none
    platform::Ref<platform::Image> ImageBg, ImageItem;

  private:
    bool isSelected = false;

  public:
    // Binds the cell to inventory entry `index` (-1: hidden, keeping its binding).
    void ctr(PopupEquipmentInfo* owner, int index);
    void ButtonClick(const std::string& what) override;
    void SelectThis();
    bool getIsSelected() const { return isSelected; }

  private:
    void drawSelected(bool selected, const Equipment& item);
};
