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
#include "data/hooks/AnalyticsHooks.h"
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
    // The position in this list is the slot number that is returned, so the order matters.
    static const char* const kSlots[] = {"PrefabEquipment 1", "PrefabEquipment 2", "PrefabEquipment 3",
                                         "PrefabEquipment 4", "PrefabEquipment 5"};
    for (int i = 0; i < 5; ++i)
        if (what == kSlots[i]) return i;
    return -1;
}

} // namespace

// The shared BossManager does the saving; while there is none the call does nothing and reports
// nothing.
void Engine::SaveGame() {
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}

void Engine::ShowTutorial(const std::string& what) {
    if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ShowPopup(what);
}

void Engine::ShowAchievementClear(Achievement& what) {
    if (PopupAchievementClear* toast = popupAchievementClear.get()) toast->ShowPopup(what);
}

// Takes the name of the pressed button through a fixed series of steps: tutorial, popup guard,
// skill buttons, tabs, command table, equipment slots. The first step that handles the name ends
// the method, and a name nobody knows is dropped without a sound.
void Engine::ButtonClick(const std::string& what) {
    // The buttons a tutorial step points at move the tutorial on, even while a popup is open.
    static const char* const kTutorialCommands[] = {"ButtonReorder",     "ButtonRebirth",
                                                    "ButtonTabGuardian", "ButtonTabEquipment",
                                                    "ButtonTabJob",      "ButtonStartCrafting"};
    // Runs before the guard below, because a tutorial step may itself have a popup open and would
    // otherwise never hear of the press.
    for (const char* command : kTutorialCommands)
        if (what == command)
            if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ButtonClick(what);
    // An open popup blocks every command behind it. The check on pdb lets the commands below use
    // the player data without testing it again.
    if (TherePopup || !pdb) return;
    if (what.find("ButtonSkill") != std::string::npos) return;
    // Matches the bottom tabs such as "ButtonTabJob". The shop's sub-tabs, such as
    // "ButtonDiamondTab", do not contain "ButtonTab" and go on to the table. The click is played
    // even when ChangeTab answers with a locked notice.
    if (what.find("ButtonTab") != std::string::npos) {
        ChangeTab(what);
        SoundManager::playAudio("sfxClick_2");
        return;
    }

    // Most commands open one screen and click; the sound is played after the command ran (none where
    // the command plays its own).
    struct Command {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they get
        // the engine as their argument.
        void (*run)(Engine&);
        const char* sound;
    };
    static const Command kCommands[] = {
        {"ButtonFightBoss",
         [](Engine& e) {
             // The button is disabled at once and hidden half a second later, so it cannot be
             // pressed again in between.
             e.pdb->setAutoProgress(true);
             setButtonActive(e.ButtonFightBoss.get(), false);
             e.schedule("HideButtonFightBoss", 0.5f, &Engine::HideButtonFightBoss);
         },
         "sfxClick"},
        {"ButtonGetMedal",
         [](Engine& e) {
             if (PopupGetMedal* popup = e.popupGetMedal.get()) popup->ShowPopup();
         },
         "sfxClick"},
        {"ButtonRunBoss",
         [](Engine& e) {
             Log::info("RUN!!");
             // Only a boss that is being fought can be left; one still running in is not stopped.
             if (e.parallaxSpeed <= 0.0f) e.bossCountdown = 0.01f;
         },
         "sfxMiss"},
        {"ButtonRebirth",
         [](Engine& e) {
             // Stage 50 is the first that opens the popup; at 49 the notice names 50 instead.
             // RefreshButtonTopLeft tints the button by the same limit, so both must change
             // together.
             if (e.pdb->playerCurrentStage >= 50) {
                 if (PopupRebirth* popup = e.popupRebirth.get()) popup->ShowPopup();
             } else if (PopupFeatureLocked* locked = e.popupFeatureLocked.get()) {
                 locked->ShowPopup(50);
             }
         },
         "sfxClick"},
        {"ButtonReorder",
         [](Engine& e) {
             // Reordering needs at least seven medals; with six the notice appears.
             // RefreshButtonTopLeft uses the same test for the tint.
             if (e.pdb->ArrayMedal.size() > 6) {
                 if (PopupReorder* popup = e.popupReorder.get()) popup->ShowPopup();
             } else if (PopupFeatureLocked* locked = e.popupFeatureLocked.get()) {
                 locked->ShowPopup("ReorderLockedText");
             }
         },
         "sfxClick"},
        {"ButtonSummon",
         [](Engine& e) {
             if (PopupSummon* popup = e.popupSummon.get()) popup->ShowPopup();
         },
         "sfxClick"},
        {"ButtonPhaseTwo",
         [](Engine& e) {
             // A second press after the unlock does nothing. The sound belongs to unlockPhaseTwo,
             // hence none in the table.
             if (!e.pdb->hasUnlockPhaseTwo) e.unlockPhaseTwo();
         },
         nullptr},
        {"ButtonOption",
         [](Engine& e) {
             if (PopupOption* option = e.popupOption.get()) option->ShowPopup(&e);
         },
         "sfxClick"},
        {"ButtonStats",
         [](Engine& e) {
             if (PopupVessaStats* popup = e.popupVessaStats.get()) popup->ShowPopup();
         },
         "sfxClick"},
        {"ButtonDiamondTab", [](Engine& e) { e.openShopSubTab("ButtonDiamondTab"); }, "sfxClick"},
        {"ButtonWatchVideosTab", [](Engine& e) { e.openShopSubTab("ButtonWatchVideosTab"); }, "sfxClick"},
        {"ButtonCostumeTab", [](Engine& e) { e.openShopSubTab("ButtonCostumeTab"); }, "sfxClick"},
        {"ButtonWatchDiamond", [](Engine& e) { e.watchVideo("DiamondAds", e.ButtonWatchDiamond.get()); },
         nullptr},
        {"ButtonWatchAtkAds", [](Engine& e) { e.watchVideo("ATKAds", e.ButtonWatchVideoATK.get()); },
         nullptr},
        {"ButtonWatchGoldAds", [](Engine& e) { e.watchVideo("GoldAds", e.ButtonWatchVideoGold.get()); },
         nullptr},
        {"CostumeSlot",
         [](Engine& e) {
             if (PopupCostumeInventory* costumes = e.popupInventoryCostume.get()) costumes->ShowPopup();
         },
         "sfxClick_2"},
        {"ButtonStartCrafting",
         [](Engine& e) {
             if (PopupCraftingChoice* choice = e.popupCraftingChoice.get()) choice->ShowPopup();
         },
         "sfxClick"},
        {"ProgressGreen",
         [](Engine& e) {
             // Both tests are needed: a start time of 0 is not accepted as a running crafting, and
             // a ratio of 0.99 still ignores the tap on the bar.
             if (e.pdb->craftingTimeStart > 0 && e.craftingRatio() >= 1.0f) e.CompleteCrafting();
         },
         nullptr},
        {"ButtonInstantCraft", [](Engine& e) { e.instantCraft(); }, nullptr},
    };
    // Names are compared whole and in table order, and the return after a match keeps the slot
    // lookup below from running.
    for (const Command& command : kCommands) {
        if (what != command.name) continue;
        command.run(*this);
        if (command.sound) SoundManager::playAudio(command.sound);
        return;
    }
    if (const int slot = equipmentSlotOf(what); slot >= 0) {
        // The slot's sound plays also when the slot is still locked.
        static const int kSlotStage[] = {0, Tuning::levelReqEquipmentSlot2, Tuning::levelReqEquipmentSlot3,
                                         Tuning::levelReqEquipmentSlot4, Tuning::levelReqEquipmentSlot5};
        // The slot number indexes the stage list as well. Slot 0 passes stage 0, and slots 1 to 4
        // pass the required stage from the tuning values.
        ShowEquipment(slot, kSlotStage[slot]);
        SoundManager::playAudio("sfxClick_2");
    }
}

// Raises the level cap of the listed guardian types to 999 and announces it. Types outside the
// list keep their cap. The loop changes the entries of the player's own array in place, so it
// reaches just the guardians owned at this moment; the button is offered only when all are owned.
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
    // The explanation waits a second, which gives the particles time to be seen before the popup
    // comes up.
    schedule("showPopupGuardian", 1.0f, &Engine::showPopupGuardian);
    SoundManager::playAudio("sfxClick");
    AnalyticsHooks::event("HasUnlockPhaseTwoGuardian");
    // Must come after the flag is set: the refresh reads it and hides the phase-two button.
    RefreshTabGuardian();
}

void Engine::showPopupGuardian() {
    if (PopupInfoText* popup = popupInfoText.get()) popup->ShowPopup("PHASE 2", "PHASE 2 DESC");
}
