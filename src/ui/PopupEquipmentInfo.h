#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class Equipment;
class ListRowsWindow;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// The slot popup: the worn item's name, level, experience and stats with its weapon-set line, and the
// ways to change it, refine it (feeding inventory entries into it with a live preview) or re-roll it.
class PopupEquipmentInfo : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::SceneObject> BlackScreenPopup;

  private:
    Equipment* thisEquipment = nullptr; // a slot of the record; none for an empty slot

  public:
    platform::Ref<platform::SceneObject> HolderEquipment;
    platform::Ref<platform::Text> TextTitle, TextNama;
    platform::Ref<platform::Image> BgItem, ImageItem;
    platform::Ref<platform::Text> TextLevel, TextStatus;
    platform::Ref<platform::SceneObject> ButtonRefine;
    platform::Ref<platform::Text> TextRefine;
    platform::Ref<platform::SceneObject> ButtonReroll;
    platform::Ref<platform::Text> TextReroll;
    platform::Ref<platform::SceneObject> ButtonChange;
    platform::Ref<platform::Text> TextChange;
    platform::Ref<platform::SceneObject> ParticleChange;
    platform::Ref<platform::SceneObject> BgNormal, BgRefine;
    platform::Ref<platform::SceneObject> HolderRefine;
    platform::Ref<platform::Text> TextTitleRefine, TextStartRefine, TextCancel;
    platform::Ref<platform::SceneObject> ContentRefine;
    platform::Ref<ListRowsWindow> RefineCells; // the scrolling window of material cells over ContentRefine
    platform::Ref<platform::SceneObject> HolderSelectRefineStone;
    // Says why the material picker is empty when the inventory holds nothing.
    platform::Ref<platform::Text> TextNoMaterial;

    // The picked materials (inventory entries) in the order picked.
    std::vector<int> arrayRefineMaterials;

  private:
    std::vector<char> picked; // per inventory entry, while the picker is open
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    // `what` is a slot of the record's worn items; none or an item without a name is an empty slot.
    void ShowPopup(Equipment* what);
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    void ShowRefineMenu();
    void RefreshEquipmentInfo(bool useRefineExp);
    void SelectRefineStones(int howMuch);
    void addMaterials(int index);
    void removeMaterials(int index);
    void ShowParticleChange();

    Equipment* getThisEquipment() const { return thisEquipment; }
    bool isPicked(int index) const;
    // The inventory entry of a cell's index, or none.
    Equipment* entry(int index) const;

  private:
    // The material picker with its background, or the item's buttons with theirs.
    void showPicker(bool open);
    void setColours(bool preview);
    void bindCell(platform::SceneObject* cell, int index);
    void startRefine();
    void cancelRefine();
};
