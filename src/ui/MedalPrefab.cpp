/*
 * Draws one medal's row and spends gold to level the medal up. ctr ties the row to an engine and a
 * medal link, and RefreshUI redraws it from the player record. A click finds the medal again
 * through the link, changes the record and asks the engine to refresh the medal rows, since less
 * gold can make other upgrades unaffordable. Child objects are found by name once, and those that
 * are missing are skipped when drawing.
 */
#include "ui/MedalPrefab.h"

#include <climits>
#include <cstdint>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "core/Values.h"
#include "data/Achievement.h"
#include "data/Medal.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PopupTutorial.h"

using platform::SceneObject;

namespace {

using refs::setActive;
using refs::setText;
using values::addSaturated;

// Gives null for a missing parent, child or component, so lookups can be nested without checks
// between them.
template <class T> T* childComponent(SceneObject* parent, const char* name) {
    SceneObject* child = parent ? parent->findChild(name) : nullptr;
    return child ? child->getComponent<T>() : nullptr;
}

} // namespace

void MedalPrefab::onCreate() {
    findParts();
}

// Reached from both onCreate and ctr, so the row works whichever runs first. The flag is set
// before the search, so a part missing then isn't looked for again.
void MedalPrefab::findParts() {
    if (partsFound) return;
    partsFound = true;
    SceneObject* row = gameObject();
    MedalIcon = childComponent<platform::Image>(row, "MedalIcon");
    SkillPointBg = row->findChild("SkillPointBg");
    TextSkillPoint = childComponent<platform::Text>(row, "TextSkillPoint");
    // The points text may be a direct child of the row or sit inside its background.
    if (!TextSkillPoint)
        TextSkillPoint = childComponent<platform::Text>(SkillPointBg.get(), "TextSkillPoint");
    TextNama = childComponent<platform::Text>(row, "TextNama");
    TextLevel = childComponent<platform::Text>(row, "TextLevel");
    TextAttack = childComponent<platform::Text>(row, "TextAttack");
    TextProgress = childComponent<platform::Text>(row, "TextProgress");
    TextRewardProgress = childComponent<platform::Text>(row, "TextRewardProgress");
    MedalProgress = childComponent<platform::RectTransform>(row, "MedalProgress");
    ButtonUpgrade = row->findChild("ButtonUpgrade");
    if (SceneObject* button = ButtonUpgrade.get()) {
        // The cost's group is recognised by its layout component, not by name; the first child
        // that has one is taken.
        for (int i = 0; i < button->childCount(); ++i) {
            SceneObject* child = button->getChild(i);
            if (auto* group = child->getComponent<platform::HorizontalLayoutGroup>()) {
                layoutHorizontalUpgrade = group;
                TextGold = childComponent<platform::Text>(child, "TextGold");
                break;
            }
        }
        TextPlus = childComponent<platform::Text>(button, "TextPlus");
        if (auto* behaviour = button->getComponent<GenericButtonBehaviour>()) behaviour->clickable = this;
    }
    if (platform::Image* icon = MedalIcon.get())
        if (auto* behaviour = icon->getComponent<GenericButtonBehaviour>()) behaviour->clickable = this;
    // The row fits the cost's width itself, after each redraw.
    if (platform::Text* gold = TextGold.get())
        if (auto* fitter = gold->getComponent<platform::ContentSizeFitter>()) fitter->setEnabled(false);
    if (platform::Text* reward = TextRewardProgress.get()) reward->gameObject()->setActive(false);
}

void MedalPrefab::ctr(Engine& whatEngine, Medal* medal) {
    findParts();
    if (!medal) {
        gameObject()->setActive(false);
        return;
    }
    gameObject()->setActive(true);
    engine = &whatEngine;
    // The medal must be an element of this record's list. For any other the link is empty and
    // RefreshUI returns without drawing.
    thisMedal = MedalLink(whatEngine.pdb, medal);
    RefreshUI();
}

