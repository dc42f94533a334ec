#include "ui/PopupAchievementClear.h"

#include <string>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/hooks/AnalyticsHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupSteps.h"

template <class F> void PopupAchievementClear::eachPart(F&& f) {
    platform::Component* parts[] = {ImageBg.get(),          TextTitle.get(),  TextNamaAchievement.get(),
                                    ImageAchievement.get(), TextReward.get(), ImageReward.get()};
    for (platform::Component* part : parts)
        if (part) f(part->gameObject());
}

void PopupAchievementClear::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupAchievementClear::ShowPopup(const Achievement& what) {
    shown = true;
    gameObject()->setLocalPosition({0, -diffY, 0});
    gameObject()->setActive(true);
    PopupSteps::BringToFront(gameObject());

    refs::setText(TextTitle, LanguageManager::GetStringUI("ACHIEVEMENT COMPLETE!!"));
    refs::setText(TextNamaAchievement, LanguageManager::GetStringUI(what.nama) + "\n" +
                                           LanguageManager::GetStringUI(what.nama + " Desc"));
    if (platform::Image* i = ImageAchievement.get()) i->sprite = AssetManager::GetSprite(what.SpriteName);
    refs::setText(TextReward, "+" + std::to_string(what.diamondReward));

    ExtensionMethod::MoveTo(gameObject(), {0, 0}, wkt);
    eachPart([&](platform::SceneObject* part) { ExtensionMethod::FadeIn(part, wkt); });

    cancelAll();
    schedule("TimerGone", 3.5f, &PopupAchievementClear::TimerGone);

    const std::string name = toString(what.numberUsedAchievement) + "_" + what.goalNumber.print();
    const PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    AnalyticsHooks::attribution(name, "Rebirth Counter", std::to_string(pdb ? pdb->rebirthCounter : 0));
    platform::Log::info("achievement clear = " + name);
}

void PopupAchievementClear::TimerGone() {
    ExtensionMethod::MoveTo(gameObject(), {0, diffY}, wkt);
    eachPart([&](platform::SceneObject* part) { ExtensionMethod::FadeOut(part, wkt); });
    schedule("HidePopup", wkt + 0.1f, &PopupAchievementClear::HidePopup);
}

void PopupAchievementClear::HidePopup() {
    shown = false;
    gameObject()->setActive(false);
}
