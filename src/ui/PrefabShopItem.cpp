/*
 * Draws one offer of the item shop and sells it once. Ctr copies the offer, works out its price
 * and sets up the button; ButtonClick then takes the diamonds, removes the offer from the record's
 * ArrayShopItem, hands over the goods and saves. isActive marks an offer that can still be bought:
 * Ctr sets it and the sale clears it. Equipment goes to the inventory with a popup of its own,
 * while refine stones and the other kinds are added by quantity and shown in the reward list.
 */
#include "ui/PrefabShopItem.h"

#include <vector>

#include "battle/Engine.h"
#include "core/Refs.h"
#include "core/AssetManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "core/Misc.h"
#include "managers/SoundManager.h"
#include "data/Equipment.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupRewardList.h"
#include "ui/ShopItemManager.h"
#include "ui/objectReward.h"

namespace {

using Kind = ItemMedal::enumItemMedalType;

// Decides the title's layout in Ctr: these kinds put the description on its own line, the others
// after a dash.
bool isEquipmentOrStone(Kind kind) {
    return kind == Kind::EquipGold || kind == Kind::EquipPurple || kind == Kind::EquipBlue ||
           kind == Kind::RefineStone;
}

void showRewardList(const objectReward& line) {
    if (PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get())
        list->ShowPopup("ITEM SHOP", std::vector<objectReward>{line});
}

} // namespace

void PrefabShopItem::Ctr(const ItemMedal* whatItem) {
    if (!whatItem) {
        isActive = false;
        gameObject()->setActive(false);
        return;
    }
    isActive = true;
    gameObject()->setActive(true);
    // A copy, not a pointer, because ButtonClick erases the offer from the record and still reads
    // the item afterwards.
    thisItemMedal = *whatItem;
    if (platform::Image* icon = ImageIcon.get())
        icon->sprite = AssetManager::GetSprite(thisItemMedal.SpriteName);

    std::string description = thisItemMedal.getDescription();
    if (thisItemMedal.itemType == Kind::Whistle) {
        // Joins a line break of the Indonesian wording.
        const std::string broken = "sebanyak 1\n(Max level 999)";
        if (const size_t at = description.find(broken); at != std::string::npos)
            description.replace(at, broken.size(), "sebanyak 1 (Max level 999)");
    }
    if (platform::Text* title = TextTitle.get()) {
        const bool petFood = thisItemMedal.itemType == Kind::PetFood;
        if (auto* rect = title->getComponent<platform::RectTransform>())
            rect->size = {252.5f, petFood ? 66.0f : 58.0f};
        title->lineSpacing = petFood ? 0.8f : 0.9f;
        title->text = LanguageManager::GetStringUI(thisItemMedal.nama) +
                      (isEquipmentOrStone(thisItemMedal.itemType) ? "\n" : " - ") + description;
    }
    // Kept in the row so that the label, the affordable test and the later charge use one figure.
    price = thisItemMedal.getPriceShopItem();
    refs::setText(TextHarga, std::to_string(price));
    refs::setText(TextQuantity, std::to_string(thisItemMedal.quantity));

    if (platform::Image* buy = ButtonBuy.get()) {
        butt = buy->getComponent<GenericButtonBehaviour>();
        const Engine* e = engine.get();
        // Fixed when the row is drawn, so ButtonClick compares the diamonds again: they may have
        // been spent elsewhere since.
        const bool affordable = e && e->pdb && e->pdb->playerDiamond >= price;
        buy->color = affordable ? Misc::GetColor(255, 255, 255, 1) : Tuning::colorButtonDisable;
        if (GenericButtonBehaviour* b = butt.get()) {
            b->clickable = platform::Ref<ClickableGenericButton>(this);
            b->clickOnMouseUp = true;
            b->buttonActive = affordable;
        }
    }
}

void PrefabShopItem::ButtonClick(const std::string& what) {
    if (what != "ButtonBuy") return;
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb || pdb->playerDiamond < price || !isActive) return;

    // Cleared first, so a second click on the same offer is turned away by the test above.
    isActive = false;
    e->AddDiamond(-price);
    gameObject()->setActive(false);
    if (ShopItemManager* shop = e->shopItemManager.get()) shop->ShowSoldOut();
    // The offers are of distinct kinds, so the kind names the one bought.
    for (auto it = pdb->ArrayShopItem.begin(); it != pdb->ArrayShopItem.end(); ++it) {
        if (it->itemType == thisItemMedal.itemType) {
            // The loop has to stop after this, since erasing leaves the iterator invalid.
            pdb->ArrayShopItem.erase(it);
            break;
        }
    }
    SoundManager::playAudio("sfx_coins", 1.0f, 1.0f, 1.0f);

    const Kind kind = thisItemMedal.itemType;
    if (kind == Kind::EquipGold || kind == Kind::EquipPurple || kind == Kind::EquipBlue) {
        Equipment item;
        if (kind == Kind::EquipGold)
            item.ctrGoldEquipment(e);
        else if (kind == Kind::EquipPurple)
            item.ctrPurpleEquipment(e);
        else
            item.ctrBlueEquipment(e);
        // Set after the ctr call, so it replaces whatever level that call gave.
        item.level = 1;
        pdb->arrayInventoryEquipment.push_back(item);
        // The popup gets the element in the inventory, not the local item, which ends with this
        // branch.
        if (PopupCraftingComplete* complete = e->popupCraftingComplete.get())
            complete->ShowPopup(pdb->arrayInventoryEquipment.back());
    } else if (kind == Kind::RefineStone) {
        pdb->AddRefineStone(thisItemMedal.quantity);
        showRewardList(objectReward(thisItemMedal.quantity, "equipment/refine_stone", "Refine Stone"));
    } else {
        pdb->AddItemMedal(kind, thisItemMedal.quantity);
        showRewardList(objectReward(thisItemMedal.quantity, thisItemMedal.SpriteName, thisItemMedal.nama));
    }
    // Comes last so that the charge, the removed offer and the new goods go into one save.
    e->SaveGame();
}
