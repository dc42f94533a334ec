#pragma once
#include <string>
#include <utility>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class ListRowsWindow;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The unequipped items, one row each, with every refine stone folded into one row at the top; a row's
// equip button puts its item in the slot the slot popup was opened for.
class PopupEquipmentInventory : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle, TextEmpty;
    platform::Ref<platform::SceneObject> InventoryContent;
    platform::Ref<ListRowsWindow> Rows; // the scrolling window of rows over InventoryContent

  private:
    // Each row's inventory entry and, for the stone row, the number of stones (0 for an item).
    std::vector<std::pair<int, int>> lines;
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;

    const std::vector<std::pair<int, int>>& getLines() const { return lines; }
};
