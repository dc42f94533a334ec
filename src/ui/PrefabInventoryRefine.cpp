/*
 * Draws one material cell and passes taps on to the refine popup, which owns the list of picked
 * entries. The cell's own isSelected is a copy for drawing and for choosing between adding and
 * removing, so each change to it is paired with a call to the popup.
 */
#include "ui/PrefabInventoryRefine.h"

#include "core/AssetManager.h"
#include "managers/SoundManager.h"
#include "data/Equipment.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "ui/PopupEquipmentInfo.h"

void PrefabInventoryRefine::ctr(PopupEquipmentInfo* owner, int index) {
    const Equipment* item = owner ? owner->entry(index) : nullptr;
    if (!item) {
        gameObject()->setActive(false);
        return;
    }
    menu = owner;
    thisEquipment = index;
    gameObject()->setActive(true);
    gameObject()->setLocalScale({1, 1, 1});
    // A reused cell may still carry the state of the entry it showed before, so the popup is asked
    // again on each binding.
    isSelected = owner->isPicked(index);
    drawSelected(isSelected, *item);
    if (platform::Image* image = ImageItem.get()) image->sprite = AssetManager::GetSprite(item->SpriteName);
}

void PrefabInventoryRefine::drawSelected(bool selected, const Equipment& item) {
    platform::Image* bg = ImageBg.get();
    if (!bg) return;
    bg->sprite = AssetManager::GetSprite(selected ? "UI/equipment_slot_selected" : "UI/equipment_slot_bg");
    bg->color = selected ? platform::Color::white() : item.getRarityColor();
}

void PrefabInventoryRefine::SelectThis() {
    const Equipment* item = menu ? menu->entry(thisEquipment) : nullptr;
    // An entry already picked is left alone, so repeated calls do not add it twice. No sound is
    // played here; ButtonClick adds it for taps.
    if (!item || isSelected) return;
    isSelected = true;
    drawSelected(true, *item);
    menu->addMaterials(thisEquipment);
}

void PrefabInventoryRefine::ButtonClick(const std::string&) {
    const Equipment* item = menu ? menu->entry(thisEquipment) : nullptr;
    if (!item) return;
    if (isSelected) {
        isSelected = false;
        drawSelected(false, *item);
        menu->removeMaterials(thisEquipment);
        SoundManager::playAudio("sfxRefineSelected", 1.0f, 0.8f, 0.8f);
    } else {
        SelectThis();
        SoundManager::playAudio("sfxRefineSelected");
    }
}
