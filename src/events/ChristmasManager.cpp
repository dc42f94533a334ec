/*
 * Runs a timed toy workshop. A chosen length and its start minute go into one integer array,
 * progress is worked out from the clock, and a finished run reveals random toys; toy counts and
 * claimed rewards live in the same array. Buttons enter through ButtonClick, and a repeating
 * refresh switches between the idle and producing views. LoadVariable fills the array from
 * comma-separated text in the player record, and SaveVariable writes it back. While
 * isShowingRewardToy is set the refresh does nothing, so a reveal stays up until it is confirmed.
 */
#include "events/ChristmasManager.h"

#include <charconv>
#include <cmath>

#include "battle/BossManager.h"
#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "core/Refs.h"
#include "core/NumberFormat.h"
#include "core/Values.h"
#include "data/hooks/AdsHooks.h"
#include "data/PlayerDatabase.h"
#include "events/PrefabRewardChristmasEvent.h"
#include "events/PrefabToysChristmasEvent.h"
#include "localization/LanguageManager.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"

using platform::Log;
using platform::SceneObject;

platform::Ref<ChristmasManager> ChristmasManager::sharedChristmasManager;

namespace {

using refs::setActive;
using refs::setText;

// Looked up again on each call. Without a root or database it gives null: LoadVariable then starts
// from zeros and SaveVariable writes nothing.
PlayerDatabase* record() {
    BossManager* root = BossManager::sharedBossManager.get();
    return root ? root->playerDatabase.get() : nullptr;
}

} // namespace

void ChristmasManager::onCreate() {
    sharedChristmasManager = platform::Ref<ChristmasManager>(this);
}

void ChristmasManager::onStart() {
    Log::info("constructor christmas manager");
    // Loaded before the refresh is scheduled, so the first tick already sees the saved run.
    LoadVariable();
    refs::setActive(ButtonChristmasEvent, IsStillChristmas());
    refs::setActive(PopupCheckReward, false);
    scheduleRepeating("RefreshHolderProduceProcess", 3.0f, 3.0f,
                      &ChristmasManager::RefreshHolderProduceProcess);
}

void ChristmasManager::onUpdate() {
    if (!platform::Input::getKeyDown(platform::Key::Y)) return;
    int& start = ChristmasVariables[ProducingTimeStart];
    // Moves the start back 718 minutes in all. A fresh 12-hour run (720 minutes) is left with 2
    // minutes and the shorter ones are complete at once. In an idle workshop the change has no
    // effect, since StartProduceToys overwrites the start.
    start = values::addSaturated(values::addSaturated(start, -660), -58);
    RefreshHolderProduceProcess();
}

bool ChristmasManager::IsStillChristmas() {
    const platform::DateTime now = platform::Clock::now();
    Log::info("hari = " + std::to_string(now.day) + " || bulan = " + std::to_string(now.month));
    return IsStillChristmas(now);
}

// Both end days count: 10 and 24 December 2018 pass, 9 and 25 December do not. The date is passed
// in, so the rule can be checked without the clock.
bool ChristmasManager::IsStillChristmas(const platform::DateTime& date) {
    return date.year == 2018 && date.month == 12 && date.day >= 10 && date.day <= 24;
}