void MedalPrefab::RefreshUI() {
    Engine* e = engine.get();
    Medal* m = thisMedal.get();
    if (!e || !e->pdb || !m) return;
    PlayerDatabase& p = *e->pdb;

    if (platform::Image* icon = MedalIcon.get()) icon->sprite = AssetManager::GetSprite(m->imageName);
    std::string name = LanguageManager::GetStringUI(m->nama);
    // A stack of 3 adds " +3" to the name; a single medal shows no number.
    if (m->stack > 1) name += " +" + std::to_string(m->stack);
    setText(TextNama, name);
    setText(TextLevel, LanguageManager::GetStringUI("Level") + " " + std::to_string(m->getLevelDisplay()));
    setText(TextAttack, LanguageManager::GetStringUI("ATK") + " : " + m->getAttack(p).print());

    // The cost first: in the "max" mode it also decides how many levels the gain below covers.
    const double_vintrel cost = m->getCostUpgrade(p);
    setText(TextGold, cost.print());
    Misc::TextContentWidthFitter(TextGold.get());
    setText(TextPlus, "+" + m->getAttackNextLevelWithBonus(p).print());
    if (platform::HorizontalLayoutGroup* group = layoutHorizontalUpgrade.get()) {
        // Switched off now and on again by the scheduled call, after the cost text has been given
        // its new width.
        group->setEnabled(false);
        schedule("SetLayoutHorizontalEnable", 0.1f, &MedalPrefab::SetLayoutHorizontalEnable);
    }

    const bool hasPoints = m->skillPointAvailable >= 1;
    setActive(SkillPointBg.get(), hasPoints);
    if (platform::Text* points = TextSkillPoint.get()) {
        points->text = std::to_string(m->skillPointAvailable);
        points->gameObject()->setActive(hasPoints);
    }

    // Steps within the current block of levels. If lvlMultiplier were 25, level 60 would show 10 /
    // 25, and the bar would be empty again at level 75.
    const int32_t steps = m->level % Tuning::lvlMultiplier;
    setText(TextProgress, std::to_string(steps) + " / " + std::to_string(Tuning::lvlMultiplier));
    // The cast comes before the division; dividing the integers would give 0 for any unfinished
    // block.
    if (platform::RectTransform* bar = MedalProgress.get())
        bar->size.x = static_cast<float>(steps) / Tuning::lvlMultiplier * progressWidth;

    // The same test as in ButtonClick, so gold exactly equal to the cost is enough in both.
    const bool affordable = p.playerGold >= cost;
    if (SceneObject* button = ButtonUpgrade.get()) {
        if (auto* behaviour = button->getComponent<GenericButtonBehaviour>())
            behaviour->buttonActive = affordable;
        if (auto* face = button->getComponent<platform::Image>())
            face->sprite = AssetManager::GetSprite(affordable ? "UI/medal_upgrade_button"
                                                              : "UI/medal_upgrade_button_disabled");
    }
    if (platform::Text* plus = TextPlus.get())
        Misc::SetColorAlpha(plus->gameObject(), affordable ? 1.0f : 0.5f);
}

void MedalPrefab::SetLayoutHorizontalEnable() {
    if (platform::HorizontalLayoutGroup* group = layoutHorizontalUpgrade.get()) group->setEnabled(true);
}

void MedalPrefab::ButtonClickAutomatron() {
    // Lets the upgrade through while a popup is open. It must be cleared after the call, or later
    // taps on the row would pass under popups too.
    isautomatronClick = true;
    ButtonClick("ButtonUpgradeWithoutSound");
    isautomatronClick = false;
}

void MedalPrefab::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    if (!e) return;
    if (PopupTutorial* tutorial = e->popupTutorial.get()) tutorial->ButtonClick("ButtonUpgradeMedal");
    Medal* m = thisMedal.get();

    if (what == "ButtonUpgrade" || what == "ButtonUpgradeWithoutSound") {
        if (e->TherePopup && !isautomatronClick) return;
        if (!m || !e->pdb) return;
        PlayerDatabase& p = *e->pdb;
        // Read before LevelUP, because the cost depends on the medal's present state. The gold is
        // checked here as well as on the button, since ButtonClickAutomatron calls in without
        // going through the button.
        const double_vintrel cost = m->getCostUpgrade(p);
        if (p.playerGold < cost) return;
        p.playerGold = p.playerGold - cost;
        const int32_t points = m->LevelUP(p);
        const bool withEffects = what == "ButtonUpgrade";
        // The burst is tied to the icon's world position, so it is made only while the medal tab
        // is the active one.
        if (withEffects && p.activeTab == "ButtonTabMedal")
            if (platform::Image* icon = MedalIcon.get()) {
                const platform::Vec3 at = icon->gameObject()->worldPosition();
                ParticleManager::Create("ParticleMedalLevelUp", at.x, at.y);
            }
        // The new attack is worked out before the redraw, and the gold is already paid by then, so
        // the rows show current values and affordability.
        p.CalculateNewAttack();
        e->RefreshAllMedalPrefab();
        e->RefreshGold();
        if (points > 0) {
            // The counter grows before the achievement is tried, so this upgrade can complete it.
            // An upgrade that returned no points leaves both alone.
            p.achievementMedalLevelUP = addSaturated(p.achievementMedalLevelUP, points);
            p.TryClearAchievement(Achievement::enumNumberUsed::achievementMedalLevelUP,
                                  double_vintrel(static_cast<double>(p.achievementMedalLevelUP)), e);
        }
        if (withEffects) SoundManager::playAudio("sfxStar");
    } else if (what == "MedalIcon") {
        // Unlike the upgrade, the icon has no exception for automatic clicks: an open popup blocks
        // it.
        if (e->TherePopup || !m) return;
        if (PopupMedalInfo* popup = e->popupMedalInfo.get()) popup->ShowPopup(*m);
        SoundManager::playAudio("sfxClick");
    }
}
