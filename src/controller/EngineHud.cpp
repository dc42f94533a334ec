// The controller's HUD and bottom tabs: gold, diamonds, stage progress, the medal rows, the top-left
// buttons, the background, tab switching and the achievement and guardian tabs.
#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/ButtonSkill.h"
#include "battle/EnemyPrefab.h"
#include "battle/EngineParts.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/Equipment.h"
#include "data/Guardian.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "ui/JobManager.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupOption.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PrefabAchievement.h"
#include "ui/PrefabGuardian.h"
#include "ui/PopupTutorial.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using namespace engine_parts;

// ---- Screens the battle half reaches ----

void Engine::startSideJobs() {
    if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->Ctr();
}

// Passes over rows that no longer exist; the others are pressed in slot order.
void Engine::pressMedalRowsAutomatically() {
    for (const auto& row : arrayMedalPrefab)
        if (MedalPrefab* r = row.get()) r->ButtonClickAutomatron();
}

void Engine::tutorialButtonClick(const std::string& what) {
    if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ButtonClick(what);
}

void Engine::showInfoPopup(const std::string& picture, const std::string& title, const std::string& key) {
    if (PopupInfoText* info = popupInfoText.get()) info->ShowPopup(picture, title, key);
}

void Engine::refreshJobTab() {
    if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->RefreshTabJobs();
}

// The hooks' default redraw lives here, above the screens, so battle/ needs no screen header.
void BattleHooks::RefreshTabJobs() {
    if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->RefreshTabJobs();
}

// Gives null for a slot past the end as well as for a row that is gone, so callers have one case
// to test. The base type spares them the MedalPrefab header.
platform::Component* Engine::medalRow(size_t slot) const {
    return slot < arrayMedalPrefab.size() ? arrayMedalPrefab[slot].get() : nullptr;
}

void Engine::showOfflineIncome(int minutes, const double_vintrel& gold, const std::string& lines) {
    if (PopupOfflineIncome* popup = popupOfflineIncome.get()) popup->ShowPopup(minutes, gold, lines);
}

namespace {

// The tile numbers 0 to 92 are cast directly to the achievement enum, so this count and that enum
// have to be kept in step.
constexpr int kAchievementTiles = 93;

} // namespace

void Engine::RefreshGold() {
    if (pdb) setText(TextGold, pdb->playerGold.print());
}

void Engine::RefreshDiamond() {
    if (pdb) setText(TextDiamond, std::to_string(pdb->playerDiamond));
}

// Any index other than 1 or 2 gives the third label. The label is tested first, because its object
// cannot be asked for through a null pointer.
SceneObject* Engine::levelLabel(int index) const {
    const platform::Text* label = index == 1   ? TextLevel_1.get()
                                  : index == 2 ? TextLevel_2.get()
                                               : TextLevel_3.get();
    return label ? label->gameObject() : nullptr;
}

SceneObject* Engine::levelHolder(int index) const {
    return index == 1   ? HolderLevelProgress_1.get()
           : index == 2 ? HolderLevelProgress_2.get()
                        : HolderLevelProgress_3.get();
}