// Commands are matched by the name of the button's object; a name that is not listed is ignored.
void ChristmasManager::ButtonClick(const std::string& what) {
    if (what == "ButtonChristmasEvent") {
        ShowChristmasEvent();
    } else if (what == "ButtonInfoChristmasEvent") {
        if (Engine* e = engine.get())
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("CHRISTMAS EVENT", "CHRISTMAS EVENT HELP");
    } else if (what == "ButtonCloseChristmasEvent" || what == "buttonCloseChristmasEvent") {
        hideChristmastEvent();
    } else if (what == "ButtonCheckReward") {
        openTierPanel();
    } else if (what == "PopupCheckReward") {
        refs::setActive(PopupCheckReward, false);
    } else if (what == "ButtonProduce1") {
        // The hours here must agree with the labels in RefreshHolderProduceProcess and the bands
        // in RevealCount: 2 hours become 120 minutes, which reveal 1 toy.
        StartProduceToys(2);
    } else if (what == "ButtonProduce2") {
        StartProduceToys(4);
    } else if (what == "ButtonProduce3") {
        StartProduceToys(8);
    } else if (what == "ButtonProduce4") {
        StartProduceToys(12);
    } else if (what == "producing_bg") {
        collect();
    } else if (what == "ButtonOkayProduce") {
        // Cleared before the refresh, which would otherwise return at once and leave the reveal on
        // screen. The save also stores the emptied workshop and the toys counted so far, as
        // neither collect nor CountToy saves.
        isShowingRewardToy = false;
        SaveVariable();
        RefreshHolderProduceProcess();
    }
}

void ChristmasManager::ShowChristmasEvent() {
    if (SceneObject* popup = PopupChristmasEvent.get()) {
        popup->setLocalPosition({0, 0, 0});
        popup->setActive(true);
        PopupSteps::BringToFront(popup);
        // The whole screen is the workshop's: a tap beside its panel presses nothing behind it.
        PopupSteps::CatchTaps(popup, true);
        popup->setLocalScale({0.95f, 0.95f, 1});
        ExtensionMethod::ScaleRebound(popup, 1.1f, 0.1f);
    }
    refs::setText(TextTitleChristmasEvent, LanguageManager::GetStringUI("CHRISTMAS EVENT"));
    refs::setText(TextCheckReward, LanguageManager::GetStringUI("Check Reward"));
    // Refreshed on opening so the panel does not wait for the next tick. A reveal that is not yet
    // confirmed stays as it was.
    RefreshHolderProduceProcess();
    RefreshPrefabToys();
    AdsHooks::banner(true);
}

void ChristmasManager::hideChristmastEvent() {
    refs::setActive(PopupChristmasEvent, false);
    // Saves whatever changed while the popup was open. An unconfirmed reveal keeps its flag, so it
    // is still there when the popup opens again.
    SaveVariable();
    AdsHooks::banner(false);
}

void ChristmasManager::StartProduceToys(int howManyHour) {
    // The workshop is timed by the clock: nothing starts while it cannot stamp.
    if (!Misc::ClockUsable()) return;
    // A length above 0 is what marks the workshop as busy, so length and start are both set before
    // the refresh reads them.
    ChristmasVariables[ProducingLongTime] = howManyHour * 60;
    ChristmasVariables[ProducingTimeStart] = Misc::GetCurrentMinutes();
    RefreshHolderProduceProcess();
    if (SceneObject* panel = HolderProcess.get()) {
        panel->setLocalScale({0.95f, 0.95f, 1});
        ExtensionMethod::ScaleRebound(panel, 1.08f, 0.1f);
    }
    // Saved at once, so a started run does not depend on the popup being closed properly.
    SaveVariable();
}

// Gives the finished share of the run, from 0 to 1. With start 1000 and length 240, minute 1060
// gives 0.25 and minute 1300 gives 1.25, cut to 1. A length of 0 or less gives 0 and avoids the
// division.
float ChristmasManager::Progress(int now) const {
    const int length = ChristmasVariables[ProducingLongTime];
    if (length <= 0) return 0.0f;
    // Stamps of a damaged record may lie anywhere in the int range: the difference needs 64 bits.
    const int64_t elapsed = static_cast<int64_t>(now) - ChristmasVariables[ProducingTimeStart];
    const float p = static_cast<float>(elapsed) / static_cast<float>(length);
    // A start later than now makes the share negative, which counts as no progress.
    return p < 0.0f ? 0.0f : p > 1.0f ? 1.0f : p;
}

