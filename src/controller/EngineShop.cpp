// The controller's equipment tab with its crafting and the shop tab with its video offers.
#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/EngineParts.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/hooks/AdsHooks.h"
#include "data/Equipment.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/JobHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PrefabShop.h"
#include "ui/ShopItemManager.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec3;
using namespace engine_parts;

namespace {

// A whole number held in a float, in decimal.
std::string wholeText(float value) {
    return std::to_string(static_cast<long long>(value));
}

std::string twoDigits(float value) {
    return (value < 10.0f ? "0" : "") + wholeText(value);
}

// The diamonds that finish a crafting with `left` seconds to go: one per whole minute left.
int instantCraftCost(float left) {
    const float hours = std::floor(left / 3600.0f);
    const float minutes = std::floor((left - hours * 3600.0f) / 60.0f);
    const float cost = (hours * 60.0f + minutes) * Tuning::craftingDiamondCostPerMinute;
    if (!(cost > 0.0f)) return 0;
    return cost >= 2147483647.0f ? INT_MAX : static_cast<int>(cost);
}

} // namespace

void Engine::RefreshTabEquipment() {
    if (!pdb || pdb->activeTab != kTabEquipment) return;
    setText(TextEquipment, text("EQUIPMENT"));
    setText(TextCraftNew, text("CRAFT NEW"));
    setText(TextSpeedUp, text("SPEED UP"));

    // The record always holds its five slots; an empty slot is an item without a name.
    static const int kSlotStage[PlayerDatabase::equipmentSlots] = {
        0, Tuning::levelReqEquipmentSlot2, Tuning::levelReqEquipmentSlot3, Tuning::levelReqEquipmentSlot4,
        Tuning::levelReqEquipmentSlot5};
    for (size_t i = 0; i < ArrayPrefabEquipment.size() && i < pdb->arrayEquipment.size(); ++i)
        RefreshPrefabEquipment(&pdb->arrayEquipment[i], ArrayPrefabEquipment[i].get(), kSlotStage[i]);

    const bool crafting = pdb->craftingTimeStart > 0;
    setActive(ButtonStartCrafting, !crafting);
    setActive(HolderProgressCrafting, crafting);
    if (crafting) RefreshTimerCrafting();

    if (SceneObject* costume = ImageCostume.get())
        if (auto* image = costume->getComponent<platform::Image>())
            image->sprite = AssetManager::GetSprite(pdb->getPlayerCostume().SpriteName);
}

void Engine::RefreshPrefabEquipment(Equipment* equip, SceneObject* what, int level) {
    if (!what || !pdb) return;
    SceneObject* weapon = what->findChild("ImageWeapon");
    if (pdb->achievementHighestStage < level) {
        setPicture(what, "UI/equipment_slot_lock");
        if (weapon) weapon->setActive(false);
        return;
    }
    setPicture(what, "UI/equipment_slot_bg");
    if (!equip || equip->nama.empty()) {
        Log::info("equip null");
        if (weapon) weapon->setActive(false);
        Misc::SetColor(what, platform::Color::white());
        return;
    }
    if (weapon) {
        weapon->setActive(true);
        if (auto* image = weapon->getComponent<platform::Image>())
            if (platform::Sprite* sprite = AssetManager::GetSprite(equip->SpriteName)) image->sprite = sprite;
    }
    Misc::SetColor(what, equip->getRarityColor());
}

float Engine::craftingElapsed() {
    const int now = Misc::GetCurrentSeconds();
    if (Misc::PullStampBack(pdb->craftingTimeStart, now)) pdb->craftingTimeStart = std::max(now, 1);
    return static_cast<float>(static_cast<long long>(now) - pdb->craftingTimeStart);
}

float Engine::craftingRatio() {
    const float elapsed = craftingElapsed();
    if (pdb->craftingTimeMaximumSeconds <= 0) return 1.0f;
    return std::clamp(elapsed / static_cast<float>(pdb->craftingTimeMaximumSeconds), 0.0f, 1.0f);
}