// Shows the current stage, the next one and the progress within the current one. Three labels and
// three pip holders take turns on a moving strip, and CanvasLevelActive tells which pair, 1 to 3,
// stands for the current stage. Calls that do not begin a new stage only redraw the texts and
// pips.
void Engine::RefreshLevelProgress(bool canMoveProgress) {
    if (!pdb) return;
    // The strip moves on only at the first mini stage. A caller that merely wants a redraw there
    // must pass false, or the strip would advance once more for the same stage.
    if (pdb->playerCurrentMiniStage == 1 && canMoveProgress) {
        // Steps 1 to 2, 2 to 3 and 3 back to 1, since 3 % 3 + 1 = 1.
        CanvasLevelActive = CanvasLevelActive % 3 + 1;
        SceneObject* strip[6] = {levelLabel(1),  levelLabel(2),  levelLabel(3),
                                 levelHolder(1), levelHolder(2), levelHolder(3)};
        // All six objects are prepared before any of them starts to move, and the loop below reads
        // the positions that result from this.
        for (SceneObject* object : strip)
            TemplateProgressParallax(object);
        const float duration = IsDashing ? 0.3f : 0.8f;
        for (SceneObject* object : strip) {
            if (!object) continue;
            // The target is relative to the position at this moment: an object at x = 320 ends at
            // 0. The height is kept.
            const Vec3 p = object->localPosition();
            ExtensionMethod::MoveTo(object, Vec2{p.x - 320.0f, p.y}, duration);
        }
    }

    // Worked out after the step above, so it names the pair that follows the new current one.
    const int next = CanvasLevelActive % 3 + 1;
    currentLevel = pdb->playerCurrentStage;
    currentMiniLevel = pdb->playerCurrentMiniStage;
    if (SceneObject* label = levelLabel(CanvasLevelActive))
        if (auto* t = label->getComponent<platform::Text>()) t->text = std::to_string(currentLevel);
    // The next stage's number goes through addSaturated, since a bare + 1 on the largest int would
    // overflow.
    if (SceneObject* label = levelLabel(next))
        if (auto* t = label->getComponent<platform::Text>())
            t->text = std::to_string(addSaturated(currentLevel, 1));

    // Only the current pair's pips are coloured; the holders of the other two are left as they
    // are.
    if (SceneObject* holder = levelHolder(CanvasLevelActive)) {
        int index = 0;
        for (int i = 0; i < holder->childCount(); ++i) {
            SceneObject* pip = holder->getChild(i);
            // Children without an image are not pips and must not be counted, which is why index
            // runs apart from i. At mini stage 3 the first three pips get the coloured picture and
            // the rest the grey one.
            if (!pip || !pip->getComponent<platform::Image>()) continue;
            setPicture(pip, index < currentMiniLevel ? "UI/battle_level_progress_color"
                                                     : "UI/battle_level_progress_bw");
            ++index;
        }
    }
}

void Engine::RefreshAllMedalPrefab() {
    if (!pdb) return;
    BattleHooks* hooks = BattleHooks::shared;
    // One row and one skill button per squad slot; the skill bar is bound even where rows are missing.
    const size_t slots = std::max(arrayMedalPrefab.size(), arrayButtonSkill.size());
    for (size_t i = 0; i < slots; ++i) {
        // Points into the player's array, or is null for a slot without a medal. Rows and skill
        // buttons are still called with null, so that a slot whose medal is gone is set up anew.
        // The array must not grow or shrink while the pointer is in use.
        Medal* medal = i < pdb->ArrayMedal.size() ? &pdb->ArrayMedal[i] : nullptr;
        if (i < arrayMedalPrefab.size())
            if (MedalPrefab* row = arrayMedalPrefab[i].get()) row->ctr(*this, medal);
        platform::Component* button = i < arrayButtonSkill.size() ? arrayButtonSkill[i].get() : nullptr;
        // The cast gives null for a missing button and for a component of another type. The
        // missing one is then skipped, and the other kind is bound through the hooks if there are
        // any.
        if (auto* skill = dynamic_cast<ButtonSkill*>(button))
            skill->Ctr(*this, medal);
        else if (button && hooks)
            hooks->BindSkillButton(*button, medal);
    }
    RefreshDamageText();
}

// Brings the medal, rebirth, reorder and daily offer buttons up to date. It may schedule itself
// again while the offer is due but no ad can be shown.
void Engine::RefreshButtonTopLeft() {
    if (!pdb) return;
    setActive(ButtonGetMedal, pdb->playerMedalLoot > 0);

    const platform::Color white = platform::Color::white();
    const bool canRebirth = pdb->playerCurrentStage >= 50;
    // Only the colour changes here. The button can still be pressed, and ButtonClick then explains
    // what is missing.
    Misc::SetColor(ButtonRebirth.get(), canRebirth ? white : Tuning::colorButtonDisable);
    // Asked for at every refresh from stage 50 on until the player's flag is set, so the tutorial
    // is not lost if it could not be shown the first time.
    if (canRebirth && !pdb->tutorial_rebirth) ShowTutorial("rebirth");
    Misc::SetColor(ButtonReorder.get(), pdb->ArrayMedal.size() > 6 ? white : Tuning::colorButtonDisable);

    // A stamp counts only as a moment up to a day ahead of now: a broken or edited one (which could
    // also overflow the conversion) counts as never taken, and the offer is due.
    constexpr int64_t dayTicks = 24LL * 3600 * 10'000'000;
    const int64_t stamp = pdb->dailyOfferSavedtime;
    // The order of the tests matters: the stamp is converted to a date only once it has proved to
    // be positive and at most a day ahead.
    bool due = stamp <= 0 || stamp > platform::Clock::toFileTimeUtc(platform::Clock::now()) + dayTicks;
    if (!due) {
        const platform::DateTime saved = platform::Clock::fromFileTimeUtc(pdb->dailyOfferSavedtime);
        const platform::DateTime now = platform::Clock::now();
        // The offer returns with a new calendar day, not after 24 hours: taken at 23:50, it is due
        // again at 00:10. The month and year are needed for the turn of a month: from 31 January
        // to 1 February the day number falls, but the month rises.
        due = now.year > saved.year || now.month > saved.month || now.day > saved.day;
    }
    if (!due) {
        setActive(ButtonDailyOffer, false);
        return;
    }
    // The button is offered only when an ad can be played. Otherwise it is hidden and the whole
    // method runs again in two seconds, until an ad is there or the offer is no longer due.
    if (AdsHooks::available()) {
        setActive(ButtonDailyOffer, true);
    } else {
        setActive(ButtonDailyOffer, false);
        // One pending check is enough: repeated calls must not pile up checks every 2 s.
        cancel("RefreshButtonTopLeft");
        schedule("RefreshButtonTopLeft", 2.0f, &Engine::RefreshButtonTopLeft);
    }
}