void ChristmasManager::RefreshHolderProduceProcess() {
    if (isShowingRewardToy) return;
    const int now = Misc::GetCurrentMinutes();
    // A negative length from a damaged record counts as idle too.
    if (ChristmasVariables[ProducingLongTime] <= 0) {
        refs::setActive(HolderProduce, true);
        refs::setActive(HolderProcess, false);
        refs::setActive(HolderRewardToy, false);
        refs::setText(TextProduceToys, LanguageManager::GetStringUI("ChristmasEventHelp"));
        static const char* const hours[] = {"2 HOURS", "4 HOURS", "8 HOURS", "12 HOURS"};
        static const char* const toys[] = {"1 Toy", "3 Toy", "7 Toy", "12 Toy"};
        for (std::size_t i = 0; i < 4; ++i) {
            // The label arrays are filled outside this code and may hold fewer than four entries.
            if (i < TextTimeProduce.size())
                refs::setText(TextTimeProduce[i], LanguageManager::GetStringUI(hours[i]));
            if (i < TextToyProduce.size())
                refs::setText(TextToyProduce[i], LanguageManager::GetStringUI(toys[i]));
        }
    } else {
        // A clock set back before the start would stretch the wait past its length: start again from now.
        Misc::PullStampBack(ChristmasVariables[ProducingTimeStart], now);
        refs::setActive(HolderProduce, false);
        refs::setActive(HolderProcess, true);
        refs::setActive(HolderRewardToy, false);
        if (platform::Text* t = TextProducing.get()) t->gameObject()->setActive(true);
        const float p = Progress(now);
        platform::Image* bar = producing_bar.get();
        if (p >= 1.0f) {
            refs::setText(TextProducing, LanguageManager::GetStringUI("Finish"));
            if (bar) bar->fillAmount = 1.0f, bar->color = Misc::GetColor(30, 255, 0, 1);
            refs::setText(TextTimeProcess, LanguageManager::GetStringUI("COMPLETE"));
        } else {
            if (bar) bar->fillAmount = p, bar->color = platform::Color::white();
            static const char* const dots[] = {".", "..", "..."};
            // The counter grows with each refresh, so the dots cycle through one, two and three.
            refs::setText(TextProducing, LanguageManager::GetStringUI("Producing") + dots[counterLoop % 3]);
            // Minutes left are start + length - now: 1000 + 240 - 1060 = 180, shown as "03 : 00".
            // The first sum is made in 64 bits because two large ints could overflow.
            refs::setText(TextTimeProcess, RemainingText(values::addSaturated(
                                               static_cast<int64_t>(ChristmasVariables[ProducingTimeStart]) +
                                                   ChristmasVariables[ProducingLongTime],
                                               -static_cast<int64_t>(now))));
        }
    }
    ++counterLoop;
}

// Formats minutes as hours and minutes of at least two digits: 65 gives "01 : 05" and 600 gives
// "10 : 00". Up to 599 minutes the hours have one digit and need the leading zero. It expects no
// negative value; the refresh calls it only below full progress, when at least one minute is left.
std::string ChristmasManager::RemainingText(int minutes) {
    const int m = minutes % 60;
    return (minutes <= 599 ? "0" : "") + std::to_string(minutes / 60) + " : " + (m <= 9 ? "0" : "") +
           std::to_string(m);
}

void ChristmasManager::collect() {
    // An idle workshop has nothing to collect (its length of 0 would otherwise read as complete).
    if (ChristmasVariables[ProducingLongTime] <= 0) return;
    const int now = Misc::GetCurrentMinutes();
    Misc::PullStampBack(ChristmasVariables[ProducingTimeStart], now);
    const float p = Progress(now);
    Log::info("percentage = " + NumberFormat::floatText(p));
    // A tap on a run that is still going ends here and changes nothing but a start that lay in the
    // future.
    if (p < 1.0f) return;
    showRewardToy();
    // Emptied only after showRewardToy, which reads the length to choose the number of toys.
    // Emptied first, each run would reveal 12, the answer for a length of 0.
    ChristmasVariables[ProducingLongTime] = 0;
    ChristmasVariables[ProducingTimeStart] = 0;
}

