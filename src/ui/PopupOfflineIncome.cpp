/*
 * Shows the gold and extra rewards earned while away, and pays the gold a second time after an ad.
 * ShowPopup keeps the amount in thisGoldReward, which OfflineDouble later pays and then doubles
 * for display. The ad button only asks for the ad; the payment happens in OfflineDouble. Extra
 * rewards are split into lines, and each line gets the strip and ink that suit its own colours.
 */
#include "ui/PopupOfflineIncome.h"

#include <algorithm>

#include "battle/BossManager.h"
#include "battle/Engine.h"
#include "core/Contrast.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "core/Values.h"
#include "data/hooks/AdsHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/RichText.h"
#include "ui/PopupSteps.h"

namespace {

using refs::setText;
using values::replaceAll;

const platform::Color kLightStrip{0.93f, 0.91f, 0.84f, 1};
const platform::Color kDarkStrip{0.2f, 0.18f, 0.27f, 1};
const platform::Color kDarkInk{0.16f, 0.12f, 0.22f, 1};

// Every colour a line's tags give its words.
std::vector<platform::Color> tagColours(const std::string& line) {
    std::vector<platform::Color> colours;
    // The base colour has negative channels as a marker: a run that still carries it had no colour
    // tag and is skipped. Alpha is set to 1 for the rest.
    for (const platform::TextRun& run : platform::RichText::parse(line, {-1, -1, -1, 1}, 14))
        if (run.color.r >= 0) colours.push_back({run.color.r, run.color.g, run.color.b, 1});
    return colours;
}

// A light strip with dark ink, or a dark one with white ink, whichever lets the line's tag colours
// stand out better.
void placeOnStrip(platform::Text& text, const std::string& line) {
    // Each strip is judged by its worst colour. Ratios of 5 and 2 on light against 3 and 6 on dark
    // give 2 and 3, so dark wins. A line without tag colours leaves both at 21, and the tie goes
    // to light.
    float onLight = 21, onDark = 21;
    for (const platform::Color& c : tagColours(line)) {
        onLight = std::min(onLight, contrast::ratio(c, kLightStrip));
        onDark = std::min(onDark, contrast::ratio(c, kDarkStrip));
    }
    const bool light = onLight >= onDark;
    text.color = light ? kDarkInk : platform::Color::white();
    if (platform::SceneObject* strip = text.gameObject()->parent())
        if (auto* image = strip->getComponent<platform::Image>()) image->color = light ? kLightStrip : kDarkStrip;
}

} // namespace

void PopupOfflineIncome::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupOfflineIncome::ShowPopup(int minuteOffline, double_vintrel gold_loot,
                                   const std::string& additionalString) {
    // Returns before anything is stored, so thisGoldReward keeps its former value when nothing
    // opens.
    if (minuteOffline <= 0 || gold_loot < 1) return;
    thisGoldReward = gold_loot;
    PopupSteps::Show(gameObject(), engine.get(), PopupSteps::ModalFlag);
    if (platform::SceneObject* thanks = ButtonThanks.get()) thanks->setLocalScale({1, 1, 1});

    setText(TextThanks, LanguageManager::GetStringUI("THANKS"));
    setText(TextTitle, LanguageManager::GetStringUI("Offline Income"));
    setText(TextInfo,
            replaceAll(LanguageManager::GetStringUI("OfflineInfo"), "xxx", std::to_string(minuteOffline)));
    setText(TextGoldReward, gold_loot.print());
    setText(TextPlus, additionalString.empty() ? "" : "+");
    setText(TextAdditionalReward, additionalString);
    if (!LinesAdditionalReward.empty()) {
        refs::setActive(refs::objectOf(TextAdditionalReward), false);
        std::vector<std::string> lines;
        // Splits at line breaks: "A", a break and "B" give from = 0, then 2, then 4, which is past
        // the size of 3 and ends the loop. The test for an empty text keeps it from yielding one
        // empty line.
        for (size_t from = 0; from <= additionalString.size() && !additionalString.empty();) {
            const size_t end = std::min(additionalString.find('\n', from), additionalString.size());
            lines.push_back(additionalString.substr(from, end - from));
            from = end + 1;
        }
        for (size_t k = 0; k < LinesAdditionalReward.size(); ++k) {
            platform::Text* text = LinesAdditionalReward[k].get();
            if (!text) continue;
            // Strips are reused between openings, so those without a line are switched off each
            // time. Lines beyond the number of text fields are not shown.
            const bool used = k < lines.size();
            if (platform::SceneObject* strip = text->gameObject()->parent()) strip->setActive(used);
            if (!used) continue;
            text->text = lines[k];
            placeOnStrip(*text, lines[k]);
        }
    }
    setText(TextWatchAds, LanguageManager::GetStringUI("TextWatchAdsOffline"));

    // Set on each opening, because OfflineDouble hides the button.
    if (platform::SceneObject* watch = ButtonWatchAds.get()) watch->setActive(AdsHooks::available());
}

void PopupOfflineIncome::HidePopup() {
    PopupSteps::Hide(gameObject(), engine.get(), PopupSteps::ModalFlag);
}

void PopupOfflineIncome::OfflineDouble() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    // Paid directly: the gold boosts of the live battle do not apply twice.
    e->pdb->playerGold = e->pdb->playerGold + thisGoldReward;
    e->RefreshGold();

    // Doubled only after the payment: with 500 shown, 500 more is paid and the text becomes 1000.
    // Doubling first would pay 1000.
    thisGoldReward = thisGoldReward * 2;
    if (platform::Text* gold = TextGoldReward.get()) {
        gold->text = thisGoldReward.print();
        ExtensionMethod::ScaleRebound(gold->gameObject(), 1.2f, 0.2f);
    }
    // The offer is withdrawn once it has paid, as another call would pay the doubled amount.
    if (platform::SceneObject* watch = ButtonWatchAds.get()) watch->setActive(false);
    // Saved at once, so the extra gold does not wait for a later save.
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}

void PopupOfflineIncome::ButtonClick(const std::string& what) {
    if (what == "ButtonThanks") {
        HidePopup();
    } else if (what == "ButtonWatchAds") {
        AdsHooks::show("DoubleOfflineIncome");
    }
}
