/*
 * Draws one side job with its progress and reward, pays the reward out, and swaps the job for a
 * new one on request. ctr works out the reward and leaves it in goldNumber, which collectReward
 * later pays, so a row must be drawn before it can pay correctly. Collecting and refreshing both
 * end by giving the slot a new job and having the manager refresh the tab. The row holds only the
 * slot's index, and job() looks the entry up each time.
 */
#include "ui/PrefabJob.h"

#include <algorithm>
#include <cstdint>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "core/Values.h"
#include "data/Achievement.h"
#include "data/Job.h"
#include "data/PlayerDatabase.h"
#include "data/Skill.h"
#include "data/Tuning.h"
#include "managers/NumberManager.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/JobManager.h"
#include "ui/PopupInfoText.h"

namespace {

using values::addSaturated;

// These are the values of whatReward; collectReward treats anything other than a diamond or a
// stone as gold.
constexpr int kGold = 0, kDiamond = 1, kStone = 2;

void setIcon(platform::Image* icon, const char* path, platform::Vec2 size) {
    if (!icon) return;
    icon->sprite = AssetManager::GetSprite(path);
    if (auto* rect = icon->getComponent<platform::RectTransform>()) rect->size = size;
}

} // namespace

Job* PrefabJob::job() const {
    Engine* e = engine.get();
    if (!e || !e->pdb || thisJob < 0 || thisJob >= static_cast<int>(e->pdb->ArrayJob.size())) return nullptr;
    return &e->pdb->ArrayJob[static_cast<std::size_t>(thisJob)];
}

void PrefabJob::ctr(Engine& eng, int whatJob) {
    engine = platform::Ref<Engine>(&eng);
    // The index is stored before it is checked, so with a bad one job() gives nullptr and both
    // buttons do nothing.
    thisJob = whatJob;
    Job* j = job();
    PlayerDatabase* pdb = eng.pdb;
    if (!j || !pdb) return;

    if (platform::Text* t = TextTitle.get()) t->text = j->GetDescription();

    // A goal of 0 (only a damaged save holds one) counts as reached.
    const float p = j->maxProgressNumber > 0 ? static_cast<float>(j->currentProgressNumber) /
                                                   static_cast<float>(j->maxProgressNumber)
                                             : 1.0f;
    if (platform::SceneObject* bar = ProgressBar.get()) {
        // Progress up to 0.4% hides the bar altogether; 1 of 300 is about 0.0033 and stays hidden,
        // 2 of 300 shows.
        if (p <= 0.004f) {
            bar->setActive(false);
        } else {
            bar->setActive(true);
            const platform::Vec3 s = bar->localScale();
            // Progress may run past the goal, so the width is capped at full: 12 of 10 still draws
            // as 1.
            bar->setLocalScale({std::min(p, 1.0f), s.y, s.z});
        }
    }
    if (platform::Text* t = TextProgress.get())
        t->text = std::to_string(j->currentProgressNumber) + "/" + std::to_string(j->maxProgressNumber);

    // The reward is a chain of factors. For gold, a multiplier of 3, a salary boost of 2 and a
    // negotiation of 50 give 3 * 2 * 1.5 = 9 times the gold formula's result for the enemy's HP.
    // Diamonds and stones stop after the boost, at 6.
    double_vintrel amount(static_cast<double>(j->rewardMultiplier));
    // A boost of 0 means none is active, and multiplying by it would wipe out the reward.
    if (eng.skillDoubleSalary > 0.0f) amount = amount * eng.skillDoubleSalary;
    if (j->whatReward == kGold) {
        setIcon(IconReward.get(), "UI/ui_gold", {27, 24});
        const float negotiation = pdb->getSkillNumberAccumulative(Skill::Negotiation);
        amount = amount * (1.0f + negotiation / 100.0f);
        amount = amount * Tuning::getFormulaGoldFromHP(pdb->enemyHP, false);
    } else if (j->whatReward == kDiamond) {
        setIcon(IconReward.get(), "UI/ui_diamond", {31.5f, 24});
    } else if (j->whatReward == kStone) {
        setIcon(IconReward.get(), "UI/ui_refinestone", {27, 27});
    }
    if (platform::Text* t = TextReward.get()) t->text = amount.print();
    // Despite its name this holds the amount for each kind of reward, not just gold.
    goldNumber = amount;

    platform::SceneObject* collect = ButtonCollectReward.get();
    // jobIsFinished remembers that the button is already pulsing, so redrawing a finished job does
    // not start the animation again. It changes only when the job crosses the goal in either
    // direction.
    if (p >= 1.0f && !jobIsFinished) {
        jobIsFinished = true;
        if (collect) {
            ExtensionMethod::ScaleRebound(collect, 1.15f, 0.2f);
            Misc::SetColor(collect, Misc::GetColor(255, 170, 0, 255));
        }
    } else if (p < 1.0f && jobIsFinished) {
        jobIsFinished = false;
        if (collect) {
            // The running animation is stopped before the scale is reset, as it could otherwise
            // overwrite the reset.
            ExtensionMethod::ClearAllTween(collect);
            collect->setLocalScale({1, 1, 1});
            Misc::SetColor(collect, platform::Color::white());
        }
    }
}