// Each band starts at an offered length and is an hour wide: 120 minutes give 1 toy, 240 give 3
// and 480 give 7. Any length outside the bands gives 12, the 720 minutes of the longest run among
// them.
int ChristmasManager::RevealCount(int length) {
    if (length >= 120 && length < 180) return 1;
    if (length >= 240 && length < 300) return 3;
    if (length >= 480 && length < 540) return 7;
    return 12;
}

void ChristmasManager::showRewardToy() {
    isShowingRewardToy = true;
    refs::setActive(HolderProduce, false);
    refs::setActive(HolderProcess, false);
    refs::setActive(HolderRewardToy, true);
    const int n = RevealCount(ChristmasVariables[ProducingLongTime]);
    for (std::size_t i = 0; i < arrayRewardToys.size(); ++i) {
        PrefabToysChristmasEvent* cell = arrayRewardToys[i].get();
        if (!cell) continue;
        // Cells past the count are hidden explicitly, since an earlier, longer run may have left
        // them showing. With fewer cells than the count, only the existing cells get a toy.
        if (static_cast<int>(i) >= n) {
            cell->gameObject()->setActive(false);
            continue;
        }
        cell->gameObject()->setActive(true);
        // Kinds are numbered from 1, as CountToy expects. Each cell draws on its own, so a kind
        // can come up more than once in one reveal.
        const int kind = platform::Random::range(1, toyKinds + 1);
        if (platform::Image* toy = cell->ImageToy.get())
            toy->sprite = Misc::GetSprite("toys/toy_" + std::to_string(kind));
        // The second argument staggers the cells: 0.4 for the first, 0.55 for the second, 0.85 for
        // the fourth.
        cell->AnimateThisAsReward(kind, 0.4f + 0.15f * static_cast<float>(i));
    }
}

// The kind is also the slot that holds its count, while the cells count from 0: kind 3 uses slot 3
// and cell 2. The range check keeps other kinds from overwriting the slots used for the run and
// the claims.
void ChristmasManager::CountToy(int kind) {
    if (kind < 1 || kind > toyKinds) return;
    int& count = ChristmasVariables[static_cast<std::size_t>(kind)];
    count = values::addSaturated(count, 1);
    const std::size_t cell = static_cast<std::size_t>(kind - 1);
    if (cell < arrayPrefabToysChristmasEvent.size())
        if (PrefabToysChristmasEvent* c = arrayPrefabToysChristmasEvent[cell].get()) c->Ctr(true);
}

// Cell i shows the kind in slot i + 1, unlocked once at least one such toy has been counted.
void ChristmasManager::RefreshPrefabToys() {
    for (std::size_t i = 0; i < arrayPrefabToysChristmasEvent.size() && i < toyKinds; ++i)
        if (PrefabToysChristmasEvent* cell = arrayPrefabToysChristmasEvent[i].get())
            cell->Ctr(ChristmasVariables[i + 1] >= 1);
}

// Counts kinds, not toys: with counts 3, 0 and 1 the answer is 2.
int ChristmasManager::HowManyHasUnlocked() const {
    int count = 0;
    for (int k = 1; k <= toyKinds; ++k)
        if (ChristmasVariables[k] > 0) ++count;
    return count;
}

