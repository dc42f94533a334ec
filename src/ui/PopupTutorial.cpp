/*
 * Runs the tutorial bubble: ShowPopup looks a step up in a table, places the bubble and its
 * particle highlight, and sets whether play goes on. A step ends by a tap, polled in onUpdate and
 * handled in tapStep, or by a named button press, handled in ButtonClick; both paths set progress
 * flags in the player database. While another tap-catching popup lies over the bubble the step is
 * held invisible, and appear brings it back once nothing covers it. The fields activeTutorial,
 * thereTutorial, waiting and canClick carry this state between calls.
 */
#include "ui/PopupTutorial.h"

#include <algorithm>

#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/CanvasGroup.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "ui/MedalPrefab.h"
#include "ui/OpenPopups.h"
#include "ui/PopupHooks.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PopupOption.h"
#include "ui/PopupSteps.h"

using platform::SceneObject;

namespace {

using refs::objectOf;
using refs::setActive;

// What the highlight points at.
enum class Target {
    Untouched, // left where it is
    // Switches the highlight off, yet the bubble is still placed as for FightBoss.
    Hidden,
    FirstSkillButton,
    FirstMedalUpgrade,
    FightBoss,
    Reorder,
    Rebirth,
    TabGuardian,
    TabEquipment,
    StartCrafting,
    TabJob,
};

// One tutorial step. x and y give the bubble's local position, which placeBesideTarget replaces
// when the step has a target in the scene.
struct Step {
    const char* key;
    float x, y;
    // A key for LanguageManager, not the words shown.
    const char* text;
    bool stopsPlay;
    bool blackScreen;
    Target target;
    const char* source; // what the play switch logs
};

// Looked up by key, so the order of rows has no meaning, but keys must stay distinct because
// findStep returns the first match. The keys are also written out in isTapStep, ShowPopup, tapStep
// and ButtonClick; renaming one means changing it there too.
constexpr Step kSteps[] = {
    {"start_game", 0, 163, "TutorialStart", true, true, Target::Untouched, "start_game"},
    {"start_game_2", 0, 18, "TutorialStart_2", true, true, Target::Untouched, "start_game_2"},
    {"use_skill", -36, 178, "TutorialUseSkill", true, false, Target::FirstSkillButton, "use_skill"},
    {"upgrade_medal", 36, -77, "TutorialUpgrade", true, false, Target::FirstMedalUpgrade, "upgrade_medal"},
    {"loseboss", 0, 142, "TutorialBossLose", true, false, Target::Hidden, "loseboss"},
    {"loseboss_2", 0, 142, "TutorialBossLose_2", true, false, Target::FightBoss, "loseboss_2"},
    {"7_medal", 41, 123, "TutorialReorder", false, false, Target::Reorder, "7_medal"},
    {"rebirth", 34, 162, "TutorialRebirth", false, false, Target::Rebirth, "rebirth"},
    {"guardian", -32, -219, "TutorialGuardian", false, false, Target::TabGuardian, "guardian"},
    {"equipment", 52, -219, "TutorialEquipment", false, false, Target::TabEquipment, "guardian"},
    {"equipment_2", 0, -87, "TutorialEquipment_2", false, false, Target::StartCrafting, "guardian_2"},
    {"job", 52, -219, "TutorialJob", false, false, Target::TabJob, "job"},
};

// Returns null for an unknown key. The pointer can be kept, since the table lives as long as the
// program.
const Step* findStep(const std::string& key) {
    for (const Step& step : kSteps)
        if (key == step.key) return &step;
    return nullptr;
}

// Looks the object up afresh on each call, so a list whose rows were replaced still gives the
// current one. On null, ShowPopup switches the highlight off and placeBesideTarget leaves the
// positions alone.
SceneObject* targetObject(Engine& engine, Target target) {
    switch (target) {
    case Target::FirstSkillButton:
        return engine.arrayButtonSkill.empty() ? nullptr : objectOf(engine.arrayButtonSkill[0]);
    case Target::FirstMedalUpgrade: {
        SceneObject* row = engine.arrayMedalPrefab.empty() ? nullptr : objectOf(engine.arrayMedalPrefab[0]);
        return row ? row->findChild("ButtonUpgrade") : nullptr;
    }
    case Target::FightBoss:
        return engine.ButtonFightBoss.get();
    case Target::Reorder:
        return engine.ButtonReorder.get();
    case Target::Rebirth:
        return engine.ButtonRebirth.get();
    case Target::TabGuardian:
        return engine.ButtonTabGuardian.get();
    case Target::TabEquipment:
        return engine.ButtonTabEquipment.get();
    case Target::StartCrafting:
        return engine.ButtonStartCrafting.get();
    case Target::TabJob:
        return engine.ButtonTabJob.get();
    case Target::Untouched:
    case Target::Hidden:
        break;
    }
    return nullptr;
}

// The heroine is drawn above the black screen while the bubble talks about her.
void heroineOnTop(Engine& engine, bool onTop) {
    // Calls come in pairs: ShowPopup lifts her for "start_game_2" and tapStep puts her back.
    // Without the second call she would stay idle on the UI layer.
    HeroPrefab* hero = engine.Hero.get();
    if (!hero) return;
    if (auto* renderer = hero->getComponent<platform::SpriteRenderer>())
        renderer->sortingLayer = onTop ? "ParticleUI" : "Game";
    hero->ChangeAnimation(onTop ? HeroPrefab::Idle : HeroPrefab::Running);
}

// Where the bubble stands beside `target`, in its parent's space: above it when the screen has room
// there, else below it; moved sideways as far as it must to stay on the screen.
platform::Vec3 besideOf(const SceneObject& bubble, const SceneObject& target) {
    const SceneObject* parent = bubble.parent();
    // The fallbacks stand in for objects without a RectTransform, so the placement below always
    // has sizes to work with.
    auto sizeOf = [](const SceneObject* o, platform::Vec2 fallback) {
        const auto* r = o ? o->getComponent<platform::RectTransform>() : nullptr;
        return r ? r->size : fallback;
    };
    const platform::Vec2 own = sizeOf(&bubble, {400, 128});
    const platform::Vec2 room = sizeOf(parent, {540, 960});
    // The target's size in the parent's units (its own rectangle through the scales between them).
    const platform::Vec2 targetSize = sizeOf(&target, {64, 64});
    const platform::Vec3 ts = target.worldScale(),
                         ps = parent ? parent->worldScale() : platform::Vec3{1, 1, 1};
    // The ratio of world scales turns the target's own height into parent units: 64 high at scale
    // 2 under a parent at scale 1 gives 128. A parent scaled to zero uses a ratio of 1 instead of
    // dividing by zero.
    const float th = targetSize.y * (ps.y != 0 ? ts.y / ps.y : 1);
    const platform::Vec3 at =
        parent ? parent->inverseTransformPoint(target.worldPosition()) : target.worldPosition();
    constexpr float gap = 14, margin = 6;
    // y is the bubble's centre. With the fallback sizes, unscaled, a target at y 300 gives 300 +
    // 32 + 14 + 64 = 410; the top edge at 474 just meets the limit of 480 - 6, so the bubble stays
    // above. At 301 it no longer fits and goes below, to 191.
    float y = at.y + th / 2 + gap + own.y / 2;
    if (y + own.y / 2 > room.y / 2 - margin) y = at.y - th / 2 - gap - own.y / 2;
    // With the same sizes the span is 270 - 200 - 6 = 64, so a target at x 200 puts the bubble at
    // 64. The floor at zero keeps the clamp's bounds in order when the bubble is wider than the
    // room, and centres it.
    const float halfSpan = std::max(0.0f, room.x / 2 - own.x / 2 - margin);
    const float x = std::clamp(at.x, -halfSpan, halfSpan);
    return {x, y, 0};
}

// The steps that tapStep can end. The two must agree, because ShowPopup lets the bubble catch taps
// only for the steps named here.
bool isTapStep(const std::string& step) {
    return step == "start_game_2" || step == "loseboss" || step == "loseboss_2";
}

} // namespace

