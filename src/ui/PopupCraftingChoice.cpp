/*
 * Offers three crafting times, starts the chosen one and shows the rarity odds of each.
 * ButtonClick maps a button's name to a number of hours, which goes either to StartCrafting or to
 * OddsText. StartCrafting writes the start time, the hours and the shortened duration into the
 * player's record, and it closes the popup only once a craft has begun. CraftingSeconds and
 * OddsText are static and work from their arguments, apart from the translated texts and a log
 * line.
 */
#include "ui/PopupCraftingChoice.h"

#include <algorithm>

#include "core/Refs.h"
#include "battle/Engine.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"

namespace {

constexpr unsigned kSteps = PopupSteps::ModalFlag | PopupSteps::ScaleIn | PopupSteps::Banner;

// The share of the roll's [0, 100) that falls in [from, to).
long long band(long long from, long long to) {
    // Clamping both ends cuts off whatever lies past 100: a band from 82 to 114 counts as 18, and
    // one from 120 to 150 as 0.
    const long long lo = std::clamp(from, 0LL, 100LL), hi = std::clamp(to, 0LL, 100LL);
    return std::max(0LL, hi - lo);
}

std::string line(const char* colour, const char* key, long long number) {
    return std::string(colour) + LanguageManager::GetStringUI(key) + "</color>: " + std::to_string(number) +
           "%\n";
}

} // namespace

void PopupCraftingChoice::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupCraftingChoice::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupCraftingChoice::ShowPopup() {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), kSteps & ~PopupSteps::Banner);
    refs::setText(TextTitle, LanguageManager::GetStringUI("CRAFTING"));
    refs::setText(TextInfo, LanguageManager::GetStringUI("craftingInfo"));
    refs::setText(TextHour1, LanguageManager::GetStringUI("1 Hour"));
    refs::setText(TextHour4, LanguageManager::GetStringUI("4 Hour"));
    refs::setText(TextHour8, LanguageManager::GetStringUI("8 Hour"));
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupCraftingChoice::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
}

void PopupCraftingChoice::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") {
        HidePopup();
        return;
    }
    // One row per duration: the button that starts it, the button that shows its odds, the title
    // of the odds text and the hours.
    static const struct {
        const char* start;
        const char* odds;
        const char* title;
        int hours;
    } kChoices[] = {
        {"ButtonHour1", "ButtonPercentage_1hour", "Craft 1 hour", 1},
        {"ButtonHour4", "ButtonPercentage_4hour", "Craft 4 hours", 4},
        {"ButtonHour8", "ButtonPercentage_8hour", "Craft 8 hours", 8},
    };
    for (const auto& choice : kChoices) {
        if (what == choice.start) {
            StartCrafting(choice.hours);
        } else if (what == choice.odds) {
            Engine* e = engine.get();
            if (!e || !e->pdb) return;
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopupRawContent(choice.title, OddsText(choice.hours, e->pdb->pityTimerEpic));
        }
    }
}

int PopupCraftingChoice::CraftingSeconds(int whatHour, const PlayerDatabase& pdb) {
    // Both bonuses are percentages and add up before the cap: 15 and 10 give a reduction of 0.25,
    // so 4 hours become 14400 - 3600 = 10800 seconds.
    float r = pdb.getEquipmentStats(Equipment::CraftingTime) / 100.0f +
              pdb.getSkillNumberAccumulative(Skill::SkillType::HighHeat) / 100.0f;
    platform::Log::info("percentageReduce crafting time = " + NumberFormat::floatText(r));
    // The cap leaves at least a fifth of the time: 1 hour cannot drop below 720 seconds.
    if (r >= 0.8f) r = 0.8f;
    const int nominal = whatHour * 3600;
    const float cut = r * static_cast<float>(nominal);
    // The cut is truncated to whole seconds, so a fraction lengthens the craft rather than
    // shortening it.
    return nominal - static_cast<int>(cut);
}

void PopupCraftingChoice::StartCrafting(int whatHour) {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    PlayerDatabase& pdb = *e->pdb;
    // A craft is timed by the clock: none starts while it cannot stamp.
    if (pdb.craftingTimeStart > 0) return;
    const std::optional<int> now = Misc::UsableSeconds();
    // Nothing has been written yet, so without a usable time the record stays as it was and the
    // popup stays open.
    if (!now) return;
    pdb.craftingTimeStart = *now;
    pdb.craftingHour = whatHour;
    pdb.craftingTimeMaximumSeconds = CraftingSeconds(whatHour, pdb);
    // Comes after the three fields are set, so the tab is redrawn from the new craft.
    e->RefreshTabEquipment();
    HidePopup();
    if (platform::SceneObject* holder = e->HolderProgressCrafting.get()) {
        const platform::Vec3 at = holder->worldPosition();
        ParticleManager::Create("ParticleStartCraftingEquipment", at.x, at.y);
    }
    SoundManager::playAudio("sfxStartCrafting");
}

std::string PopupCraftingChoice::OddsText(int whatHour, int pity) {
    // Wide integers keep the sums below from overflowing, even with a very large pity counter.
    long long epic = pity, uncommon = 25, rare = 8;
    if (whatHour == 4) {
        epic = static_cast<long long>(pity) + 1;
        uncommon = 45;
        rare = 20;
    } else if (whatHour == 8) {
        epic = static_cast<long long>(pity) + 2;
        uncommon = 80;
        rare = 32;
    }
    // The bands lie end to end, so a growing purple share pushes the others up and squeezes the
    // top ones out. At 4 hours with a pity of 3, purple is 0 to 4, green 4 to 49 and blue 49 to
    // 69, which leaves 31 for white.
    const long long purple = band(0, epic);
    const long long green = band(epic, epic + uncommon);
    const long long blue = band(epic + uncommon, epic + uncommon + rare);
    // White is the remainder, so the four numbers add up to 100.
    const long long white = 100 - purple - green - blue;

    std::string body = "\n";
    // At 1 hour the purple share is the bare pity counter, so its line is left out while that is
    // 0.
    if (whatHour == 4 || whatHour == 8 || purple > 0)
        body += line("<color=#CC00E3>", "Purple Equipment", purple);
    body += line("<color=#00B1AA>", "Blue Equipment", blue);
    body += line("<color=#33AA00>", "Green Equipment", green);
    // At 8 hours with a pity of 0, purple takes 2, green 80 and blue the remaining 18 of its 32,
    // so white is 0 and its line is dropped.
    if (whatHour != 8 || white > 0)
        body += LanguageManager::GetStringUI("White Equipment") + ": " + std::to_string(white) + "%\n";
    return body;
}