void ChristmasManager::openTierPanel() {
    if (SceneObject* panel = PopupCheckReward.get()) {
        panel->setActive(true);
        panel->setLocalScale({0.95f, 0.95f, 1});
        ExtensionMethod::ScaleRebound(panel, 1.1f, 0.15f);
    }
    const int count = HowManyHasUnlocked();
    std::string words = LanguageManager::GetStringUI("Toys unlocked text");
    // The translated text marks the place of the number with "xxx". Only the first mark is
    // replaced, and a text without one is shown unchanged.
    if (const std::size_t at = words.find("xxx"); at != std::string::npos)
        words.replace(at, 3, std::to_string(count));
    refs::setText(TextUnlockedReward, words);
    // Both numbers become floats first; whole-number division would keep the bar at 0 until the
    // last kind is unlocked.
    if (SceneObject* bar = ProgressUnlockBar.get())
        bar->setLocalScale({static_cast<float>(count) / static_cast<float>(toyKinds), 1, 1});
    for (const auto& row : arrayPrefabRewardChristmasEvent)
        if (PrefabRewardChristmasEvent* r = row.get()) r->Ctr();
}

// Reads up to slotCount comma-separated numbers by position. Missing parts stay 0 and extra ones
// are ignored. A bad part becomes 0 without shifting the others, and damagedPart gets the index of
// the first one, or -1: "5,,x7" gives 5, 0, 0 and index 1. Empty text is a new record, not damage.
ChristmasManager::Variables ChristmasManager::ParseVariables(const std::string& text, int* damagedPart) {
    Variables slots{};
    if (damagedPart) *damagedPart = -1;
    if (text.empty()) return slots;
    std::size_t start = 0;
    for (int i = 0; i < slotCount; ++i) {
        const std::size_t end = text.find(',', start);
        const std::string_view part(text.data() + start,
                                    (end == std::string::npos ? text.size() : end) - start);
        int value = 0;
        const char* first = part.data();
        const char* last = part.data() + part.size();
        // std::from_chars does not accept a leading plus sign, so it is stepped over here.
        if (!part.empty() && part.front() == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The whole part must be a number that fits an int. "12a" parses as 12 but stops early, so
        // the value has to be set back to 0.
        if (ec != std::errc() || ptr != last || first == last) {
            value = 0;
            if (damagedPart && *damagedPart < 0) *damagedPart = i;
        }
        slots[static_cast<std::size_t>(i)] = value;
        // No comma follows the last part. After a trailing comma, as in "5,", the loop runs once
        // more and reports an empty part 1.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return slots;
}

// Writes each slot, zeros included, because ParseVariables knows a value only by its position.
std::string ChristmasManager::JoinVariables(const Variables& slots) {
    std::string text;
    for (int i = 0; i < slotCount; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(slots[static_cast<std::size_t>(i)]);
    }
    return text;
}

void ChristmasManager::LoadVariable() {
    PlayerDatabase* pdb = record();
    int damaged = -1;
    // Without a record the text is empty, so all slots start at 0 and no warning is logged.
    ChristmasVariables = ParseVariables(pdb ? pdb->ChristmasVariables : std::string(), &damaged);
    if (damaged >= 0)
        Log::warning("ChristmasVariables: part " + std::to_string(damaged) +
                     " is not a whole number in range; damaged parts read as 0");
}

void ChristmasManager::SaveVariable() {
    PlayerDatabase* pdb = record();
    if (!pdb) return;
    // The record takes the new text before SaveGame is called, so the save does not go out with
    // the old slots.
    pdb->ChristmasVariables = JoinVariables(ChristmasVariables);
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}

// Claims start at ClaimRewardStartIndex; an index that falls outside the array reads as 0, not
// claimed.
int ChristmasManager::GetHasClaimReward(int whatIndex) const {
    const int slot = ClaimRewardStartIndex + whatIndex;
    return slot >= 0 && slot < slotCount ? ChristmasVariables[static_cast<std::size_t>(slot)] : 0;
}

// Marks the claim in memory only, so SaveVariable has to follow before it reaches the record.
// Marking twice changes nothing.
void ChristmasManager::SetHasClaimReward(int whatIndex) {
    const int slot = ClaimRewardStartIndex + whatIndex;
    if (slot >= 0 && slot < slotCount) ChristmasVariables[static_cast<std::size_t>(slot)] = 1;
}