void PrefabJob::ButtonClick(const std::string& what) {
    if (what == "ButtonCollectReward") {
        collectReward();
    } else if (what == "ButtonRefresh") {
        refreshButton();
    }
}

void PrefabJob::collectReward() {
    Engine* e = engine.get();
    Job* j = job();
    // The job itself is asked whether it is done, whatever state the button was last drawn in.
    if (!e || !e->pdb || !j || !j->isFinished()) return;
    PlayerDatabase& pdb = *e->pdb;

    platform::SceneObject* collect = ButtonCollectReward.get();
    // The position is only for the effects of the payout; a row without a collect button uses its
    // own.
    const platform::Vec3 at = collect ? collect->worldPosition() : gameObject()->worldPosition();
    if (j->whatReward == kStone) {
        const int n = goldNumber.ToInt();
        pdb.AddRefineStone(n);
        if (NumberManager* numbers = e->numberManager.get())
            numbers->ShowNumberIcon("UI/ui_refinestone", "+" + std::to_string(n), at.x, at.y);
        // The flag is set in the record whether or not the popup exists, so the explanation is
        // offered for the first stones only.
        if (!pdb.tutorial_refine_stone) {
            pdb.tutorial_refine_stone = true;
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("equipment/refine_stone", "Refine Stone", "Refine Stone Desc");
        }
    } else if (j->whatReward == kDiamond) {
        const int n = goldNumber.ToInt();
        e->AddDiamond(n);
        if (NumberManager* numbers = e->numberManager.get())
            numbers->ShowNumberIcon("UI/ui_diamond", "+" + std::to_string(n), at.x, at.y);
    } else {
        e->AddGold(goldNumber, at);
    }

    JobManager* manager = JobManager::sharedJobManager.get();
    // This is counted while the finished job still sits in its slot, before refreshJob replaces
    // it.
    if (manager) manager->IncrementJobNumber(Job::enumJobName::FinishOtherJob, 1);
    // The counter stops at its limit instead of overflowing.
    pdb.achievementJobFinish = addSaturated(pdb.achievementJobFinish, 1);
    // The boost is spent by one collection of any kind. It is cleared after the payout and before
    // the tab is refreshed, so the next rewards are worked out without it.
    e->skillDoubleSalary = 0.0f;

    // The counting above may have redrawn the rows; the slot is looked up again.
    if (Job* same = job()) same->refreshJob(*e);
    if (manager) manager->RefreshTabJobs();

    // The achievement check needs the counter already raised, or it would lag one job behind.
    pdb.TryClearAchievement(Achievement::enumNumberUsed::achievementClearSideJob,
                            double_vintrel(static_cast<double>(pdb.achievementJobFinish)), e);
    SoundManager::playAudio("sfx_coins_2");
}

void PrefabJob::refreshButton() {
    Engine* e = engine.get();
    if (!e || !e->pdb || !job()) return;
    PlayerDatabase& pdb = *e->pdb;
    const long long now = Misc::GetCurrentMinutes();
    // A stored 0 means no refresh has been stamped yet, so the first is free. The limit itself
    // still counts as waiting: if it were 30 and the stamp 1000, minute 1030 would open the popup
    // and minute 1031 would refresh.
    if (pdb.cooldownRefreshJob != 0 && now - pdb.cooldownRefreshJob <= Tuning::maxCooldownButtonRefreshJob) {
        PopupInfoText* info = e->popupInfoText.get();
        if (info) info->ShowPopup("Refresh Side-Job", "Refresh Side-Job Help");
        // The manager is told which row asked, since the popup is shared and does not receive the
        // row.
        if (JobManager* manager = JobManager::sharedJobManager.get())
            manager->tempRefreshJob = platform::Ref<PrefabJob>(this);
        if (info) info->ShowButtonRefreshSideJob();
        return;
    }
    // With an unusable clock the job is still swapped, but the old stamp is kept rather than
    // overwritten with a doubtful time.
    if (Misc::ClockUsable()) pdb.cooldownRefreshJob = static_cast<int>(now);
    funcRefreshJob();
    SoundManager::playAudio("sfxClick_2");
}

// Swaps the job without looking at the cooldown or stamping it; a caller that wants the wait
// enforced has to check first, as refreshButton does.
void PrefabJob::funcRefreshJob() {
    Engine* e = engine.get();
    Job* j = job();
    if (!e || !j) return;
    // The slot gets its new job before the tab is refreshed, so that the rows do not show the old
    // one.
    j->refreshJob(*e);
    if (JobManager* manager = JobManager::sharedJobManager.get()) manager->RefreshTabJobs();
    const platform::Vec3 at = gameObject()->worldPosition();
    ParticleManager::Create("ParticleRefreshJob", at.x, at.y);
}