void PopupTutorial::onStart() {
    if (platform::ParticleSystem* particle = ThisParticle.get()) particle->gameObject()->setActive(false);
    if (!thereTutorial) gameObject()->setActive(false);
}

void PopupTutorial::onUpdate() {
    if (thereTutorial) {
        // Checked before the tap below: hold and appear both clear canClick, so a release in the
        // frame where the cover changes does not end the step. Comparing with waiting makes each
        // run once per change, not every frame.
        const bool covered = popupOver(false) != nullptr;
        if (covered && !waiting) hold();
        if (!covered && waiting) appear();
    }
    if (canClick && PopupSteps::PointerReleased()) tapStep();
}

namespace {

// No canvas, or one that follows the camera, counts as 0, which is below every order BringToFront
// hands out, since those start at 1.
int drawOrderOf(const SceneObject& o) {
    const auto* canvas = o.getComponent<platform::Canvas>();
    return canvas && !canvas->followCamera ? canvas->sortingOrder : 0;
}

} // namespace

// Finds a popup that catches taps and covers the bubble, or null. With anyOrder the drawing order
// is ignored: ShowPopup asks before it raises the bubble, whose order may then be left over from
// an earlier step.
const SceneObject* PopupTutorial::popupOver(bool anyOrder) const {
    const SceneObject& bubble = *gameObject();
    const platform::ParticleSystem* particle = ThisParticle.get();
    const SceneObject* highlight = particle ? particle->gameObject() : nullptr;
    const int order = drawOrderOf(bubble);
    return OpenPopups::find(bubble, [&](const SceneObject& popup, const platform::Canvas& canvas) {
        // The bubble and the highlight are left out because both can have canvases of their own
        // and must not count as covering the step.
        return &popup != &bubble && &popup != highlight && (anyOrder || canvas.sortingOrder > order) &&
               OpenPopups::catchesTaps(popup);
    });
}

