/*
 * Appends a new item or costume to the player's record and then shows the matching popup, doing
 * nothing when the engine has no record.
 */
#include "events/EventRewards.h"

#include "battle/Engine.h"
#include "data/Equipment.h"
#include "data/PlayerDatabase.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingComplete.h"

void EventRewards::GiveEquipment(Engine& engine, EquipmentMaker make) {
    PlayerDatabase* pdb = engine.pdb;
    if (!pdb) return;
    Equipment item;
    (item.*make)(&engine);
    pdb->arrayInventoryEquipment.push_back(item);
    // The popup is given the stored copy, because the local item is gone once this function
    // returns.
    if (PopupCraftingComplete* complete = engine.popupCraftingComplete.get())
        complete->ShowPopup(pdb->arrayInventoryEquipment.back());
}

void EventRewards::GiveCostume(Engine& engine, Costume::enumCostumeName what) {
    PlayerDatabase* pdb = engine.pdb;
    if (!pdb) return;
    Costume costume;
    costume.ctr(what);
    pdb->ArrayCostume.push_back(costume);
    if (PopupCostumeInventory* costumes = engine.popupInventoryCostume.get()) costumes->ShowPopup();
    // The costume is already in the list when these two refreshes run.
    pdb->CalculateNewAttack();
    engine.RefreshAllMedalPrefab();
}