void Engine::RefreshBottomTab() {
    if (!pdb) return;
    const platform::Color white = platform::Color::white();
    const platform::Color off = Tuning::colorButtonDisable;
    // Owning a guardian is enough, so the tab stays open after the last token has been spent.
    // ChangeTab tests the same condition before it opens the tab.
    const bool guardian = pdb->playerRebirthToken > 0 || !pdb->ArrayGuardian.empty();
    Misc::SetColor(ButtonTabGuardian.get(), guardian ? white : off);
    if (guardian && !pdb->tutorial_guardian) ShowTutorial("guardian");
    Misc::SetColor(ButtonTabAchievement.get(), pdb->hasUnlockedAchievements ? white : off);
    Misc::SetColor(ButtonTabJob.get(), pdb->hasUnlockedJob ? white : off);
    Misc::SetColor(ButtonTabEquipment.get(), pdb->hasUnlockedEquipments ? white : off);
}

void Engine::RefreshBackground() {
    if (!pdb) return;
    // A negative location turns into a huge unsigned number, so the single comparison below
    // catches it along with values past the end of the list.
    const auto at = static_cast<size_t>(pdb->playerLocation);
    const char* picture = at < kBackgrounds.size() ? kBackgrounds[at] : nullptr;
    // All pieces share one picture. With an unknown location their sprites are cleared instead of
    // keeping the previous background.
    for (const auto& piece : ArrayBackground) {
        SceneObject* object = piece.get();
        if (!object) continue;
        auto* renderer = object->getComponent<platform::SpriteRenderer>();
        if (renderer) renderer->sprite = picture ? AssetManager::GetSprite(picture) : nullptr;
    }
}

// The open state is shown twice, by the panel and by the button's picture: "medal" gives
// "UI/tab_medal_selected" when open and "UI/tab_medal" when closed.
void Engine::setTabOpen(SceneObject* panel, SceneObject* button, const char* picture, bool open) {
    if (panel) panel->setActive(open);
    setPicture(button, std::string("UI/tab_") + picture + (open ? "_selected" : ""));
}

