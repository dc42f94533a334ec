/*
 * Shows the daily offer, starts its ad and pays out the gift. ShowPopup works out diamondGift and
 * goldGift and keeps them in the object; ButtonWatch asks for the ad, and DoneWatchVideo later
 * pays those stored amounts. Refusing and collecting both go through stampToday, whereas
 * ButtonClose just hides the popup and leaves the saved time alone.
 */
#include "ui/PopupDailyGift.h"

#include <vector>

#include "battle/Engine.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "data/hooks/AdsHooks.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Clock.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupRewardList.h"
#include "ui/PopupSteps.h"
#include "ui/objectReward.h"

namespace {

using refs::setText;

constexpr unsigned kSteps = PopupSteps::ModalFlag | PopupSteps::ScaleIn | PopupSteps::Banner;
constexpr int kDiamondGift = 40;
constexpr int kGoldKills = 40;

} // namespace

platform::Ref<PopupDailyGift> PopupDailyGift::sharedPopupDailyGift;

void PopupDailyGift::onCreate() {
    sharedPopupDailyGift = platform::Ref<PopupDailyGift>(this);
}

void PopupDailyGift::onStart() {
    // A ShowPopup that ran before onStart has set `shown`, and the guard keeps that popup open.
    if (!shown) gameObject()->setActive(false);
}

void PopupDailyGift::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupDailyGift::ShowPopup() {
    shown = true;
    Engine* e = engine.get();
    // The Banner step is held back until the texts are in place and runs alone at the end;
    // HidePopup passes the full mask.
    PopupSteps::Show(gameObject(), e, kSteps & ~PopupSteps::Banner);
    setText(TextTitle, LanguageManager::GetStringUI("DAILY OFFER"));
    setText(TextInfo, LanguageManager::GetStringUI("DAILY OFFER INFO"));
    setText(TextYes, LanguageManager::GetStringUI("YES!"));
    setText(TextNo, LanguageManager::GetStringUI("NO"));

    // One kill's gold of the enemy of the moment, forty times, with the player's gold multiplier.
    diamondGift = kDiamondGift;
    // Fixing the amount here means the ad pays what the popup displayed, even if the enemy changes
    // meanwhile. If the formula gives 5 and the multiplier is 1.5, the gift is 5 * 40 * 1.5 = 300.
    // Without an engine or record, goldGift keeps its earlier value, 0 at first.
    if (e && e->pdb)
        goldGift =
            Tuning::getFormulaGoldFromHP(e->pdb->enemyHP, false) * kGoldKills * e->pdb->getMonsterGoldPlus();
    setText(TextDiamond, std::to_string(diamondGift));
    setText(TextGold, goldGift.print());
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupDailyGift::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
}

void PopupDailyGift::stampToday() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    // With an unusable clock the saved time stays as it was, but the button is still refreshed.
    if (Misc::ClockUsable())
        e->pdb->dailyOfferSavedtime = platform::Clock::toFileTimeUtc(platform::Clock::now());
    e->RefreshButtonTopLeft();
}

void PopupDailyGift::DoneWatchVideo() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    e->AddDiamond(diamondGift);
    e->AddGold(goldGift);
    stampToday();
    HidePopup();
    if (PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get()) {
        const std::vector<objectReward> lines = {
            objectReward::objectReward_DailyOffer("UI/halloween_diamond_trade", std::to_string(diamondGift)),
            objectReward::objectReward_DailyOffer("UI/halloween_gold_trade", goldGift.print()),
        };
        list->ShowPopup("DAILY OFFER REWARD", lines);
    }
}

void PopupDailyGift::ButtonClick(const std::string& what) {
    if (what == "ButtonDailyOffer") {
        ShowPopup();
    } else if (what == "ButtonWatch") {
        AdsHooks::show("DailyOffer");
    } else if (what == "ButtonNo") {
        stampToday();
        HidePopup();
        AnalyticsHooks::event("DailyVideo_NO");
    } else if (what == "ButtonClose") {
        HidePopup();
    }
}
