/*
 * Runs one row of the diamond shop, with desc deciding what it is. Ctr draws the row and sets it
 * as the click target of its buy button, and ButtonClick carries out the sale. Three tables
 * describe the costumes, multipliers and medal boxes, while the refine stone and the gold lump are
 * handled by their keys alone. A purchase passes the stage requirement, the key lookup and the
 * diamond check in that order before anything is granted. The owned flags live in PlayerDatabase,
 * so Ctr has to run again after one changes.
 */
#include "ui/PrefabShop.h"

#include "battle/Engine.h"
#include "core/Refs.h"
#include "core/Values.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "data/Costume.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupInfoText.h"

namespace {

// Ties a shop key to the costume it sells. owned points to a PlayerDatabase member, not to a
// value, so pdb->*row->owned reads or sets the flag of whichever record is at hand.
struct CostumeRow {
    const char* desc;
    Costume::enumCostumeName kind;
    bool PlayerDatabase::*owned;
    bool free;
};
constexpr CostumeRow kCostumes[] = {
    {"BeaterShop", Costume::enumCostumeName::Beater, &PlayerDatabase::shopCostumeBeater, false},
    {"LastGirlsShop", Costume::enumCostumeName::LastGirlsUniform, &PlayerDatabase::shopCostumeLastGirls,
     false},
    {"YamabukiShop", Costume::enumCostumeName::YamabukiUniform, &PlayerDatabase::shopCostumeYamabuki, false},
    // Given away: the row shows a price but charges nothing.
    {"PinkySoldierShop", Costume::enumCostumeName::PinkySoldier, &PlayerDatabase::shopCostumePinkySoldier,
     true},
    {"RedCellShop", Costume::enumCostumeName::RedCell, &PlayerDatabase::shopCostumeRedCell, false},
    {"SmallNinjaShop", Costume::enumCostumeName::SmallNinja, &PlayerDatabase::shopCostumeSmallNinja, false},
};

struct MultiplierRow {
    const char* desc;
    bool PlayerDatabase::*owned;
    const char* icon;
    const char* title;
    const char* body;
};
constexpr MultiplierRow kMultipliers[] = {
    {"ShopGoldMultiplier", &PlayerDatabase::shopGoldMultiplier, "UI/store_gold_double", "Double Enemy Gold",
     "infoDoubleEnemyGold"},
    {"ShopAtkMultiplier", &PlayerDatabase::shopAtkMultiplier, "UI/store_attack_double", "Double ATK",
     "infoDoubleATK"},
    {"ShopRebornMultiplier", &PlayerDatabase::shopRebornMultiplier, "UI/store_reborntoken_double",
     "Double Rebirth Token", "infoDoubleRebornToken"},
};

struct MedalBoxRow {
    const char* desc;
    int boxes;
};
constexpr MedalBoxRow kMedalBoxes[] = {{"Shop60Medals", 60}, {"Shop12Medals", 12}, {"Shop2Medals", 2}};

constexpr const char* kRefineStone = "ShopRefineStone";
constexpr const char* kLotsGold = "ShopLotsGold";

// Compares the text, not the pointers, as desc is a std::string. The result points into a constant
// table, so it stays valid for the whole run; null means the key is not in that table.
template <class Row, size_t N> const Row* find(const Row (&rows)[N], const std::string& desc) {
    for (const Row& row : rows)
        if (desc == row.desc) return &row;
    return nullptr;
}

// Each search resumes after the inserted value, so a value that contains the placeholder is not
// expanded again. The placeholder must not be empty: an empty one matches everywhere and the loop
// would not end.
std::string replaceAll(std::string words, const std::string& placeholder, const std::string& value) {
    for (size_t at = words.find(placeholder); at != std::string::npos;
         at = words.find(placeholder, at + value.size()))
        words.replace(at, placeholder.size(), value);
    return words;
}

} // namespace

// Works from the record at the time of the call, so the title drawn by Ctr and the amount paid by
// ButtonClick agree as long as the figures have not changed between them. A base of 3 gold and a
// getMonsterGoldPlus of 2 give 3 * 10 * 2 = 60 before the tuning multiplier.
double_vintrel PrefabShop::lotsGoldAmount() const {
    Engine* e = engine.get();
    if (!e || !e->pdb) return double_vintrel(0);
    // The stage's own hit points, never the monster on the field: a boss must not multiply the price.
    double_vintrel amount = Tuning::getFormulaGoldFromHP(e->pdb->enemyHP, false) * 10;
    amount *= double_vintrel(e->pdb->getMonsterGoldPlus());
    amount *= Tuning::shopLotsGoldMultiplier;
    return amount;
}