void Engine::RefreshTimerCrafting() {
    if (!pdb || pdb->craftingTimeStart <= 0) return;
    const float ratio = craftingRatio();
    const float elapsed = craftingElapsed();
    const float total = static_cast<float>(pdb->craftingTimeMaximumSeconds);
    SceneObject* progress = ProgressGreen.get();
    if (ratio >= 1.0f) {
        if (progress) {
            progress->setActive(true);
            progress->setLocalScale({1, 1, 1});
        }
        setText(TextDiamondInstant, "0");
        setText(TextTimerCraft, text("CraftingFinished"));
        return;
    }
    const float left = total - elapsed;
    const float h = std::floor(left / 3600.0f);
    const float m = std::floor((left - h * 3600.0f) / 60.0f);
    const float s = std::fmod(left, 60.0f);
    std::string clock = twoDigits(m) + ":" + twoDigits(s);
    if (h >= 1.0f) clock = wholeText(h) + ":" + clock;
    setText(TextTimerCraft, clock);
    setText(TextDiamondInstant, std::to_string(instantCraftCost(left)));
    if (progress) {
        if (ratio >= 0.001f) {
            progress->setActive(true);
            progress->setLocalScale({ratio, 1, 1});
        } else {
            progress->setActive(false);
        }
    }
}

void Engine::RefreshTabShop() {
    if (!pdb || pdb->activeTab != kTabShop) return;
    if (!hasInitShop) {
        hasInitShop = true;
        // A row that could not be set up is tried again at the next opening.
        for (const auto& row : arrayPrefabShop)
            if (PrefabShop* r = row.get(); r && !r->Ctr()) hasInitShop = false;
    }
    setText(TextAtkMultiplier, text("ShopAtkMultiplier"));
    setText(TextInfoWatchVideo, text("TextWatchVideo"));
    setText(TextInfoWatchVideoATK, text("TextWatchVideoATK"));
    setText(TextInfoWatchVideoGold, text("TextWatchVideoGold"));
    RefreshWatchVideo();
    if (ShopItemManager* items = shopItemManager.get()) items->Ctr();
}

void Engine::RefreshWatchVideo() {
    if (!pdb) return;
    refreshVideoCooldown(pdb->shopCooldownWatchVideo, 1800, TextWatchVideo.get(), ButtonWatchDiamond.get(),
                         ButtonWatchDiamondCooldown.get());
    // A boost that has run out is switched off in the record.
    if (refreshVideoCooldown(pdb->ads_double_attack, Tuning::durationATKAds, TextWatchVideoATK.get(),
                             ButtonWatchVideoATK.get(), ButtonWatchVideoATKCooldown.get()))
        pdb->ads_double_attack = 0;
    if (refreshVideoCooldown(pdb->ads_double_gold, Tuning::durationGoldAds, TextWatchVideoGold.get(),
                             ButtonWatchVideoGold.get(), ButtonWatchVideoGoldCooldown.get()))
        pdb->ads_double_gold = 0;
}

bool Engine::refreshVideoCooldown(int cooldown, int maxcooldown, platform::Text* label,
                                  SceneObject* buttonWatch, SceneObject* buttonWatchCooldown) {
    const long long elapsed = static_cast<long long>(Misc::GetCurrentSeconds()) - cooldown;
    if (cooldown != 0 && elapsed <= maxcooldown) {
        if (buttonWatchCooldown) {
            buttonWatchCooldown->setActive(true);
            if (auto* image = buttonWatchCooldown->getComponent<platform::Image>())
                image->fillAmount = 1.0f - static_cast<float>(elapsed) / static_cast<float>(maxcooldown);
        }
        setButtonActive(buttonWatch, false);
        const long long left = maxcooldown - elapsed;
        if (label) {
            if (left > 3600) {
                const long long hours = left / 3600;
                label->text = ">" + std::to_string(hours) + " " + text(hours == 1 ? "Hour" : "Hours");
            } else {
                const long long minutes = left / 60, seconds = left % 60;
                label->text = (left < 600 ? "0" : "") + std::to_string(minutes) + ":" +
                              (seconds <= 9 ? "0" : "") + std::to_string(seconds);
            }
        }
        return false;
    }
    if (buttonWatchCooldown) buttonWatchCooldown->setActive(false);
    if (label) label->text = text("WATCH");
    setButtonActive(buttonWatch, true);
    return true;
}

