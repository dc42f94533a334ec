/*
 * Runs one row of the toy workshop: it shows the tier's reward, lets the button work once enough
 * distinct toys are found, and pays out. Ctr redraws the row from ChristmasManager's counts, and
 * ButtonClick leads either to claim or to the help popup. A claim checks the manager again, calls
 * grant to pay, shows the returned lines, records and saves the claim, then calls Ctr so that the
 * button disappears. The table kTiers supplies amounts and texts, while the switch in grant
 * decides which kind of payment each tier makes, so the two must be changed together.
 */
#include "events/PrefabRewardChristmasEvent.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "core/Values.h"
#include "data/Costume.h"
#include "data/Equipment.h"
#include "data/ItemMedal.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "events/ChristmasManager.h"
#include "events/EventRewards.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupRewardList.h"

namespace {

// What each tier pays, as its row shows it and as its help explains it.
struct Tier {
    int amount;
    const char* name;
    const char* picture;
    const char* infoTitle;
    const char* infoBody;
};

// Row order is tier order, with tier 1 at index 0. The words are keys for LanguageManager, not
// display text. Tier 6 is the row {20, "Refine Stone", ...}: grant pays 20 and the label starts
// with 20.
const Tier kTiers[ChristmasManager::tierCount] = {
    {5, "random medals", "UI/store_small_pack", "random medals", "random medals help"},
    {10, "random medals", "UI/store_small_pack", "random medals", "random medals help"},
    {1, "Blue Equipment", "equipment/blue_equipment", "Blue Equipment", "Blue Equipment help"},
    {15, "random medals", "UI/store_small_pack", "random medals", "random medals help"},
    {50, "Diamond", "UI/halloween_diamond_trade", "Diamond", "Diamond help"},
    {20, "Refine Stone", "UI/store_refinestone", "Refine Stone", "Refine Stone Desc"},
    {1, "Purple Equipment", "equipment/purple_equipment", "Purple Equipment", "Purple Equipment help"},
    {5, "random medal items", "items/whistle", "random medal items", "random medal items help"},
    {100, "Diamond", "UI/halloween_diamond_trade", "Diamond", "Diamond help"},
    {1, "Quick Rebirth Ticket", "UI/ticket_quick_rebirth", "Quick Rebirth Ticket",
     "Quick Rebirth Ticket help"},
    {150, "Diamond", "UI/halloween_diamond_trade", "Diamond", "Diamond help"},
    {1, "SnowWinter", "UI/store_costume_snow", "SnowWinter", "SnowWinter Desc"},
};

// Tiers count from 1, so 0, which is thisIndex before it is set, gives null just as 13 does in a
// table of 12.
const Tier* tierOf(int tier) {
    return tier >= 1 && tier <= ChristmasManager::tierCount ? &kTiers[tier - 1] : nullptr;
}

} // namespace

std::string PrefabRewardChristmasEvent::Label(int tier) {
    const Tier* t = tierOf(tier);
    return t ? std::to_string(t->amount) + " " + LanguageManager::GetStringUI(t->name) : "";
}

std::string PrefabRewardChristmasEvent::Picture(int tier) {
    const Tier* t = tierOf(tier);
    return t ? t->picture : "";
}

void PrefabRewardChristmasEvent::Ctr() {
    // Looks up only the references that are still unset; both components sit on the same child, so
    // one search serves both.
    if (!ButtonClaim || !ButtonClaimButt) {
        if (platform::SceneObject* child = gameObject()->findChild("ButtonClaim")) {
            if (!ButtonClaim) ButtonClaim = child->getComponent<platform::Image>();
            if (!ButtonClaimButt) ButtonClaimButt = child->getComponent<GenericButtonBehaviour>();
        }
    }
    if (platform::Text* t = TextClaim.get()) t->text = LanguageManager::GetStringUI("Claim");

    std::string need = LanguageManager::GetStringUI("ProduceToys");
    // Replaces the first xxx with the toy count, so tier 4 asks for 12. A translation without the
    // marker is shown unchanged.
    if (const std::size_t at = need.find("xxx"); at != std::string::npos)
        need.replace(at, 3, std::to_string(3 * thisIndex));
    if (platform::Text* t = TextInfo.get()) t->text = Label(thisIndex) + "\n<size=12>" + need + "</size>";

    ChristmasManager* manager = ChristmasManager::sharedChristmasManager.get();
    platform::Image* button = ButtonClaim.get();
    // The texts are already set by now, so a row without a manager still gets its label; only the
    // button is left as it was.
    if (!manager || !button) return;
    if (manager->GetHasClaimReward(thisIndex) > 0) {
        button->gameObject()->setActive(false);
        return;
    }
    button->gameObject()->setActive(true);
    // Tier 4 needs 3 * 4 = 12 toys: with 11 the button stays visible but is tinted and inactive,
    // with 12 it turns white and active.
    const bool enough = manager->HowManyHasUnlocked() >= 3 * thisIndex;
    button->color = enough ? platform::Color::white() : Tuning::colorButtonDisable;
    if (GenericButtonBehaviour* b = ButtonClaimButt.get()) b->buttonActive = enough;
}

