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

// One row of the inventory popup: an item with its level and attack and an equip button, or the row
// of all refine stones with their count.
class PrefabEquipmentInventory : public ClickableGenericButton {
  private:
    Engine* engine = nullptr;
    int thisEquipment = -1; // the inventory entry shown

  public:
    platform::Ref<platform::Image> ImageItem;
    platform::Ref<platform::Text> TextChange, TextNama, TextLevel;
    platform::Ref<platform::SceneObject> ButtonEquip;

    // Binds the row to inventory entry `index` (-1: hidden); `quantity` is the stone count of the stone
    // row.
    void ctr(Engine* owner, int index);
    void ctr(Engine* owner, int index, int quantity);
    // Any command equips the row's item.
    void ButtonClick(const std::string& what) override;

    int getThisEquipment() const { return thisEquipment; }
};
