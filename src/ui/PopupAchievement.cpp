/*
 * Opens a modal window on one achievement and works out its progress from the player's record.
 * ShowPopup branches on `cleared`: an uncleared achievement has its counter read by currentValue
 * and turned into a bar scale by progressRatio, while a cleared one gets its real title and a full
 * bar. Those two calculations are static and depend on their arguments alone. The `shown` flag
 * stops onStart from switching off a popup that was opened before it started.
 */
#include "ui/PopupAchievement.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

namespace {

constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner;

} // namespace

void PopupAchievement::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupAchievement::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

// Maps the kind of achievement to a value of the record, widened to double_vintrel so that
// counters and gold compare alike. Medals have no counter of their own here: the length of the
// medal list is used. A kind outside the switch yields 0.
double_vintrel PopupAchievement::currentValue(const PlayerDatabase& pdb, const Achievement& what) {
    using Used = Achievement::enumNumberUsed;
    switch (what.numberUsedAchievement) {
    case Used::achievementMedalLevelUP:
        return double_vintrel(pdb.achievementMedalLevelUP);
    case Used::achievementBeatEnemies:
        return double_vintrel(pdb.achievementBeatEnemies);
    case Used::achievementBeatBosses:
        return double_vintrel(pdb.achievementBeatBosses);
    case Used::achievementHighestStage:
        return double_vintrel(pdb.achievementHighestStage);
    case Used::rebirthCounter:
        return double_vintrel(pdb.rebirthCounter);
    case Used::achievementUseSkills:
        return double_vintrel(pdb.achievementUseSkills);
    case Used::achievementHaveMedal:
        return double_vintrel(static_cast<double>(pdb.ArrayMedal.size()));
    case Used::achievementCollectGold:
        return pdb.achievementCollectGold;
    case Used::achievementCraftEquipment:
        return double_vintrel(pdb.achievementEquipmentCrafted);
    case Used::achievementClearSideJob:
        return double_vintrel(pdb.achievementJobFinish);
    }
    return double_vintrel(0);
}

float PopupAchievement::progressRatio(const double_vintrel& current, const double_vintrel& goal) {
    // A goal of 0 (an unknown kind, a damaged save) would divide by zero.
    if (goal <= double_vintrel(0) || goal <= current) return 1.0f;
    // Below the goal the quotient is under 1, so its mantissa is its whole value.
    const float r = static_cast<float>(static_cast<double>(current / goal));
    // The test is also false for a NaN, so the bar's scale gets 0 rather than an invalid number.
    return r > 0.0f ? r : 0.0f;
}

void PopupAchievement::ShowPopup(const Achievement& what) {
    thisAchievement = &what;
    shown = true;
    // The banner step is held back until the end of this method, after the texts and the picture
    // are set.
    PopupSteps::Show(gameObject(), engine.get(), kSteps & ~PopupSteps::Banner, BlackScreenPopup.get());

    platform::Text* title = TextTitle.get();
    platform::Text* progress = TextProgress.get();
    platform::Image* image = ImageAchievement.get();
    platform::SceneObject* bar = ImageProgress.get();
    if (!what.cleared) {
        if (title) title->text = "???";
        if (image) image->color = Misc::GetColor(80, 80, 80, 0.65f);
        const PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
        // Without an engine or a record the counter reads as 0, so the popup still opens.
        const double_vintrel current = pdb ? currentValue(*pdb, what) : double_vintrel(0);
        const float r = progressRatio(current, what.goalNumber);
        if (bar) {
            // A bar at 1 % or less is hidden instead of being drawn as a sliver: 1 of 200 gives
            // 0.005 and no bar, 50 of 200 gives a bar at a quarter of its width.
            bar->setActive(r > 0.01f);
            bar->setLocalScale({r, 1, 1});
        }
        if (progress) progress->text = current.printThousand() + " / " + what.goalNumber.printThousand();
    } else {
        if (title) title->text = LanguageManager::GetStringUI(what.nama);
        if (image) image->color = Misc::GetColor(255, 255, 255, 1);
        if (progress) progress->text = LanguageManager::GetStringUI("Completed!");
        if (bar) {
            bar->setActive(true);
            bar->setLocalScale({1, 1, 1});
        }
    }
    refs::setText(TextInfo, LanguageManager::GetStringUI(what.nama + " Desc"));
    if (image) image->sprite = AssetManager::GetSprite(what.SpriteName);
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupAchievement::HidePopup() {
    shown = false;
    // Passes the full set of steps, banner included, because the two Show calls together applied
    // all of them.
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

void PopupAchievement::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") HidePopup();
}
