// The controller's commands: what every pressed command button of the game scene does.
#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/BossManager.h"
#include "battle/ButtonSkill.h"
#include "battle/EngineParts.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/AnalyticsHooks.h"
#include "data/Equipment.h"
#include "data/Guardian.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupAchievementClear.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingChoice.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupGetMedal.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupOption.h"
#include "ui/PopupRebirth.h"
#include "ui/PopupReorder.h"
#include "ui/PopupSummon.h"
#include "ui/PopupVessaStats.h"
#include "ui/PopupTutorial.h"

using platform::Log;
using namespace engine_parts;

namespace {

// The slot of "PrefabEquipment 1" to "PrefabEquipment 5" (0 to 4), or -1 for any other name.
int equipmentSlotOf(const std::string& what) {
    static const char* const kSlots[] = {"PrefabEquipment 1", "PrefabEquipment 2", "PrefabEquipment 3",
                                         "PrefabEquipment 4", "PrefabEquipment 5"};
    for (int i = 0; i < 5; ++i)
        if (what == kSlots[i]) return i;
    return -1;
}

} // namespace

void Engine::SaveGame() {
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}

void Engine::ShowTutorial(const std::string& what) {
    if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ShowPopup(what);
}

void Engine::ShowAchievementClear(Achievement& what) {
    if (PopupAchievementClear* toast = popupAchievementClear.get()) toast->ShowPopup(what);
}

void Engine::ButtonClick(const std::string& what) {
    // The buttons a tutorial step points at move the tutorial on, even while a popup is open.
    static const char* const kTutorialCommands[] = {"ButtonReorder",     "ButtonRebirth",
                                                    "ButtonTabGuardian", "ButtonTabEquipment",
                                                    "ButtonTabJob",      "ButtonStartCrafting"};
    for (const char* command : kTutorialCommands)
        if (what == command)
            if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ButtonClick(what);
    if (TherePopup || !pdb) return;
    if (what.find("ButtonSkill") != std::string::npos) return;
    if (what.find("ButtonTab") != std::string::npos) {
        ChangeTab(what);
        SoundManager::playAudio("sfxClick_2");
        return;
    }

    auto click = [](const char* sound = "sfxClick") { SoundManager::playAudio(sound); };
    if (what == "ButtonFightBoss") {
        pdb->setAutoProgress(true);
        setButtonActive(ButtonFightBoss.get(), false);
        schedule("HideButtonFightBoss", 0.5f, &Engine::HideButtonFightBoss);
        click();
    } else if (what == "ButtonGetMedal") {
        if (PopupGetMedal* popup = popupGetMedal.get()) popup->ShowPopup();
        click();
    } else if (what == "ButtonRunBoss") {
        Log::info("RUN!!");
        // Only a boss that is being fought can be left; one still running in is not stopped.
        if (parallaxSpeed <= 0.0f) bossCountdown = 0.01f;
        click("sfxMiss");
    } else if (what == "ButtonRebirth") {
        if (pdb->playerCurrentStage >= 50) {
            if (PopupRebirth* popup = popupRebirth.get()) popup->ShowPopup();
        } else if (PopupFeatureLocked* locked = popupFeatureLocked.get()) {
            locked->ShowPopup(50);
        }
        click();
    } else if (what == "ButtonReorder") {
        if (pdb->ArrayMedal.size() > 6) {
            if (PopupReorder* popup = popupReorder.get()) popup->ShowPopup();
        } else if (PopupFeatureLocked* locked = popupFeatureLocked.get()) {
            locked->ShowPopup("ReorderLockedText");
        }
        click();
    } else if (what == "ButtonSummon") {
        if (PopupSummon* popup = popupSummon.get()) popup->ShowPopup();
        click();
    } else if (what == "ButtonPhaseTwo" && !pdb->hasUnlockPhaseTwo) {
        unlockPhaseTwo();
    } else if (what == "ButtonOption") {
        if (PopupOption* option = popupOption.get()) option->ShowPopup(this);
        click();
    } else if (what == "ButtonStats") {
        if (PopupVessaStats* popup = popupVessaStats.get()) popup->ShowPopup();
        click();
    } else if (what == "ButtonDiamondTab" || what == "ButtonWatchVideosTab" || what == "ButtonCostumeTab") {
        openShopSubTab(what);
        click();
    } else if (what == "ButtonWatchDiamond") {
        watchVideo("DiamondAds", ButtonWatchDiamond.get());
    } else if (what == "ButtonWatchAtkAds") {
        watchVideo("ATKAds", ButtonWatchVideoATK.get());
    } else if (what == "ButtonWatchGoldAds") {
        watchVideo("GoldAds", ButtonWatchVideoGold.get());
    } else if (const int slot = equipmentSlotOf(what); slot >= 0) {
        // The slot's sound plays also when the slot is still locked.
        static const int kSlotStage[] = {0, Tuning::levelReqEquipmentSlot2, Tuning::levelReqEquipmentSlot3,
                                         Tuning::levelReqEquipmentSlot4, Tuning::levelReqEquipmentSlot5};
        ShowEquipment(slot, kSlotStage[slot]);
        click("sfxClick_2");
    } else if (what == "CostumeSlot") {
        if (PopupCostumeInventory* costumes = popupInventoryCostume.get()) costumes->ShowPopup();
        click("sfxClick_2");
    } else if (what == "ButtonStartCrafting") {
        if (PopupCraftingChoice* choice = popupCraftingChoice.get()) choice->ShowPopup();
        click();
    } else if (what == "ProgressGreen") {
        if (pdb->craftingTimeStart > 0 && craftingRatio() >= 1.0f) CompleteCrafting();
    } else if (what == "ButtonInstantCraft") {
        instantCraft();
    }
}

void Engine::unlockPhaseTwo() {
    using Type = Guardian::EnumGuardianType;
    static const Type kRaised[] = {Type::Bhaal,    Type::Plutus,  Type::Greedalor, Type::Ares,
                                   Type::Cupid,    Type::Artemis, Type::Atlas,     Type::Goldia,
                                   Type::Valkyrie, Type::Grecow,  Type::Luna};
    pdb->hasUnlockPhaseTwo = true;
    for (Guardian& guardian : pdb->ArrayGuardian)
        if (std::find(std::begin(kRaised), std::end(kRaised), guardian.guardianType) != std::end(kRaised))
            guardian.maxLevel = 999;
    ParticleManager::Create("ParticlePhaseTwo", 0.0f, -1.7f);
    schedule("showPopupGuardian", 1.0f, &Engine::showPopupGuardian);
    SoundManager::playAudio("sfxClick");
    AnalyticsHooks::event("HasUnlockPhaseTwoGuardian");
    RefreshTabGuardian();
}

void Engine::showPopupGuardian() {
    if (PopupInfoText* popup = popupInfoText.get()) popup->ShowPopup("PHASE 2", "PHASE 2 DESC");
}
