/*
 * Builds the statistics popup as one block of text, read afresh from the player record on each
 * refresh. ShowPopup fills it at once, and a repeating timer started in onStart runs the same
 * RefreshUI every second, so the figures keep up while the popup is open. Opening, closing and the
 * escape key share the shown flag. Without an engine, a record or a text to write to, a refresh
 * leaves the old text standing.
 */
#include "ui/PopupVessaStats.h"

#include "battle/Engine.h"
#include "core/NumberFormat.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {

constexpr unsigned kSteps = PopupSteps::ScaleIn | PopupSteps::Banner;

} // namespace

void PopupVessaStats::onStart() {
    // ShowPopup may already have run by now, so the object is hidden only when nothing has opened
    // it.
    if (!shown) gameObject()->setActive(false);
    scheduleRepeating("RefreshUI", 1.0f, 1.0f, &PopupVessaStats::RefreshUI);
}

void PopupVessaStats::onUpdate() {
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

void PopupVessaStats::ShowPopup() {
    shown = true;
    // The banner step is masked out here and run by itself once the text is filled; the two Show
    // calls together cover kSteps once.
    PopupSteps::Show(gameObject(), nullptr, kSteps & ~PopupSteps::Banner);
    if (platform::Text* title = TextTitle.get()) title->text = LanguageManager::GetStringUI("VESSA STATS");
    RefreshUI();
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupVessaStats::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), nullptr, kSteps);
}

void PopupVessaStats::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") HidePopup();
}

void PopupVessaStats::RefreshUI() {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    platform::Text* stats = TextStats.get();
    if (!pdb || !stats) return;
    using NF = NumberFormat;
    std::string block;
    auto line = [&block](const std::string& key, const std::string& value, const char* before = "\n") {
        // The separator goes in front of a line, so the first one, ATK, gets none and the block
        // never ends in a stray break.
        if (!block.empty()) block += before;
        block += LanguageManager::GetStringUI(key) + " : " + value;
    };
    auto unknown = [&block]() { block += "\n???"; };

    const double_vintrel damage = pdb->getPlayerDamage();
    line("ATK", damage.print());
    // A screen of figures reads the attack speed as the next attack would have it, but leaves the
    // Rapid Attack charges to the fight.
    line("Attack Speed", NF::floatText(pdb->getPercentageAttackSpeed(e, false) * 100.0f) + "%");
    // The divisor counts as seconds per attack: damage 100 at 0.5 gives 200.
    line("Average DPS", (damage / static_cast<double>(pdb->getPlayerAttackSpeed(e, false))).print());
    // The chance is held in tenths of a percent: 125 is shown as 12.5.
    line("Critical Chance", NF::floatText(static_cast<float>(pdb->getPlayerCriticalChance(e)) / 10.0f) + "%");
    line("Critical Damage", "x" + NF::floatText(pdb->getPlayerCriticalDamage(e)));
    const float chaos = static_cast<float>(pdb->getPlayerChaosChance(e)) / 10.0f;
    // Two placeholders stand in for the two chaos lines, so the rows below keep their places.
    if (chaos == 0.0f) {
        unknown();
        unknown();
    } else {
        line("Chaos Chance", NF::floatText(chaos) + "%");
        line("Chaos Damage", "x" + NF::floatText(pdb->getPlayerChaosDamage(e)));
    }
    line("Boss Timer", std::to_string(pdb->getBossTimer()) + " seconds");
    auto bonus = [&](const char* key, float factor) {
        // A factor of 1.25 gives 25 and reads as a plus of 25%; a factor of 1 or less turns into
        // the placeholder line.
        const float percent = (factor - 1.0f) * 100.0f;
        if (percent <= 0.0f)
            unknown();
        else
            line(key, "+" + NF::floatText(percent) + "%");
    };
    bonus("Monster Gold", pdb->getMonsterGoldPlus());
    // This chance and the fortuna one below are in hundredths of a percent, not tenths: 250 stands
    // for 2.5.
    line("Treasure Chest rate",
         NF::floatText(static_cast<float>(pdb->getTreasureChestChance()) / 100.0f) + "%");
    bonus("Treasure Chest Gold", pdb->getTreasureChestGoldPlus());
    const float fortuna = static_cast<float>(pdb->getFortunaChance()) / 100.0f;
    if (fortuna <= 0.0f)
        unknown();
    else
        line("Chance to get 10x Gold", NF::floatText(fortuna) + "%");
    bonus("Offline Gold", pdb->getOfflineGoldBonus());

    // The double break leaves an empty line between the heroine's figures and the counters.
    line("Monster Killed", NF::n0Int(pdb->achievementBeatEnemies), "\n\n");
    line("Boss Killed", NF::n0Int(pdb->achievementBeatBosses));
    line("Highest Stage", NF::n0Int(pdb->achievementHighestStage));
    auto counter = [&](const char* key, int value) {
        if (value < 1)
            unknown();
        else
            line(key, NF::n0Int(value));
    };
    counter("Equipment Crafted", pdb->achievementEquipmentCrafted);
    counter("JobDone", pdb->achievementJobFinish);
    counter("Rebirth Times", pdb->rebirthCounter);
    line("Unique Medals",
         std::to_string(pdb->ArrayMedal.size()) + "/" + std::to_string(Tuning::numberOfMedals));
    stats->text = block;
}