// Fades the bubble out through its CanvasGroup instead of deactivating it, so the step stays in
// place, text and all, until onUpdate finds the cover gone.
void PopupTutorial::hold() {
    waiting = true;
    canClick = false;
    // A timer still running would set canClick again, and a tap meant for the covering popup would
    // end the unseen step.
    cancel("timerCanClick");
    SceneObject* bubble = gameObject();
    auto* group = bubble->getComponent<platform::CanvasGroup>();
    if (!group) group = bubble->addComponent<platform::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    if (platform::ParticleSystem* particle = ThisParticle.get()) {
        // Saved before the switch-off, since not every step shows a highlight; appear restores
        // just this state.
        highlightShown = particle->gameObject()->activeSelf();
        particle->gameObject()->setActive(false);
    }
}

// Undoes the fade but leaves the highlight to the caller: appear restores it, ShowPopup decides it
// per step and HidePopup switches it off.
void PopupTutorial::unhold() {
    waiting = false;
    if (auto* group = gameObject()->getComponent<platform::CanvasGroup>()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void PopupTutorial::appear() {
    unhold();
    SceneObject* bubble = gameObject();
    // Popups opened during the wait have taken higher orders, so the bubble needs a new one. The
    // highlight is raised after it and so is drawn over it.
    PopupSteps::BringToFront(bubble);
    if (platform::ParticleSystem* particle = ThisParticle.get()) {
        particle->gameObject()->setActive(highlightShown);
        if (highlightShown) particle->play();
        PopupSteps::BringToFront(particle->gameObject());
    }
    placeBesideTarget(); // the button may have moved while the step waited
    bubble->setLocalScale({1, 1, 1});
    ExtensionMethod::ScaleRebound(bubble, 1.1f, 0.15f);
    // The half second starts over, so the release that closed the covering popup does not also end
    // this step.
    canClick = false;
    cancel("timerCanClick");
    schedule("timerCanClick", 0.5f, &PopupTutorial::timerCanClick);
}

void PopupTutorial::ShowPopup(const std::string& whatTutorial) {
    platform::Log::info("ShowPopup Tutorial = " + whatTutorial);
    // A step that was waiting gives way to this one, which sets its own highlight and place.
    if (waiting) unhold();
    Engine* e = engine.get();
    if (e && e->TherePopup) {
        if (PopupOption* option = e->popupOption.get())
            if (option->isShown()) option->HidePopup();
        // Only the one that is open: hiding a closed one would clear the flag and the banner of another.
        if (PopupMedalInfo* info = e->popupMedalInfo.get())
            if (info->gameObject()->activeInHierarchy()) info->HidePopup();
    }

    // Opened with the flag only: the bubble places itself per step and pops with its own rebound.
    SceneObject* bubble = gameObject();
    // Set after the hides above, which can clear the flag.
    if (e) e->TherePopup = true;
    bubble->setActive(true);
    // Kept for the end of the method: a covered step is still set up in full, so that appear has
    // only to reveal it.
    const bool coveredAtOpen = popupOver(true) != nullptr;
    if (!coveredAtOpen) {
        PopupSteps::BringToFront(bubble);
        // The highlight belongs to the bubble: over what the bubble is over, under what opens after it.
        if (platform::ParticleSystem* particle = ThisParticle.get())
            PopupSteps::BringToFront(particle->gameObject());
    }
    activeTutorial = whatTutorial;
    thereTutorial = true;
    bubble->setLocalScale({1, 1, 1});
    ExtensionMethod::ScaleRebound(bubble, 1.1f, 0.15f);

    if (const Step* step = findStep(whatTutorial)) {
        if (e) {
            e->SetIsPlaying(!step->stopsPlay, step->source);
            // The tab changes before the target is looked up, as the button this step points at
            // sits in a medal row.
            if (whatTutorial == "upgrade_medal") e->ChangeTab("ButtonTabMedal");
        }
        bubble->setLocalPosition({step->x, step->y, 0});
        if (SceneObject* black = BlackScreenPopup.get()) {
            black->setActive(step->blackScreen);
            // The opposite offset cancels the bubble's own: "start_game" puts the bubble at (0,
            // 163) and the black screen at (0, -163). Steps with a black screen have no target, so
            // placeBesideTarget does not move the bubble afterwards and upset this.
            if (step->blackScreen) black->setLocalPosition({-step->x, -step->y, 0});
        }
        if (platform::Text* t = TextTutorial.get()) t->text = LanguageManager::GetStringUI(step->text);

        // The steps closed by a tap take that tap; the others let it reach the button they point at.
        PopupSteps::CatchTaps(bubble, isTapStep(whatTutorial));
        // The other steps in the table must switch off the two buttons that the first one left on.
        const bool choice = whatTutorial == "start_game";
        setActive(ButtonLeft, choice);
        setActive(ButtonRight, choice);
        if (choice) {
            if (platform::Text* t = TextLeft.get()) t->text = LanguageManager::GetStringUI("Cat");
            if (platform::Text* t = TextRight.get()) t->text = LanguageManager::GetStringUI("Dog");
        }

        platform::ParticleSystem* particle = ThisParticle.get();
        // An Untouched step takes neither branch, so the highlight keeps its present state.
        if (particle && step->target == Target::Hidden) {
            particle->gameObject()->setActive(false);
        } else if (particle && step->target != Target::Untouched) {
            // A target the scene lacks is skipped: sparks over nothing would only mislead.
            SceneObject* target = e ? targetObject(*e, step->target) : nullptr;
            particle->gameObject()->setActive(target != nullptr);
            if (target) particle->play();
        }
        // Follows the highlight's switch, because an inactive highlight is not moved.
        placeBesideTarget();
        if (e && whatTutorial == "start_game_2") heroineOnTop(*e, true);
    }

    // The tap that opened this step, as when "loseboss" leads to "loseboss_2", must not also close
    // it. Cancelling first keeps the previous step's timer from cutting the wait short.
    canClick = false;
    cancel("timerCanClick");
    schedule("timerCanClick", 0.5f, &PopupTutorial::timerCanClick);
    // A step never shows over a popup the player is reading, nor points at a button it covers.
    if (coveredAtOpen) {
        // Under every popup until it appears, whatever order an earlier step left it.
        for (SceneObject* o : {bubble, objectOf(ThisParticle)})
            if (auto* canvas = o ? o->getComponent<platform::Canvas>() : nullptr) canvas->sortingOrder = 0;
        // Must come last: it cancels the timer scheduled above and saves the highlight's state,
        // which is final only now. With the bubble at order 0, a popup at order 3 counts as over
        // it in onUpdate.
        hold();
    }
}

void PopupTutorial::placeBesideTarget() {
    Engine* e = engine.get();
    // Works from activeTutorial, so ShowPopup sets that field before calling here, and appear can
    // place a waiting step without being told which it is.
    const Step* step = findStep(activeTutorial);
    if (!e || !step) return;
    // A step that points at a button stands beside it, never over it; the lost-boss bubble before the
    // highlight shows stands where the next one will.
    const Target anchor = step->target == Target::Hidden ? Target::FightBoss : step->target;
    // Without a target in the scene the table position set by ShowPopup stands.
    if (SceneObject* target = anchor != Target::Untouched ? targetObject(*e, anchor) : nullptr)
        gameObject()->setLocalPosition(besideOf(*gameObject(), *target));
    platform::ParticleSystem* particle = ThisParticle.get();
    if (!particle || !particle->gameObject()->activeSelf()) return;
    if (step->target == Target::Hidden || step->target == Target::Untouched) return;
    if (SceneObject* target = targetObject(*e, step->target)) {
        const platform::Vec3 at = target->worldPosition();
        particle->gameObject()->setWorldPosition({at.x, at.y, 0});
    }
}

void PopupTutorial::HidePopup() {
    // tapStep and ButtonClick compare against this name, so a tap or press that comes after
    // closing matches no step.
    activeTutorial.clear();
    if (waiting) unhold();
    Engine* e = engine.get();
    if (e) {
        // Play is switched on after every step, whether or not the step had stopped it.
        e->SetIsPlaying(true, "Hide PopupTutorial");
        e->TherePopup = false;
    }
    thereTutorial = false;
    gameObject()->setActive(false);
    setActive(BlackScreenPopup, false);
    if (platform::ParticleSystem* particle = ThisParticle.get()) particle->gameObject()->setActive(false);
}

void PopupTutorial::timerCanClick() {
    canClick = true;
}

// Reached on any pointer release once canClick is set. Steps that wait for a button match no
// branch here, so a stray tap leaves them open.
void PopupTutorial::tapStep() {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (activeTutorial == "start_game_2") {
        if (pdb) pdb->tutorial_first_cleared = true;
        HidePopup();
        if (e) heroineOnTop(*e, false);
    } else if (activeTutorial == "loseboss") {
        // This changes activeTutorial to "loseboss_2", so the branches must stay one else chain: a
        // separate test below would end the new step with the same tap.
        ShowPopup("loseboss_2");
    } else if (activeTutorial == "loseboss_2") {
        if (pdb) pdb->tutorial_loseboss = true;
        HidePopup();
    }
}

void PopupTutorial::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    // Progress could not be stored without the database. Past this check e is known to be set as
    // well, since pdb was read through it.
    if (!pdb) return;

    if (activeTutorial == "start_game" && (what == "ButtonRight" || what == "ButtonLeft")) {
        if (what == "ButtonRight")
            e->AddMedal(MedalDog());
        else
            e->AddMedal(MedalCat());
        ShowPopup("start_game_2");
        pdb->CalculateNewAttack();
        e->RefreshAllMedalPrefab();
        e->RefreshButtonTopLeft();
        return;
    }

    // Ties a button to the step it completes. Both must match, so pressing the same button at
    // another time sets no flag. The member pointer lets one loop set a different field for each
    // row.
    struct Finish {
        const char* command;
        const char* step;
        bool PlayerDatabase::*flag;
    };
    static constexpr Finish kFinish[] = {
        {"ButtonSkill", "use_skill", &PlayerDatabase::tutorial_use_skill},
        {"ButtonUpgradeMedal", "upgrade_medal", &PlayerDatabase::tutorial_upgrade},
        {"ButtonReorder", "7_medal", &PlayerDatabase::tutorial_7medals},
        {"ButtonRebirth", "rebirth", &PlayerDatabase::tutorial_rebirth},
        {"ButtonTabGuardian", "guardian", &PlayerDatabase::tutorial_guardian},
        {"ButtonStartCrafting", "equipment_2", &PlayerDatabase::tutorial_equipment},
    };
    for (const Finish& finish : kFinish) {
        if (what == finish.command && activeTutorial == finish.step) {
            pdb->*finish.flag = true;
            HidePopup();
            return;
        }
    }
    // The equipment tab press closes the bubble here and then opens the tab, which opens "equipment_2".
    if (what == "ButtonTabEquipment" && activeTutorial == "equipment") {
        // No progress flag is set here: tutorial_equipment waits for ButtonStartCrafting, which
        // ends "equipment_2".
        HidePopup();
    } else if (what == "ButtonTabJob" && activeTutorial == "job") {
        HidePopup();
        pdb->tutorial_job = true;
    }
}