// Opens the wanted tab first and closes the other five afterwards, or shows a notice and leaves
// everything as it was when the tab is locked. The argument has to be one of the six tab names,
// because the closing loop shuts each tab whose name differs from it.
void Engine::ChangeTab(const std::string& what) {
    if (!pdb) return;
    bool locked = false;
    // Sets the flag even when there is no popup to show, so a locked tab never closes the one in
    // use.
    auto notice = [this, &locked](const std::string& keyword) {
        locked = true;
        if (PopupFeatureLocked* popup = popupFeatureLocked.get()) popup->ShowPopup(keyword);
    };
    auto noticeStage = [this, &locked](int stage) {
        locked = true;
        if (PopupFeatureLocked* popup = popupFeatureLocked.get()) popup->ShowPopup(stage);
    };
    if (what == kTabMedal) {
        pdb->activeTab = what;
        setTabOpen(TabMedal.get(), ButtonTabMedal.get(), "medal", true);
    } else if (what == kTabAchievement) {
        if (pdb->hasUnlockedAchievements) {
            // Has to be set before the refresh two lines down, which returns at once while another
            // tab is the active one.
            pdb->activeTab = what;
            setTabOpen(TabAchievement.get(), ButtonTabAchievement.get(), "achievement", true);
            RefreshTabAchievement();
        } else {
            notice("AchievementLockedText");
        }
    } else if (what == kTabGuardian) {
        if (pdb->playerRebirthToken > 0 || !pdb->ArrayGuardian.empty()) {
            pdb->activeTab = what;
            setTabOpen(TabGuardian.get(), ButtonTabGuardian.get(), "guardian", true);
            RefreshTabGuardian();
        } else {
            notice("GuardianLockedText");
        }
    } else if (what == kTabEquipment) {
        // The notice in the other branch names the same stage that is tested here, so the player
        // is told the true limit.
        if (pdb->achievementHighestStage >= Tuning::levelReqEquipmentSlot1) {
            pdb->activeTab = what;
            setTabOpen(TabEquipment.get(), ButtonTabEquipment.get(), "equipment", true);
            RefreshTabEquipment();
            if (!pdb->tutorial_equipment) ShowTutorial("equipment_2");
        } else {
            noticeStage(Tuning::levelReqEquipmentSlot1);
        }
    } else if (what == kTabJob) {
        if (pdb->hasUnlockedJob) {
            pdb->activeTab = what;
            setTabOpen(TabJob.get(), ButtonTabJob.get(), "job", true);
            if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->RefreshTabJobs();
        } else {
            noticeStage(Tuning::levelReqJob);
        }
    } else if (what == kTabShop) {
        pdb->activeTab = what;
        setTabOpen(TabShop.get(), ButtonTabShop.get(), "shop", true);
        RefreshTabShop();
        // Counts presses of the shop tab. Each press cancels the pending reset and starts it
        // again, so the count survives as long as the presses are less than three seconds apart;
        // the fifth one switches the frame counter on.
        debugAdgate += 1;
        if (debugAdgate > 4) {
            if (platform::Text* fps = TextFpsCounter.get()) fps->gameObject()->setActive(true);
            AnalyticsHooks::attribution("achievementHighestStage_100", "Rebirth Counter",
                                        std::to_string(pdb->rebirthCounter));
        }
        cancel("resetDebugAdgate");
        schedule("resetDebugAdgate", 3.0f, &Engine::resetDebugAdgate);
    }
    // Leaving here keeps the former tab open and activeTab unchanged, since the locked branches do
    // not touch either.
    if (locked) return;

    struct Tab {
        const char* name;
        SceneObject* panel;
        SceneObject* button;
        const char* picture;
    };
    const Tab tabs[] = {
        {kTabMedal, TabMedal.get(), ButtonTabMedal.get(), "medal"},
        {kTabAchievement, TabAchievement.get(), ButtonTabAchievement.get(), "achievement"},
        {kTabGuardian, TabGuardian.get(), ButtonTabGuardian.get(), "guardian"},
        {kTabEquipment, TabEquipment.get(), ButtonTabEquipment.get(), "equipment"},
        {kTabJob, TabJob.get(), ButtonTabJob.get(), "job"},
        {kTabShop, TabShop.get(), ButtonTabShop.get(), "shop"},
    };
    for (const Tab& tab : tabs)
        if (what != tab.name) setTabOpen(tab.panel, tab.button, tab.picture, false);
}

// Words the visible screens again after a change of language. Hidden tabs are left alone because
// ChangeTab refreshes a tab when it opens it.
void Engine::RewordScreens() {
    // Notes the language count that the screens now match. This comes before the check on pdb, so
    // the note is made even when there is no player data to draw.
    wordedAt = LanguageManager::languageChanges();
    if (!pdb) return;
    if (EnemyPrefab* enemy = selectedEnemyPrefab.get())
        setText(TextMonsterName, text(enemy->thisMonster.nama));
    RefreshBarHP();
    RefreshAllMedalPrefab(); // with the attack text
    // A closed option popup is not redrawn.
    if (PopupOption* option = popupOption.get(); option && option->gameObject()->activeSelf())
        option->RefreshPopup(0.0f);
    // The shop's rows word their titles when set up, so they are set up again at their next showing.
    hasInitShop = false;
    // Only the tab in use is refreshed. The medal tab has no branch, as its rows were already
    // redone above.
    const std::string& tab = pdb->activeTab;
    if (tab == kTabAchievement) {
        RefreshTabAchievement();
    } else if (tab == kTabGuardian) {
        RefreshTabGuardian();
    } else if (tab == kTabEquipment) {
        RefreshTabEquipment();
    } else if (tab == kTabJob) {
        if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->RefreshTabJobs();
    } else if (tab == kTabShop) {
        RefreshTabShop();
    }
}

