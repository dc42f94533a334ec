/*
 * Draws the item shop's offer, times its renewal and fills the panel from it. The offer and the
 * minute it was drawn are kept in the player's record, so the countdown and a press on the tab
 * compare the same stamp with the game clock and lead to the same renewal. A renewal replaces the
 * stored list and then refreshes the panel, whose slots take the offers in list order.
 */
#include "ui/ShopItemManager.h"

#include "battle/Engine.h"
#include "core/Refs.h"
#include "core/Misc.h"
#include "managers/SoundManager.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PrefabShopItem.h"

namespace {

using Kind = ItemMedal::enumItemMedalType;

struct MedalItemOffer {
    Kind kind;
    int most; // quantities run from 1 to this
};
// Milk is never offered.
constexpr MedalItemOffer kMedalItems[] = {{Kind::Whistle, 7},  {Kind::PetFood, 5}, {Kind::ToyBone, 3},
                                          {Kind::ToyCrab, 3},  {Kind::ToyClaw, 3}, {Kind::ToyLeaf, 3},
                                          {Kind::ToyLight, 3}, {Kind::ToyMeat, 3}};

// Serves both as the settings key and as the name of the analytics event.
constexpr const char* kUnlockedSetting = "hasUnlockedShopItemManager";

} // namespace

void ShopItemManager::onStart() {
    updateTimer();
    // The countdown ticks while the panel shows; a renewal then falls due on screen.
    scheduleRepeating("updateTimer", 0.0f, 3.0f, [this] {
        if (gameObject()->activeInHierarchy()) updateTimer();
    });
}

void ShopItemManager::Ctr() {
    platform::Log::info("constructor ShopItemManager");
    Misc::SetColor(ButtonTabShopItem.get(),
                   canOpenShopitem() ? Misc::GetColor(255, 255, 255, 1) : Tuning::colorButtonDisable);
}

bool ShopItemManager::canOpenShopitem() const {
    const Engine* e = engine.get();
    return e && e->pdb && e->pdb->rebirthCounter > 1;
}

void ShopItemManager::ButtonClick(const std::string& what) {
    if (what != "ButtonShopItemTab") return;
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    if (!canOpenShopitem()) {
        if (PopupFeatureLocked* locked = e->popupFeatureLocked.get()) locked->ShowPopup("ShopItemLockedText");
        return;
    }
    // The stored flag lets the event go out on the first opening only.
    if (platform::Settings::getInt(kUnlockedSetting) == 0) {
        AnalyticsHooks::event(kUnlockedSetting);
        platform::Settings::setInt(kUnlockedSetting, 1);
    }
    // Returns without touching the panel while the current offer stands, so the panel is opened by
    // its own call after it.
    RefreshNewItems();
    RefreshTabShopItem();
    SoundManager::playAudio("sfxClick");
}

void ShopItemManager::clampStampToNow() {
    // A clock moved back would make the offer stand longer than its time and the countdown overshoot.
    PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    const int now = Misc::GetCurrentMinutes();
    // A stamp of 0 means nothing has been drawn yet; it stays 0 because the renewal checks read it
    // as due.
    if (pdb && pdb->cooldownRefreshShopItem != 0) Misc::PullStampBack(pdb->cooldownRefreshShopItem, now);
}

void ShopItemManager::RefreshNewItems() {
    PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    if (!pdb) return;
    clampStampToNow();
    const int now = Misc::GetCurrentMinutes();
    const int stamp = pdb->cooldownRefreshShopItem;
    // The limit itself still keeps the offer: with a stamp of 1000 and a limit of 300, minute 1300
    // returns here and minute 1301 renews. The subtraction is done in long long so that distant
    // values cannot overflow an int.
    if (stamp != 0 && static_cast<long long>(now) - stamp <= Tuning::maxCooldownButtonRefreshShopItem) return;
    // A renewal is stamped; without a clock to stamp it the offer stands.
    if (!Misc::ClockUsable()) return;

    pdb->cooldownRefreshShopItem = now;
    pdb->ArrayShopItem.clear();
    for (int i = 0; i < 3; ++i) {
        ItemMedal offer;
        bool distinct = false;
        // Draws again while the kind is already held, whatever its quantity. The loop ends because
        // at most two kinds are held and the draw can give many more.
        while (!distinct) {
            offer = getRandomShopItem();
            distinct = true;
            for (const ItemMedal& held : pdb->ArrayShopItem)
                if (held.itemType == offer.itemType) distinct = false;
        }
        pdb->ArrayShopItem.push_back(offer);
    }
    RefreshTabShopItem();
}

