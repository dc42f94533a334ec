/*
 * Shows one guardian's present and next effect and sells levels for rebirth tokens. ShowPopup
 * stores the guardian as an index into the record's list; RefreshPopup looks it up through
 * thisGuardian, plans the next purchase and then writes the labels. The plan in timesUpgrade and
 * costUpgrade is shared state: ButtonClick spends what the last refresh computed, so a change of
 * tokens, level or level-up option while the popup is open has to be followed by RefreshPopup.
 */
#include "ui/PopupGuardian.h"

#include <algorithm>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "core/Misc.h"
#include "core/Values.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/Guardian.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {

constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner;
// A press buys at most this many levels with the "as many as affordable" option.
constexpr int kMaxPlannedLevels = 1000;

std::string ui(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

void setWords(const platform::Ref<platform::Text>& label, const std::string& words, bool fit = false) {
    platform::Text* t = label.get();
    if (!t) return;
    t->text = words;
    if (fit) Misc::TextContentWidthFitter(t);
}

} // namespace

// ShowPopup may have run before this; shown, set there ahead of the activation, keeps the popup
// from hiding itself.
void PopupGuardian::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupGuardian::onUpdate() {
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

Guardian* PopupGuardian::thisGuardian() const {
    Engine* e = engine.get();
    if (!e || !e->pdb || guardianIndex < 0 ||
        static_cast<size_t>(guardianIndex) >= e->pdb->ArrayGuardian.size())
        return nullptr;
    return &e->pdb->ArrayGuardian[static_cast<size_t>(guardianIndex)];
}

void PopupGuardian::ShowPopup(Guardian& whatGuardian) {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    // A guardian that is not an element of the list, such as a copy, leaves -1; thisGuardian then
    // returns null, and refresh and upgrade do nothing.
    guardianIndex = -1;
    for (size_t i = 0; i < e->pdb->ArrayGuardian.size(); ++i)
        if (&e->pdb->ArrayGuardian[i] == &whatGuardian) guardianIndex = static_cast<int>(i);
    shown = true;
    PopupSteps::Show(gameObject(), e, kSteps & ~PopupSteps::Banner, BlackScreenPopup.get());
    if (platform::SceneObject* close = ButtonClose.get()) close->setLocalScale({1, 1, 1});
    RefreshPopup();
    // The banner step is held back until the labels are filled; HidePopup passes the whole of
    // kSteps in one call.
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupGuardian::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

bool PopupGuardian::getNextLevelUpgrade(int whatLevel) {
    Guardian* g = thisGuardian();
    Engine* e = engine.get();
    if (!g || !e || !e->pdb) return false;
    const double_vintrel c = g->getGuardianUpgradeCost(whatLevel);
    // The cost has to fit on top of what the plan already holds, so the tokens are compared with
    // the running sum, not with this level alone.
    if (whatLevel < g->maxLevel && e->pdb->playerRebirthToken >= costUpgrade + c) {
        timesUpgrade += 1;
        costUpgrade += c;
        return true;
    }
    return false;
}

void PopupGuardian::calculateUpgradeTimes() {
    Guardian* g = thisGuardian();
    Engine* e = engine.get();
    if (!g || !e || !e->pdb) return;
    // The first level enters the plan unchecked, so a cost can be shown even when it can't be
    // paid; RefreshPopup and ButtonClick test that.
    timesUpgrade = 1;
    costUpgrade = g->getGuardianUpgradeCost();
    const int level = g->level;
    if (e->pdb->optionMedalLevelup == 1) {
        // Up to four more levels make five. At level 10 of 12 with enough tokens, 11 is accepted
        // and 12 to 14 are refused, so the plan is 2 levels and ends at 12.
        for (int k = 1; k <= 4; ++k)
            getNextLevelUpgrade(level + k);
    } else if (e->pdb->optionMedalLevelup == 2) {
        // The condition does the work, and the loop ends at the first refused level; k stops at
        // 999, which with the first level makes 1000.
        for (int k = 1; k < kMaxPlannedLevels && getNextLevelUpgrade(level + k); ++k) {
        }
    }
}

void PopupGuardian::RefreshPopup() {
    Guardian* g = thisGuardian();
    Engine* e = engine.get();
    if (!g || !e || !e->pdb) return;
    calculateUpgradeTimes();
    const double_vintrel& tokens = e->pdb->playerRebirthToken;
    setWords(TextTitle, ui("Guardian"));
    setWords(TextNamaGuardian, g->getGuardianName());
    setWords(TextLevel, ui("Level") + " " + std::to_string(g->level) + " / " + std::to_string(g->maxLevel));
    setWords(TextCurrentLevel, ui("Current Level"));
    setWords(TextCurrentEffect, g->getGuardianDesc(g->level));
    setWords(TextNextLevel, ui("Next Level"));
    setWords(TextNextEffect, g->getGuardianDesc(g->level + 1));
    setWords(TextYour, ui("Your"), true);
    setWords(TextYourToken, " : " + tokens.print(), true);
    setWords(TextCost, ui("Cost"), true);
    setWords(TextCostToken, " : " + costUpgrade.print(), true);
    const bool live = tokens >= costUpgrade && g->level < g->maxLevel;
    if (platform::SceneObject* button = ButtonUpgrade.get()) {
        if (auto* image = button->getComponent<platform::Image>())
            image->color = live ? platform::Color::white() : Misc::GetColor(110, 110, 110, 1);
        refs::setButtonActive(button, live);
    }
    setWords(TextUpgrade, ui("UPGRADE") + " x" + std::to_string(timesUpgrade));
    if (platform::Text* label = TextUpgrade.get()) label->color.a = live ? 1.0f : 0.5f;
}

void PopupGuardian::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") {
        HidePopup();
        return;
    }
    if (what != "ButtonUpgrade") return;
    Guardian* g = thisGuardian();
    Engine* e = engine.get();
    if (!g || !e || !e->pdb) return;
    PlayerDatabase& pdb = *e->pdb;
    if (pdb.playerRebirthToken < costUpgrade || g->level >= g->maxLevel) return;
    // Deducted before RefreshPopup, which replaces costUpgrade with the next plan.
    pdb.playerRebirthToken -= costUpgrade;
    g->level = std::min(values::addSaturated(g->level, timesUpgrade), g->maxLevel);
    pdb.CalculateNewAttack();
    RefreshPopup();
    e->RefreshTabGuardian();
    ParticleManager::Create("ParticleSkillUpgrade", 0.0f, -0.4f);
    SoundManager::playAudio("sfxLevelSkill");
}
