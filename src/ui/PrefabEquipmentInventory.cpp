/*
 * Shows one inventory entry as a row and, on a press, swaps it with the item in the equipment slot
 * that the engine has marked for change. The swap moves items between two lists of the record, and
 * the screens and the attack figure are brought up to date only after both lists are settled. The
 * row knows its item by index alone, so it has to be bound again by ctr after a swap.
 */
#include "ui/PrefabEquipmentInventory.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/NumberFormat.h"
#include "managers/SoundManager.h"
#include "data/Equipment.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupEquipmentInventory.h"

void PrefabEquipmentInventory::ctr(Engine* owner, int index) {
    // A quantity matters only to the stone row, so ordinary items pass 0.
    ctr(owner, index, 0);
}

void PrefabEquipmentInventory::ctr(Engine* owner, int index, int quantity) {
    PlayerDatabase* pdb = owner ? owner->pdb : nullptr;
    if (!pdb || index < 0 || index >= static_cast<int>(pdb->arrayInventoryEquipment.size())) {
        gameObject()->setActive(false);
        return;
    }
    const Equipment& item = pdb->arrayInventoryEquipment[static_cast<size_t>(index)];
    engine = owner;
    thisEquipment = index;
    gameObject()->setActive(true);
    gameObject()->setLocalScale({1, 1, 1});
    if (platform::Text* t = TextChange.get()) t->text = LanguageManager::GetStringUI("EQUIP");
    platform::Text* level = TextLevel.get();
    if (platform::Text* t = TextNama.get()) {
        t->color = item.getRarityColor();
        t->text = item.GetName() + (item.isRefineStone ? " x" + std::to_string(quantity) : "");
    }
    if (level) {
        auto* rect = level->gameObject()->getComponent<platform::RectTransform>();
        // Stones have no level or attack, so the text holds their description instead and its box
        // is widened from 179 to 296 to fit it.
        if (item.isRefineStone) {
            level->text = LanguageManager::GetStringUI("Refine Stone Desc");
            if (rect) rect->size = {296, 62};
        } else {
            level->text = LanguageManager::GetStringUI("Level") + " " + std::to_string(item.level) + "\n" +
                          LanguageManager::GetStringUI("ATK") + " +" +
                          NumberFormat::floatText(item.getAttack(false)) + "%";
            if (rect) rect->size = {179, 62};
        }
    }
    if (platform::SceneObject* equip = ButtonEquip.get()) equip->setActive(!item.isRefineStone);
    if (platform::Image* image = ImageItem.get()) image->sprite = AssetManager::GetSprite(item.SpriteName);
}

void PrefabEquipmentInventory::ButtonClick(const std::string&) {
    Engine* e = engine;
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb || thisEquipment < 0 || thisEquipment >= static_cast<int>(pdb->arrayInventoryEquipment.size()))
        return;
    // The slot comes from the engine, not from this row; with none chosen the press does nothing.
    const int slot = e->equipmentChangeIndex;
    if (slot < 0 || slot >= static_cast<int>(pdb->arrayEquipment.size())) return;
    // This reference points into the list of worn items, which the swap never resizes, so it stays
    // valid through the inventory changes and can be handed to the info popup below.
    Equipment& worn = pdb->arrayEquipment[static_cast<size_t>(slot)];
    Equipment old = std::move(worn);
    worn = pdb->arrayInventoryEquipment[static_cast<size_t>(thisEquipment)];
    // An empty name marks an empty slot, which gives nothing back to the inventory. Otherwise the
    // old item goes to the end, which leaves thisEquipment pointing at the same entry for the
    // erase. With five entries and index 2, the old item lands at 5 and ends at 4 once entry 2 is
    // gone.
    if (!old.nama.empty()) {
        platform::Log::info("currentEquipment = " + old.nama);
        pdb->arrayInventoryEquipment.push_back(std::move(old));
    }
    pdb->arrayInventoryEquipment.erase(pdb->arrayInventoryEquipment.begin() + thisEquipment);
    // The index now belongs to another item or to none, so the row is unbound and a second press
    // does nothing.
    thisEquipment = -1;

    if (PopupEquipmentInventory* inventory = e->popupEquipmentInventory.get()) inventory->HidePopup();
    if (PopupEquipmentInfo* info = e->popupEquipmentInfo.get()) info->ShowPopup(&worn);
    e->RefreshTabEquipment();
    // The attack is worked out anew before the damage text is redrawn, so that the text can show
    // the new value.
    pdb->CalculateNewAttack();
    e->RefreshDamageText();
    SoundManager::playAudio("sfxEquip");
}
