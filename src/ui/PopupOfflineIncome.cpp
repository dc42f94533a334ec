#include "ui/PopupOfflineIncome.h"

#include "battle/BossManager.h"
#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "core/Values.h"
#include "data/AdsHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {

using refs::setText;
using values::replaceAll;

} // namespace

void PopupOfflineIncome::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupOfflineIncome::ShowPopup(int minuteOffline, double_vintrel gold_loot,
                                   const std::string& additionalString) {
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
    setText(TextWatchAds, LanguageManager::GetStringUI("TextWatchAdsOffline"));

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

    thisGoldReward = thisGoldReward * 2;
    if (platform::Text* gold = TextGoldReward.get()) {
        gold->text = thisGoldReward.print();
        ExtensionMethod::ScaleRebound(gold->gameObject(), 1.2f, 0.2f);
    }
    if (platform::SceneObject* watch = ButtonWatchAds.get()) watch->setActive(false);
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}

void PopupOfflineIncome::ButtonClick(const std::string& what) {
    if (what == "ButtonThanks") {
        HidePopup();
    } else if (what == "ButtonWatchAds") {
        AdsHooks::show("DoubleOfflineIncome");
    }
}
