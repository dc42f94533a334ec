/*
 * Sets up one trade row and carries out its trade. The row's keyword steers both halves: `ctr`
 * chooses the picture, the three prices and the button state, while `trade` hands over the goods,
 * updates the slot, takes the payment and refreshes the popup, which runs `ctr` on its rows again.
 * The prices are kept in members between the two, so `ctr` must run before a trade. A new kind of
 * row needs a branch in both chains, with the same keyword.
 */
#include "events/PrefabHalloweenReward.h"

#include "battle/BattleHooks.h"
#include "battle/BossManager.h"
#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "data/Costume.h"
#include "data/Equipment.h"
#include "data/ItemMedal.h"
#include "data/PlayerDatabase.h"
#include "events/EventRewards.h"
#include "events/HalloweenManager.h"
#include "events/PopupHalloween.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

using platform::SceneObject;

namespace {

using H = HalloweenManager;

void priceLabel(const platform::Ref<platform::Text>& text, const platform::Ref<SceneObject>& group, int held,
                int price) {
    // Held comes first, so 3 candies against a price of 25 read "3/25". A price of 0 hides the
    // whole group below.
    if (platform::Text* t = text.get()) t->text = std::to_string(held) + "/" + std::to_string(price);
    refs::setActive(group, price > 0);
}

} // namespace

void PrefabHalloweenReward::ctr(Engine* controller) {
    engine = platform::Ref<Engine>(controller);
    platform::Image* item = ItemImage.get();
    platform::Image* frame = BgItemImage.get();
    auto look = [&](const char* picture, bool withFrame, platform::Color color) {
        if (item) item->sprite = Misc::GetSprite(picture);
        if (frame) {
            frame->gameObject()->setActive(withFrame);
            frame->color = color;
        }
    };
    const platform::Color none = platform::Color::white();
    // Once-only trades: a traded one sinks to the bottom with its button off.
    auto onceOnly = [&](int slot) {
        // A traded row must skip the price check, which would switch the button on again for a
        // player who holds enough.
        if (H::getHalloweenDatabase(slot) == 1) {
            SetButtonTradeState(false);
            gameObject()->setAsLastSibling();
        } else {
            checkPlayerCanTrade();
        }
    };
    if (keywordItem == "LittleWitchCostumeShop") {
        look("UI/store_costume_witch", false, none);
        // The prices have to be set before the check that follows in each branch, because it
        // compares the counts with these members.
        pricePumpkin = 0, priceCandy = 25, priceWitchHat = 50;
        onceOnly(H::hasBuyLittleWitchCostume);
    } else if (keywordItem == "GoldWeaponShop") {
        look("equipment/great_sword", true, Misc::GetColor(255, 164, 0, 1));
        pricePumpkin = priceCandy = priceWitchHat = 100;
        onceOnly(H::hasBuyGoldWeapon);
    } else if (keywordItem == "PurpleWeaponShop") {
        look("equipment/kitchen_knife", true, Misc::GetColor(255, 0, 227, 1));
        pricePumpkin = priceCandy = priceWitchHat = 60;
        onceOnly(H::hasBuyPurpleWeapon);
    } else if (keywordItem == "DiamondHalloweenShop") {
        look("UI/halloween_diamond_trade", false, none);
        const int n = H::getHalloweenDatabase(H::hasBuyDiamond);
        // Each trade makes the next one dearer by one of each kind: after two trades n is 2 and
        // the price is 3 pumpkins, 3 candies and 3 hats.
        pricePumpkin = priceCandy = priceWitchHat = n + 1;
        checkPlayerCanTrade();
    } else if (keywordItem == "RebirthTokenHalloweenShop") {
        look("UI/halloween_rebirth_token_trade", false, none);
        const int n = H::getHalloweenDatabase(H::hasBuyRebirthToken);
        // The price climbs in steps of 4: the first trade costs 4 pumpkins and 4 hats, the second
        // 8 of each, the third 12.
        pricePumpkin = 4 * n + 4, priceCandy = 0, priceWitchHat = 4 * n + 4;
        checkPlayerCanTrade();
    } else if (keywordItem == "WhistleShop") {
        look("items/whistle", false, none);
        const int n = H::getHalloweenDatabase(H::hasBuyWhistle);
        pricePumpkin = priceCandy = n + 1, priceWitchHat = 0;
        checkPlayerCanTrade();
    }
    if (platform::Text* t = TextItemInfo.get()) t->text = LanguageManager::GetStringUI(keywordItem);
    priceLabel(TextPumpkin, PumpkinObject, H::getPumpkin(), pricePumpkin);
    priceLabel(TextCandy, CandyObject, H::getCandy(), priceCandy);
    priceLabel(TextWitchHat, WitchHatObject, H::getWitchHat(), priceWitchHat);
    if (platform::Text* t = TextTrade.get()) t->text = LanguageManager::GetStringUI("TRADE");
}