void Engine::HideAllShopTab() {
    setActive(DiamondTab, false);
    setActive(WatchVideoTab, false);
    setActive(CostumeTab, false);
    setPicture(ButtonDiamondTab.get(), "UI/button_diamond_tab");
    setPicture(ButtonWatchVideosTab.get(), "UI/button_watch_tab");
    setPicture(ButtonCostumeTab.get(), "UI/button_costume_tab");
}

void Engine::openShopSubTab(const std::string& what) {
    struct SubTab {
        const char* button;
        SceneObject* buttonObject;
        SceneObject* panel;
        const char* picture;
    };
    const SubTab tabs[] = {
        {"ButtonDiamondTab", ButtonDiamondTab.get(), DiamondTab.get(), "UI/button_diamond_tab"},
        {"ButtonWatchVideosTab", ButtonWatchVideosTab.get(), WatchVideoTab.get(), "UI/button_watch_tab"},
        {"ButtonCostumeTab", ButtonCostumeTab.get(), CostumeTab.get(), "UI/button_costume_tab"},
    };
    for (const SubTab& tab : tabs) {
        const bool open = what == tab.button;
        if (tab.panel) tab.panel->setActive(open);
        setPicture(tab.buttonObject, std::string(tab.picture) + (open ? "_selected" : ""));
    }
    HideTabShopItem();
}

void Engine::HideTabShopItem() {
    if (ShopItemManager* items = shopItemManager.get()) items->HideTabShopItem();
}

void Engine::watchVideo(const std::string& tag, SceneObject* button) {
    if (AdsHooks::available()) {
        AdsHooks::show(tag);
        return;
    }
    if (NumberManager* numbers = numberManager.get())
        numbers->ShowFloatingText(text("NoAds"), 0.0f, button ? button->worldPosition().y : 0.0f);
}

void Engine::ShowEquipment(int indexEquipment, int levelRequirement) {
    if (!pdb) return;
    if (pdb->achievementHighestStage < levelRequirement) {
        if (PopupFeatureLocked* locked = popupFeatureLocked.get()) locked->ShowPopup(levelRequirement);
        return;
    }
    if (indexEquipment < 0 || indexEquipment >= static_cast<int>(pdb->arrayEquipment.size())) return;
    equipmentChangeIndex = indexEquipment;
    if (PopupEquipmentInfo* info = popupEquipmentInfo.get())
        info->ShowPopup(&pdb->arrayEquipment[static_cast<size_t>(indexEquipment)]);
}

void Engine::instantCraft() {
    // No crafting running means nothing to finish: without this a press would hand out a free item.
    if (pdb->craftingTimeStart <= 0) return;
    const float left = static_cast<float>(pdb->craftingTimeMaximumSeconds) - craftingElapsed();
    const int cost = instantCraftCost(left);
    if (pdb->playerDiamond < cost) {
        if (NumberManager* numbers = numberManager.get()) {
            const Vec3 at = TextDiamondInstant ? TextDiamondInstant->gameObject()->worldPosition() : Vec3{};
            numbers->ShowFloatingText("Not enough diamonds", at.x, at.y);
        }
        return;
    }
    AddDiamond(-cost);
    CompleteCrafting();
}

void Engine::CompleteCrafting() {
    if (!pdb) return;
    pdb->craftingTimeStart = 0;
    Equipment item;
    item.ctr(this, pdb->craftingHour);
    pdb->achievementEquipmentCrafted = addSaturated(pdb->achievementEquipmentCrafted, 1);
    pdb->arrayInventoryEquipment.push_back(item);
    if (PopupCraftingComplete* complete = popupCraftingComplete.get())
        complete->ShowPopup(pdb->arrayInventoryEquipment.back());
    RefreshTabEquipment();
    SoundManager::playAudio("sfxCraftComplete");
    JobHooks::increment(Job::enumJobName::EquipmentCraft, 1);
    pdb->TryClearAchievement(Achievement::enumNumberUsed::achievementCraftEquipment,
                             double_vintrel(pdb->achievementEquipmentCrafted), this);
    GameServicesHooks::increment("achievement_i_am_a_blacksmith");
    SaveGame();
}