bool PrefabShop::Ctr() {
    refs::setText(TextTitle, LanguageManager::GetStringUI(desc));
    refs::setText(TextHarga, std::to_string(price));
    if (platform::Image* buy = ButtonBuy.get()) {
        butt = buy->getComponent<GenericButtonBehaviour>();
        if (GenericButtonBehaviour* b = butt.get()) {
            b->clickable = platform::Ref<ClickableGenericButton>(this);
            b->clickOnMouseUp = true;
        }
    }
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return true;

    if (desc == kLotsGold) {
        refs::setText(TextTitle,
                      replaceAll(LanguageManager::GetStringUI(desc), "xxx", lotsGoldAmount().print()));
        return true;
    }
    if (const CostumeRow* row = find(kCostumes, desc)) {
        const bool owned = pdb->*row->owned;
        // Buy and change exclude each other: an owned costume offers the change button in place of
        // the buy button.
        refs::setActive(refs::objectOf(ButtonBuy), !owned);
        if (GenericButtonBehaviour* change = ButtonCostumeChange.get())
            change->gameObject()->setActive(owned);
        return true;
    }
    if (const MultiplierRow* row = find(kMultipliers, desc)) {
        const bool owned = pdb->*row->owned;
        refs::setActive(refs::objectOf(ButtonBuy), !owned);
        if (owned) gameObject()->setAsLastSibling();
    }
    return true;
}

platform::Vec3 PrefabShop::buyPosition() const {
    platform::Image* buy = ButtonBuy.get();
    return buy ? buy->gameObject()->worldPosition() : gameObject()->worldPosition();
}

bool PrefabShop::GetEnoughDiamond() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return false;
    if (e->pdb->playerDiamond >= price) return true;
    if (NumberManager* numbers = e->numberManager.get()) {
        const platform::Vec3 at = buyPosition();
        numbers->ShowFloatingText(LanguageManager::GetStringUI("Not enough diamonds"), at.x, at.y);
    }
    return false;
}

// Uses engine unchecked, so it may be called only once ButtonClick has found the engine and the
// diamonds have been checked.
void PrefabShop::charge() {
    engine->AddDiamond(-price);
}

void PrefabShop::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    // Comes before every command, the costume change included. With levelReq 50, a highest stage
    // of 49 opens the notice and 50 goes on.
    if (pdb->achievementHighestStage < levelReq) {
        if (PopupFeatureLocked* locked = e->popupFeatureLocked.get()) locked->ShowPopup(levelReq);
        return;
    }
    if (what == "ButtonCostumeChange") {
        if (PopupCostumeInventory* costumes = e->popupInventoryCostume.get()) costumes->ShowPopup();
        SoundManager::playAudio("sfxClick_2");
        return;
    }

    const CostumeRow* costume = find(kCostumes, desc);
    const MultiplierRow* multiplier = find(kMultipliers, desc);
    const MedalBoxRow* boxes = find(kMedalBoxes, desc);
    // An unknown key stops the click before GetEnoughDiamond, which could otherwise show its
    // message for a row that sells nothing.
    const bool known = costume || multiplier || boxes || desc == kRefineStone || desc == kLotsGold;
    if (!known || !GetEnoughDiamond()) return;
    NumberManager* numbers = e->numberManager.get();
    const platform::Vec3 at = buyPosition();

    if (desc == kRefineStone) {
        pdb->AddRefineStone(1);
        if (numbers) numbers->ShowNumberIcon("UI/ui_refinestone", "+1", at.x, at.y);
        if (!pdb->tutorial_refine_stone) {
            pdb->tutorial_refine_stone = true;
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("equipment/refine_stone", "Refine Stone", "Refine Stone Desc");
        }
        charge();
        SoundManager::playAudio("sfx_coins_2");
    } else if (boxes) {
        pdb->playerMedalLoot = values::addSaturated(pdb->playerMedalLoot, boxes->boxes);
        e->RefreshButtonTopLeft();
        charge();
        SoundManager::playAudio("sfx_coins_2");
        if (numbers)
            numbers->ShowNumberIcon("UI/ui_emptymedal", "+" + std::to_string(boxes->boxes), at.x, at.y);
    } else if (desc == kLotsGold) {
        // Kept in a local so the gold added and the number shown are the same.
        const double_vintrel amount = lotsGoldAmount();
        e->AddGold(amount);
        charge();
        SoundManager::playAudio("sfx_coins_2");
        if (numbers) numbers->ShowGoldNumber(amount, at.x, at.y);
    } else if (costume) {
        // Tested at the click too, not just when the row is drawn, so a repeated click neither
        // adds a second costume nor charges again.
        if (pdb->*costume->owned) return;
        pdb->*costume->owned = true;
        Costume bought;
        bought.ctr(costume->kind);
        pdb->ArrayCostume.push_back(bought);
        if (!costume->free) charge();
        if (PopupCostumeInventory* costumes = e->popupInventoryCostume.get()) costumes->ShowPopup();
        SoundManager::playAudio("sfx_coins_2");
        // Needs the owned flag set above, as it swaps the buttons by it.
        Ctr();
        pdb->CalculateNewAttack();
        e->RefreshAllMedalPrefab();
    } else if (multiplier) {
        if (pdb->*multiplier->owned) return;
        // The gold and attack flags are set by the notice itself, which also redraws this row.
        if (desc == "ShopRebornMultiplier") pdb->shopRebornMultiplier = true;
        // The notice redraws the row, so the reference to it is put in place before ShowPopup.
        e->TempPrefabShop = platform::Ref<PrefabShop>(this);
        charge();
        SoundManager::playAudio("sfx_coins_2");
        Ctr();
        if (PopupInfoText* info = e->popupInfoText.get())
            info->ShowPopup(multiplier->icon, multiplier->title, multiplier->body);
    }
}