// Picks an index with a chance proportional to its weight, so the weights need not add up to 1.
// With kWeights the total is 0.645; a random 0.5 makes r 0.3225, the first three weights take it
// down to 0.2475, and that is below 0.5, so index 3 is returned. At least one weight is required.
float ShopItemManager::Choose(std::span<const float> probs) {
    float total = 0.0f;
    for (float p : probs)
        total += p;
    float r = total * platform::Random::range(0.0f, 1.0f);
    for (size_t i = 0; i < probs.size(); ++i) {
        if (r < probs[i]) return static_cast<float>(i);
        r -= probs[i];
    }
    // Reached when r is still not below the last weight, through rounding or a random value of
    // exactly 1.
    return static_cast<float>(probs.size() - 1);
}

ItemMedal ShopItemManager::getRandomShopItem() {
    // The case numbers are positions in kWeights, so both must change together.
    switch (static_cast<int>(Choose(kWeights))) {
    case 0:
        return ItemMedal::Create(Kind::EquipGold, 1);
    case 1:
        return ItemMedal::Create(Kind::EquipPurple, 1);
    case 2:
        return ItemMedal::Create(Kind::EquipBlue, 1);
    case 3: {
        // The upper end of the integer range is left out: 0 to 8 covers the eight table entries
        // and must follow the table's size, and a Whistle comes in 1 to 7.
        const MedalItemOffer& item = kMedalItems[platform::Random::range(0, 8)];
        return ItemMedal::Create(item.kind, platform::Random::range(1, item.most + 1));
    }
    default:
        return ItemMedal::Create(Kind::RefineStone, platform::Random::range(1, 5));
    }
}

void ShopItemManager::RefreshTabShopItem() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    refs::setPicture(ButtonTabShopItem.get(), "UI/button_shopitem_tab_selected");
    gameObject()->setActive(true);
    const std::vector<ItemMedal>& offer = e->pdb->ArrayShopItem;
    for (size_t k = 0; k < ArrayPrefabShopItem.size(); ++k)
        if (PrefabShopItem* slot = ArrayPrefabShopItem[k].get())
            slot->Ctr(k < offer.size() ? &offer[k] : nullptr);
    // Reads which slots are active, so it has to follow the loop that fills them.
    ShowSoldOut();
    e->HideAllShopTab();
}

void ShopItemManager::ShowSoldOut() {
    bool empty = true;
    for (const auto& slot : ArrayPrefabShopItem)
        if (PrefabShopItem* s = slot.get(); s && s->gameObject()->activeSelf()) empty = false;
    if (platform::Text* line = TextSoldOut.get()) line->gameObject()->setActive(empty);
}

void ShopItemManager::HideTabShopItem() {
    refs::setPicture(ButtonTabShopItem.get(), "UI/button_shopitem_tab");
    gameObject()->setActive(false);
}

void ShopItemManager::updateTimer() {
    PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    if (!pdb) return;
    // Its parity picks the text colour, so the countdown changes colour on each call.
    ++cntloop;
    clampStampToNow();
    const int now = Misc::GetCurrentMinutes();
    if (pdb->cooldownRefreshShopItem == 0 ||
        static_cast<long long>(now) - pdb->cooldownRefreshShopItem > Tuning::maxCooldownButtonRefreshShopItem)
        RefreshNewItems();
    // Computed after the possible renewal so that it uses the new stamp. With a stamp of 1000 and
    // a limit of 300, minute 1050 leaves 250 minutes, shown as 04:10.
    const long long remaining =
        Tuning::maxCooldownButtonRefreshShopItem + static_cast<long long>(pdb->cooldownRefreshShopItem) - now;
    const long long hours = remaining / 60;
    long long minutes = remaining % 60;
    // At exactly the limit nothing remains but the offer still stands, so 00:01 is shown instead
    // of 00:00.
    if (remaining <= 59 && minutes <= 0) minutes = 1;
    refs::setText(TextCooldown, LanguageManager::GetStringUI("Next items on") +
                                    (cntloop % 2 == 1 ? " <color=#ff9922>" : " <color=#ffff00>") + "0" +
                                    std::to_string(hours) + ":" + (minutes <= 9 ? "0" : "") +
                                    std::to_string(minutes) + "</color>");
}