bool PrefabHalloweenReward::checkPlayerCanTrade() {
    // All three counts must cover their price; a kind priced at 0 does not hold the trade back
    // while its count is 0 or more.
    const bool can =
        H::getPumpkin() >= pricePumpkin && H::getCandy() >= priceCandy && H::getWitchHat() >= priceWitchHat;
    SetButtonTradeState(can);
    return can;
}

void PrefabHalloweenReward::SetButtonTradeState(bool clickable) {
    const platform::Color tint = clickable ? platform::Color::white() : Misc::GetColor(66, 66, 66, 1);
    if (SceneObject* button = ButtonTrade.get()) {
        refs::setButtonActive(button, clickable);
        if (auto* image = button->getComponent<platform::Image>()) image->color = tint;
    }
    if (platform::Text* t = TextTrade.get()) t->color = tint;
}

void PrefabHalloweenReward::ButtonClick(const std::string& what) {
    if (what == "ButtonTrade") trade();
}

void PrefabHalloweenReward::showIcon(const char* picture, const char* text) {
    Engine* e = engine.get();
    NumberManager* numbers = e ? e->numberManager.get() : nullptr;
    SceneObject* button = ButtonTrade.get();
    SceneObject* popup = e && e->popupHalloween ? e->popupHalloween->gameObject() : nullptr;
    // The popup may be null here, but the button is required because the icon appears at its
    // position.
    if (!numbers || !button) return;
    const platform::Vec3 at = button->worldPosition();
    numbers->ShowNumberIcon(picture, text, at.x, at.y, popup);
}

void PrefabHalloweenReward::trade() {
    // The counts are compared again on the press, before anything is handed over, because the
    // button shows the state of the last refresh. This check also sets the button anew.
    if (!checkPlayerCanTrade()) return;
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    // Leaving here, before any reward or payment, keeps a trade without a record from being half
    // done.
    if (!pdb) return;
    bool saveNow = false;
    // Both weapon trades share these steps. The 1 in the slot is what makes `ctr` treat the row as
    // traded, and the save is put off until the price has been paid.
    auto weapon = [&](EventRewards::EquipmentMaker make, int slot) {
        EventRewards::GiveEquipment(*e, make);
        H::setHalloweenDatabase(slot, 1);
        saveNow = true;
    };
    if (keywordItem == "LittleWitchCostumeShop") {
        H::setHalloweenDatabase(H::hasBuyLittleWitchCostume, 1);
        EventRewards::GiveCostume(*e, Costume::enumCostumeName::LittleWitch);
    } else if (keywordItem == "GoldWeaponShop") {
        weapon(&Equipment::ctrGoldEquipment, H::hasBuyGoldWeapon);
    } else if (keywordItem == "PurpleWeaponShop") {
        weapon(&Equipment::ctrPurpleEquipment, H::hasBuyPurpleWeapon);
    } else if (keywordItem == "DiamondHalloweenShop") {
        e->AddDiamond(10);
        // Raising the counter does not change what this trade costs, because the price members
        // keep their values until `ctr` runs again. With n at 2 the player pays 3 of each, and the
        // row then asks for 4.
        H::setHalloweenDatabase(H::hasBuyDiamond, H::getHalloweenDatabase(H::hasBuyDiamond) + 1);
        showIcon("UI/ui_diamond", "+10");
    } else if (keywordItem == "RebirthTokenHalloweenShop") {
        pdb->playerRebirthToken = pdb->playerRebirthToken + double_vintrel(30.0);
        H::setHalloweenDatabase(H::hasBuyRebirthToken, H::getHalloweenDatabase(H::hasBuyRebirthToken) + 1);
        showIcon("UI/ui_token", "+30");
    } else if (keywordItem == "WhistleShop") {
        pdb->AddItemMedal(ItemMedal::enumItemMedalType::Whistle, 1);
        H::setHalloweenDatabase(H::hasBuyWhistle, H::getHalloweenDatabase(H::hasBuyWhistle) + 1);
        showIcon("items/whistle", "+1");
    }
    // Payment must come before `RefreshUI`: that call loads the next price into these members, so
    // paying afterwards would take 4 where 3 was shown. It also lets the refreshed counts include
    // the payment.
    H::addCandy(-priceCandy);
    H::addPumpkin(-pricePumpkin);
    H::addWitchHat(-priceWitchHat);
    if (PopupHalloween* popup = e->popupHalloween.get()) popup->RefreshUI();
    SoundManager::playAudio("buy_halloween");
    // Saving comes last so that the weapon, its slot and the payment go into the same save. The
    // other trades do not ask for a save here.
    if (saveNow)
        if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}