void PrefabRewardChristmasEvent::ButtonClick(const std::string& what) {
    if (what == "ButtonClaim") {
        claim();
    } else if (what == "ImageItem") {
        const Tier* t = tierOf(thisIndex);
        ChristmasManager* manager = ChristmasManager::sharedChristmasManager.get();
        Engine* engine = manager ? manager->engine.get() : nullptr;
        if (t && engine)
            if (PopupInfoText* info = engine->popupInfoText.get()) info->ShowPopup(t->infoTitle, t->infoBody);
    }
}

void PrefabRewardChristmasEvent::claim() {
    ChristmasManager* manager = ChristmasManager::sharedChristmasManager.get();
    // A second tap (or a hold) before the row redraws must not pay the tier again.
    if (!manager || !tierOf(thisIndex) || manager->GetHasClaimReward(thisIndex) > 0 ||
        manager->HowManyHasUnlocked() < 3 * thisIndex)
        return;
    // Tiers 3, 7 and 12 hand their reward to EventRewards and return no lines, so this list is not
    // opened for them.
    const std::vector<objectReward> lines = grant();
    if (!lines.empty())
        if (PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get())
            list->ShowPopup("CLAIM REWARD", lines);
    manager->SetHasClaimReward(thisIndex);
    manager->SaveVariable();
    Ctr();
}

std::vector<objectReward> PrefabRewardChristmasEvent::grant() {
    ChristmasManager* manager = ChristmasManager::sharedChristmasManager.get();
    Engine* engine = manager ? manager->engine.get() : nullptr;
    PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    if (!pdb) return {};
    // The pointer can be followed without a test because claim, the caller, has already turned
    // away a thisIndex outside the table.
    const Tier& t = *tierOf(thisIndex);
    std::vector<objectReward> lines;
    switch (thisIndex) {
    case 1:
    case 2:
    case 4:
        pdb->playerMedalLoot = values::addSaturated(pdb->playerMedalLoot, t.amount);
        engine->RefreshButtonTopLeft();
        lines.emplace_back(t.amount, t.picture, t.name);
        break;
    case 3:
        EventRewards::GiveEquipment(*engine, &Equipment::ctrBlueEquipment);
        break;
    case 7:
        EventRewards::GiveEquipment(*engine, &Equipment::ctrPurpleEquipment);
        break;
    case 5:
    case 9:
    case 11:
        engine->AddDiamond(t.amount);
        lines.emplace_back(t.amount, t.picture, t.name);
        break;
    case 6:
        pdb->AddRefineStone(t.amount);
        lines.emplace_back(t.amount, t.picture, t.name);
        break;
    case 8: {
        // One line per kind drawn, in order of first draw.
        std::vector<std::pair<int, int>> drawn; // kind, count
        // Each draw is credited singly and tallied by kind. If five draws give A, B, A, C, A, the
        // player gets five items and the list shows three lines: 3 of A, 1 of B, 1 of C.
        for (int i = 0; i < t.amount; ++i) {
            const int kind =
                platform::Random::range(static_cast<int>(ItemMedal::enumItemMedalType::Whistle),
                                        static_cast<int>(ItemMedal::enumItemMedalType::ToyLight) + 1);
            pdb->AddItemMedal(static_cast<ItemMedal::enumItemMedalType>(kind), 1);
            auto it =
                std::find_if(drawn.begin(), drawn.end(), [kind](const auto& d) { return d.first == kind; });
            if (it == drawn.end())
                drawn.emplace_back(kind, 1);
            else
                ++it->second;
        }
        for (const auto& [kind, count] : drawn) {
            const ItemMedal item = ItemMedal::Create(static_cast<ItemMedal::enumItemMedalType>(kind), count);
            lines.emplace_back(count, item.SpriteName, item.nama);
        }
        break;
    }
    case 10:
        pdb->quickRebirthTicket = values::addSaturated(pdb->quickRebirthTicket, t.amount);
        lines.emplace_back(t.amount, t.picture, t.name);
        break;
    case 12:
        EventRewards::GiveCostume(*engine, Costume::enumCostumeName::SnowWinter);
        break;
    default:
        break;
    }
    return lines;
}