// Makes the tiles at the first opening and afterwards only refreshes their images. It does nothing
// while another tab is active, which spares the work of building them before they can be seen.
void Engine::RefreshTabAchievement() {
    if (!pdb || pdb->activeTab != kTabAchievement) return;
    if (!hasInitAchievement) {
        // Set before the loop, so the tiles are created at most once, even if the loop stops early
        // for want of a template.
        hasInitAchievement = true;
        Log::info("init achievement");
        for (int type = 0; type < kAchievementTiles; ++type) {
            SceneObject* tile = platform::instantiate("Prefabs/PrefabAchievement", ContentAchievement.get());
            if (!tile) break; // no template: no tiles, as with any missing content
            tile->setLocalScale({1, 1, 1});
            if (auto* prefab = tile->getComponent<PrefabAchievement>()) {
                // The engine and the type are handed over before Ctr runs, so that the tile's
                // setup can already use them.
                prefab->engine = this;
                prefab->typeAchievement = static_cast<Achievement::enumAchievement>(type);
                prefab->Ctr();
            }
        }
    }
    for (const auto& tile : arrayPrefabAchievement)
        if (PrefabAchievement* t = tile.get()) t->RefreshImage();
}

// Redraws the token count, the bonus, the button at the bottom and the icons. Unlike the
// achievement tab it does not ask which tab is active, so it can also be called after an unlock or
// a change of language.
void Engine::RefreshTabGuardian() {
    if (!pdb) return;
    setText(TextRebirthToken, pdb->playerRebirthToken.print());
    // Each token counts for ten percent: 7 tokens read "+70%".
    setText(TextDamageRebirth, text("ATK") + " +" + (pdb->playerRebirthToken * 10).print() + "%");
    setText(TextSummon, text("SUMMON"));

    const double_vintrel cost = pdb->getCostSummonGuardian();
    if (platform::Text* label = TextSummonCost.get()) {
        // The text is set before the fitter is called, so the width is taken from the new number.
        label->text = cost.print();
        Misc::TextContentWidthFitter(label);
    }

    // While guardians are missing, the summon button is shown and phase two hidden. Once all are
    // owned, summoning disappears and phase two may take its place.
    const bool allOwned = static_cast<int>(pdb->ArrayGuardian.size()) >= Guardian::maxGuardian;
    if (!allOwned) {
        setActive(ButtonSummon, true);
        const bool affordable = pdb->playerRebirthToken >= cost;
        if (SceneObject* button = ButtonSummon.get()) {
            if (auto* image = button->getComponent<platform::Image>())
                image->color = affordable ? platform::Color::white() : Misc::GetColor(118, 118, 118, 1);
            // An unaffordable summon stays visible but is greyed and disabled, with its text at
            // half strength, so the player can still read the cost.
            setButtonActive(button, affordable);
        }
        if (platform::Text* label = TextSummon.get()) label->color.a = affordable ? 1.0f : 0.5f;
        setActive(ButtonPhaseTwo, false);
    } else {
        setActive(ButtonSummon, false);
        if (pdb->hasUnlockPhaseTwo) {
            setActive(ButtonPhaseTwo, false);
        } else {
            // One guardian below its own cap is enough to keep the button hidden. The caps differ
            // between guardians, so each level is compared with that guardian's maxLevel and not
            // with a common number.
            const bool allMaxed = std::all_of(pdb->ArrayGuardian.begin(), pdb->ArrayGuardian.end(),
                                              [](const Guardian& g) { return g.level >= g.maxLevel; });
            setActive(ButtonPhaseTwo, allMaxed);
            setText(TextPhaseTwo, text("PHASE 2"));
        }
    }

    SceneObject* content = ContentGuardian.get();
    if (!content) return;
    // Icon i belongs to guardian i. Existing children are used again and only the missing ones are
    // made: with four icons and five guardians, a single one is added. The content must therefore
    // hold nothing but these icons, in the order of the array.
    for (size_t i = 0; i < pdb->ArrayGuardian.size(); ++i) {
        const int index = static_cast<int>(i);
        SceneObject* icon = index < content->childCount() ? content->getChild(index) : nullptr;
        if (!icon) {
            icon = platform::instantiate("Prefabs/PrefabGuardian", content);
            // Without the template no later icon could be made either, so the loop ends here.
            if (!icon) return;
            icon->setLocalScale({1, 1, 1});
        }
        // Runs for old icons as well as new ones, which is how a changed level reaches an icon
        // that already exists.
        if (auto* prefab = icon->getComponent<PrefabGuardian>()) prefab->ctr(*this, pdb->ArrayGuardian[i]);
    }
}
