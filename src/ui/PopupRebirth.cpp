/*
 * Shows the token reward for a rebirth and carries out the three ways of collecting it. ShowPopup
 * works the reward out once and keeps it in pointRebirth; startRebirth and instantRebirth later
 * pay that stored number, so ShowPopup has to run before either of them. The normal way goes
 * through callbacks: ButtonClick fades a screen in, startRebirth resets the run behind it, and
 * doneFading uncovers the battle. The quick way calls startRebirth directly without the screen,
 * and the instant way pays the tokens and leaves stage, gold and medals as they are.
 */
#include "ui/PopupRebirth.h"

#include <cmath>

#include "battle/EnemyPrefab.h"
#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "core/Values.h"
#include "managers/GenericButtonBehaviour.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "data/Medal.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"

namespace {

// ShowPopup spreads these steps over two calls, with Banner held back to the last, while HidePopup
// passes the whole set at once. A step added here therefore reaches both opening and closing.
constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner;

std::string ui(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

} // namespace

// Builds the reward in three layers: whole points from stage and medal levels, a growth factor
// from stage 100 on, then the percentage bonuses. Stage 250 with fewer than 150 medal levels and
// no bonus gives 5 + 20 + 25 = 50 points, times 1.1 to the 7th (about 1.949), or 97 after rounding
// down.
double_vintrel PopupRebirth::rebirthReward(PlayerDatabase& pdb, std::string* bonusText) {
    const int stage = pdb.playerCurrentStage;
    // Integer division truncates toward zero, so stages below 50 lower the base in steps: stage 45
    // still gives 5, stage 40 gives 4 and stage 1 gives 1.
    int points = 5 + (stage - 50) / 10;
    int levels = 0;
    for (const Medal& medal : pdb.ArrayMedal)
        levels += medal.level;
    // Medal levels count as one sum across all medals, so 149 levels add nothing and 300 add 2,
    // however they are spread.
    points += levels / 150;
    if (stage >= 202) points += (stage - 200) / 2;
    double_vintrel reward(static_cast<double>(points));
    if (stage >= 100) {
        // The exponent rises by one every 25 stages: 1 for stages 100 to 124, 2 from 125, 5 from
        // 200.
        const int n = std::max(stage / 25, 4) - 3;
        const float modExpo = std::pow(1.1f, static_cast<float>(n));
        platform::Log::info("modExpo = " + NumberFormat::floatText(modExpo));
        reward = reward * static_cast<double>(modExpo);
    }

    struct Share {
        const char* key;
        float percent;
    };
    // The order here is the order of the lines in the bonus text. The keys are looked up as UI
    // strings, so they must match the language data exactly.
    const Share shares[] = {
        {"longLifespanBonus", pdb.getSkillNumberAccumulative(Skill::SkillType::LongLifespan)},
        {"Life Instinct Bonus", pdb.getSkillNumberAccumulative(Skill::SkillType::LifeInstinct)},
        {"Equipment Bonus", pdb.getEquipmentStats(Equipment::enumStatsSkill::RebirthPoint)},
        {"Valkyrie Blessing", pdb.getGuardianNumberAccumulative(Guardian::EnumGuardianType::Valkyrie)},
    };
    // Bonuses add up and are applied once; they do not multiply one another. Shares of 20 and 30
    // percent plus the doubling give 0.2 + 0.3 + 1.0 = 1.5, which turns 50 points into 125.
    float bonus = 0.0f;
    std::string lines;
    auto addLine = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
    for (const Share& share : shares) {
        if (share.percent <= 0.0f) continue;
        bonus += share.percent / 100.0f;
        addLine(ui(share.key) + " +" + NumberFormat::floatText(share.percent) + "%");
    }
    if (pdb.shopRebornMultiplier) {
        bonus += 1.0f;
        addLine(ui("Double Rebirth Token") + " +100%");
    }
    // The caller's string is overwritten, not appended to, and ends up empty when no bonus
    // applies. Callers that need only the number pass null.
    if (bonusText) *bonusText = lines;
    reward = reward + reward * static_cast<double>(bonus);
    return reward.Floor();
}

void PopupRebirth::onStart() {
    // The check keeps the popup visible if ShowPopup has already run by the time this is called.
    if (!shown) gameObject()->setActive(false);
    if (platform::Image* screen = ScreenRebirth.get()) screen->gameObject()->setActive(false);
    refs::setActive(popupHidden, false);
}

void PopupRebirth::onUpdate() {
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

void PopupRebirth::ShowPopup() {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    shown = true;
    PopupSteps::Show(gameObject(), e, kSteps & ~PopupSteps::Banner, BlackScreenPopup.get());
    if (platform::SceneObject* close = ButtonClose.get()) close->setLocalScale({1, 1, 1});
    refs::setText(TextTitle, ui("Rebirth"));
    refs::setText(TextInfo, ui("RebirthInfo"));
    refs::setText(TextRebirth, ui("startRebirth"));
    refs::setText(TextInstantRebirth, ui("INSTANT REBIRTH"));
    refs::setText(TextRebirthTicket, ui("INSTANT REBIRTH"));

    std::string bonus;
    // Fixes the amount that will be paid. It has to be taken before the reset, because
    // startRebirth lowers the stage and resets the medals that the formula reads.
    pointRebirth = rebirthReward(*pdb, &bonus);
    refs::setText(TextBonus, bonus);
    refs::setText(TextRebirthPoin, pointRebirth.print());
    // The number just written can change the width of the row, so its layout is rebuilt now and
    // not left for a later pass.
    if (platform::SceneObject* holder = HolderRebirthPoin.get())
        if (auto* rect = holder->getComponent<platform::RectTransform>())
            platform::LayoutRebuilder::forceRebuildLayoutImmediate(rect);

    refs::setActive(ButtonRebirth, pdb->playerCurrentStage >= minimumStage);
    if (platform::SceneObject* instant = ButtonInstantRebirth.get()) instant->setLocalScale({1, 1, 1});
    // One of the two instant buttons is visible at a time, and a ticket takes precedence: the
    // diamond button appears only when no ticket is left. Exactly 150 diamonds are enough.
    if (pdb->quickRebirthTicket < 1) {
        refs::setActive(ButtonInstantRebirth, true);
        refs::setActive(ButtonRebirthTicket, false);
        const bool affordable = pdb->playerDiamond >= instantRebirthDiamonds;
        if (platform::SceneObject* instant = ButtonInstantRebirth.get()) {
            if (auto* image = instant->getComponent<platform::Image>())
                image->color = affordable ? platform::Color::white() : Misc::GetColor(80, 80, 80, 1);
            refs::setButtonActive(instant, affordable);
        }
        if (platform::Text* label = TextInstantRebirth.get())
            label->color = affordable ? Misc::GetColor(64, 41, 10, 1) : Misc::GetColor(236, 210, 161, 1);
    } else {
        refs::setActive(ButtonInstantRebirth, false);
        refs::setActive(ButtonRebirthTicket, true);
    }
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupRebirth::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

// Dispatches on the name of the clicked object. The two resetting ways test the stage again here,
// so they do not depend on ShowPopup having hidden the button.
void PopupRebirth::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    const bool stageReached = pdb->playerCurrentStage >= minimumStage;
    if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "ButtonRebirth" && stageReached) {
        if (platform::Image* screen = ScreenRebirth.get()) {
            platform::SceneObject* o = screen->gameObject();
            o->setLocalPosition({0, 0, 0});
            o->setActive(true);
            PopupSteps::BringToFront(o);
            // The battle stays paused from here through both fades; doneFading sets it running
            // again.
            e->SetIsPlaying(false, "Start Rebirth");
            screen->color.a = 0.0f;
            // The reset waits until the screen is opaque after two seconds, so the player does not
            // see the battle change. The callback goes through a Ref and does nothing if the popup
            // can no longer be reached.
            platform::Ref<PopupRebirth> self(this);
            ExtensionMethod::FadeTo(o, 1.0f, 2.0f, [self] {
                if (PopupRebirth* popup = self.get()) popup->startRebirth();
            });
        }
        platform::ParticleSystem* particle = ParticleRebirth.get();
        if (particle && pdb->optionParticle) {
            particle->gameObject()->setActive(true);
            particle->play();
        } else if (particle) {
            particle->gameObject()->setActive(false);
        }
        HidePopup();
        SoundManager::playAudio("sfx_rebirth");
    } else if (what == "ButtonInstantRebirth") {
        instantRebirth(false);
    } else if (what == "ButtonRebirthTicket") {
        instantRebirth(true);
    } else if (what == "ButtonInfoInstant") {
        if (PopupInfoText* info = e->popupInfoText.get())
            info->ShowPopup("Instant Rebirth", "Instant Rebirth Info");
        SoundManager::playAudio("sfxClick_2");
    } else if (what == "TextTitle") {
        if (platform::SceneObject* panel = popupHidden.get()) {
            panel->setActive(true);
            panel->setLocalScale({1.1f, 1.1f, 1});
            ExtensionMethod::ScaleTo(panel, 1.0f, 0.1f);
        }
        refs::setText(TextTitleQuickRebirth, ui("Quick Rebirth"));
        refs::setText(TextInfoQuickRebirth, ui("Quick Rebirth Info"));
        refs::setText(TextContinue, ui("CONTINUE"));
        SoundManager::playAudio("sfxClick");
    } else if (what == "PopupHidden" || what == "ButtonCloseHidden" || what == "BgCloseHidden") {
        refs::setActive(popupHidden, false);
    } else if (what == "ButtonQuickRebirth" && stageReached) {
        // No covering screen is activated on this way, so startRebirth finds it inactive and skips
        // the fade-out.
        startRebirth();
        HidePopup();
        SoundManager::playAudio("sfx_rebirth");
        GameServicesHooks::unlock("achievement_hidden_quick_rebirth");
    }
}

// Pays the stored reward and resets the run in the record first, then brings the battle and its
// displays into line, and saves after that.
void PopupRebirth::startRebirth() {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    pdb->playerRebirthToken += pointRebirth;
    pdb->rebirthCounter = values::addSaturated(pdb->rebirthCounter, 1);
    pdb->playerCurrentMiniStage = 1;
    const int fastForward = static_cast<int>(pdb->getSkillNumberAccumulative(Skill::SkillType::FastForward));
    if (fastForward >= 1) {
        // The skill can't carry the player past half of the highest stage reached: with a highest
        // stage of 90 and a skill value of 60 the new run starts at 45, with a value of 30 at 30.
        pdb->playerCurrentStage = std::min(pdb->achievementHighestStage / 2, fastForward);
        pdb->playerGold = Tuning::getFormulaGoldFromHP(pdb->enemyHP, false);
    } else {
        pdb->playerCurrentStage = 1;
        pdb->playerGold = double_vintrel(0.0);
    }
    for (Medal& medal : pdb->ArrayMedal)
        medal.ResetMedal();
    // A rebirth during a boss fight must not leave the countdown running into the next monster.
    e->bossCountdown = 0.0f;
    e->ToggleBossUI(false);
    // The attack is recalculated after the medal reset and before the refresh calls, so they don't
    // run against the value of the old run.
    pdb->CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    e->RefreshLevelProgress(false);
    e->RefreshGold();
    e->RefreshButtonTopLeft();
    e->RefreshBottomTab();
    e->RefreshTabGuardian();
    // The old monster is moved far out of view and released as the selected one before its
    // successor is spawned.
    if (EnemyPrefab* enemy = e->selectedEnemyPrefab.get()) {
        enemy->gameObject()->setLocalPosition({9999, 9999, 1});
        e->selectedEnemyPrefab = nullptr;
        e->SpawnNewEnemy();
    }
    e->SaveGame();
    platform::Image* screen = ScreenRebirth.get();
    // An active screen marks the normal way, where the fade-in has just ended.
    if (screen && screen->gameObject()->activeSelf()) {
        platform::Ref<PopupRebirth> self(this);
        ExtensionMethod::FadeTo(screen->gameObject(), 0.0f, 1.5f, [self] {
            if (PopupRebirth* popup = self.get()) popup->doneFading();
        });
        if (platform::ParticleSystem* particle = ParticleRebirth.get()) particle->stop();
    }
    e->HideButtonFightBoss();
    pdb->setAutoProgress(true);
}

void PopupRebirth::doneFading() {
    if (Engine* e = engine.get()) e->SetIsPlaying(true, "doneFading");
    if (platform::Image* screen = ScreenRebirth.get()) screen->gameObject()->setActive(false);
    CheckAchievementRebirth();
}

// Expects rebirthCounter to have been raised already, since the counter's current value is what
// the achievement is tested against.
void PopupRebirth::CheckAchievementRebirth() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    e->pdb->TryClearAchievement(Achievement::enumNumberUsed::rebirthCounter,
                                double_vintrel(e->pdb->rebirthCounter), e);
    GameServicesHooks::unlock("achievement_second_life");
    GameServicesHooks::increment("achievement_dj_vu");
}

// Both prices are checked before anything changes, so a refused request leaves the record
// untouched and the popup open.
void PopupRebirth::instantRebirth(bool withTicket) {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    if (!withTicket && pdb->playerDiamond < instantRebirthDiamonds) {
        platform::Log::info("not enough diamonds to instant rebirth");
        return;
    }
    if (withTicket && pdb->quickRebirthTicket < 1) {
        platform::Log::info("not enough rebirth ticket to instant rebirth");
        return;
    }
    pdb->playerRebirthToken += pointRebirth;
    pdb->rebirthCounter = values::addSaturated(pdb->rebirthCounter, 1);
    pdb->CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    e->RefreshTabGuardian();
    if (withTicket)
        pdb->quickRebirthTicket -= 1;
    else
        e->AddDiamond(-instantRebirthDiamonds);
    HidePopup();
    if (NumberManager* numbers = e->numberManager.get()) {
        // The text floats up at the hero's position, or at a default position when there is no
        // hero.
        const platform::Vec3 at = e->Hero ? e->Hero->gameObject()->worldPosition() : platform::Vec3{};
        numbers->ShowFloatingText(ui("Instant Rebirth"), at.x, at.y);
    }
    CheckAchievementRebirth();
}
