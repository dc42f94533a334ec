/*
 * Calls the pointer handlers of GenericButtonBehaviour directly and checks the commands, scale
 * tweens, hold state and scroll lock that follow. A button reports either to a controller through
 * engine or to an owner through clickable, and both fakes record the names they receive. The
 * controller route is guarded by the shared flag IsClickingButton, which a press sets and a
 * release or the loss of the held button clears; the owner route has no guard. Tweens and hold
 * repeats advance only when a test runs frames, so a press and release without frames between them
 * happen at one moment.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "core/ToolkitFixture.h"
#include "managers/ClickableGenericButton.h"
#include "managers/GenericButtonBehaviour.h"
#include "data/hooks/EngineHooks.h"

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {
class FakeController : public platform::Component, public EngineHooks {
  public:
    std::vector<std::string> commands;
    // Runs inside ButtonClick after the command is recorded, so a test can change the scene while
    // the button is still handling its press.
    std::function<void(const std::string&)> onCommand;
    void ButtonClick(const std::string& what) override {
        commands.push_back(what);
        if (onCommand) onCommand(what);
    }
};

class FakeOwner : public ClickableGenericButton {
  public:
    std::vector<std::string> commands;
    void ButtonClick(const std::string& what) override { commands.push_back(what); }
};

// An empty component is enough here: scrollRect is a reference to a plain Component, and the tests
// look only at its enabled flag.
class FakeScroll : public platform::Component {};

class ButtonTest : public ToolkitFixture {
  protected:
    FakeController* controller = nullptr;
    FakeOwner* owner = nullptr;

    void SetUp() override {
        ToolkitFixture::SetUp();
        controller = object("Engine")->addComponent<FakeController>();
        owner = object("Popup")->addComponent<FakeOwner>();
    }

    // Wires the button to exactly one receiver and leaves the other reference as the component set
    // it. The object's name is what arrives as the command, so the expected lists below are lists
    // of these names.
    GenericButtonBehaviour* button(const std::string& name, bool toController) {
        auto* b = object(name)->addComponent<GenericButtonBehaviour>();
        if (toController)
            b->engine = platform::Ref<platform::Component>(controller);
        else
            b->clickable = platform::Ref<ClickableGenericButton>(owner);
        return b;
    }

    static platform::PointerEvent at(float x, float y) {
        platform::PointerEvent e;
        e.position = Vec2{x, y};
        return e;
    }
};
} // namespace

TEST_F(ButtonTest, ClickOnPressOrOnReleaseWithinFourPixels) {
    struct Case {
        const char* name;
        bool clickOnMouseUp;
        bool buttonActive;
        // An offset from the press point (100, 100), not a position of its own.
        Vec2 release;
        int clicksAfterPress;
        int clicksAfterRelease;
    };
    // The limit is strict and measured as a straight distance: {2.8, 2.8} is about 3.96 pixels
    // away and clicks, {0, 4} is exactly 4 and does not. The "press" case moves 50 pixels and
    // keeps its one click, because that click was sent before the move.
    const Case cases[] = {
        {"press", false, true, {50, 0}, 1, 1},
        {"release near", true, true, {3.9f, 0}, 0, 1},
        {"release diagonal near", true, true, {2.8f, 2.8f}, 0, 1},
        {"release at four pixels", true, true, {0, 4}, 0, 0},
        {"scrolled away", true, true, {0, 40}, 0, 0},
        {"inactive press", false, false, {0, 0}, 0, 0},
        {"inactive release", true, false, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // All cases share one owner, so its list is emptied first; the button itself is new for
        // each case.
        owner->commands.clear();
        GenericButtonBehaviour* b = button(c.name, false);
        b->clickOnMouseUp = c.clickOnMouseUp;
        b->buttonActive = c.buttonActive;
        b->onPointerDown(at(100, 100));
        EXPECT_EQ(owner->commands.size(), std::size_t(c.clicksAfterPress)) << c.name;
        EXPECT_EQ(tweens->countTweens(b->gameObject()), c.buttonActive ? 1u : 0u)
            << c.name << ": press shrink";
        b->onPointerUp(at(100 + c.release.x, 100 + c.release.y));
        EXPECT_EQ(owner->commands.size(), std::size_t(c.clicksAfterRelease)) << c.name;
        // No frame has run since the press, yet the count is 1 and not 2, so the grow tween
        // replaces the shrink tween. An inactive button skips the shrink but still gets the grow.
        EXPECT_EQ(tweens->countTweens(b->gameObject()), 1u) << c.name << ": release grow";
        // Cases that send nothing leave the list empty, and front() on an empty vector is
        // undefined.
        if (!owner->commands.empty()) {
            EXPECT_EQ(owner->commands.front(), c.name);
        }
    }
}

TEST_F(ButtonTest, PressShrinksAndReleaseGrowsUnlessDisabled) {
    GenericButtonBehaviour* b = button("ButtonUpgrade", false);
    b->onPointerDown(at(0, 0));
    frames(3);
    // Only x and y shrink; z keeps its 1.
    EXPECT_EQ(b->gameObject()->localScale(), Vec3(0.9f, 0.9f, 1.0f));
    b->onPointerUp(at(0, 0));
    frames(3);
    EXPECT_EQ(b->gameObject()->localScale(), Vec3(1.0f, 1.0f, 1.0f));

    GenericButtonBehaviour* still = button("ButtonStill", false);
    still->disableScaleAnimation = true;
    still->onPointerDown(at(0, 0));
    still->onPointerUp(at(0, 0));
    EXPECT_EQ(tweens->countTweens(still->gameObject()), 0u);
}

// The guard belongs to the controller, not to the button that set it. The press of the inactive
// button sends nothing, but its release clears the flag even though the first button is still
// held.
TEST_F(ButtonTest, InactiveButtonReleaseStillFreesTheControllerGuard) {
    GenericButtonBehaviour* held = button("ButtonHeld", true);
    GenericButtonBehaviour* unavailable = button("ButtonUnavailable", true);
    unavailable->buttonActive = false;
    held->onPointerDown(at(0, 0));
    ASSERT_TRUE(controller->IsClickingButton);
    unavailable->onPointerDown(at(0, 0));
    unavailable->onPointerUp(at(0, 0));
    EXPECT_FALSE(controller->IsClickingButton);
    EXPECT_EQ(controller->commands, std::vector<std::string>{"ButtonHeld"});
}

TEST_F(ButtonTest, HoldRepeatSpeedsUpForAnOwner) {
    GenericButtonBehaviour* b = button("ButtonLevelUp", false);
    b->canHoldDownMouse = true;
    // Clicks are noted as frame numbers, with the press as frame 0. At this step 0.4 s is 24
    // frames and 0.05 s is 3 frames.
    const double dt = 1.0 / 60.0;
    std::vector<int> clickFrames;
    b->onPointerDown(at(0, 0));
    clickFrames.push_back(0);
    // Going from speed 1 to 8 in steps of 0.1 takes 70 repeats, whose waits add up to about 8.5 s
    // before rounding to frames. The 600 frames last 10 s, which leaves time to measure a gap at
    // full speed.
    for (int frame = 1; frame <= 600; ++frame) {
        const std::size_t before = owner->commands.size();
        runtime.frame(dt);
        if (owner->commands.size() > before) clickFrames.push_back(frame);
    }
    b->onPointerUp(at(0, 0));
    ASSERT_GE(clickFrames.size(), 10u);
    // The first repeat 0.4 s after the press, then 0.4 / speed, the speed rising by 0.1 per repeat.
    EXPECT_NEAR(clickFrames[1] * dt, 0.4, 1.5 * dt);
    EXPECT_NEAR((clickFrames[2] - clickFrames[1]) * dt, 0.4 / 1.1, 1.5 * dt);
    // Gaps are whole frames, so neighbours may be equal, but no gap may be longer than the one
    // before it.
    for (std::size_t i = 2; i + 1 < clickFrames.size(); ++i)
        EXPECT_LE(clickFrames[i + 1] - clickFrames[i], clickFrames[i] - clickFrames[i - 1]);
    // At full speed (8) a repeat every 0.05 s.
    const int last = clickFrames.back() - clickFrames[clickFrames.size() - 2];
    EXPECT_NEAR(last * dt, 0.05, 1.0 * dt);

    // The 30 frames after the release last 0.5 s, longer than even the slowest wait of 0.4 s, so a
    // repeat still running would show up.
    const std::size_t total = owner->commands.size();
    frames(30, dt);
    EXPECT_EQ(owner->commands.size(), total) << "released: no more repeats";
}

TEST_F(ButtonTest, HoldRepeatToTheControllerSendsOneCommandPerPress) {
    GenericButtonBehaviour* b = button("ButtonAutoProgress", true);
    b->canHoldDownMouse = true;
    b->onPointerDown(at(0, 0));
    // On the owner route this one second would bring repeats at 0.4 s and about 0.76 s. For the
    // controller the count stays at 1 until a release and a new press.
    frames(60, 1.0 / 60.0);
    EXPECT_EQ(controller->commands.size(), 1u);
    b->onPointerUp(at(0, 0));
    b->onPointerDown(at(0, 0));
    EXPECT_EQ(controller->commands.size(), 2u);
}

TEST_F(ButtonTest, SecondControllerButtonSendsNothingUntilARelease) {
    GenericButtonBehaviour* first = button("ButtonFightBoss", true);
    GenericButtonBehaviour* second = button("ButtonTabMedal", true);
    first->onPointerDown(at(0, 0));
    second->onPointerDown(at(200, 0)); // another finger
    EXPECT_EQ(controller->commands, std::vector<std::string>{"ButtonFightBoss"});
    second->onPointerUp(at(200, 0)); // any release frees the guard
    second->onPointerDown(at(200, 0));
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"ButtonFightBoss", "ButtonTabMedal"}));
}

TEST_F(ButtonTest, OwnerButtonsAreNotGuarded) {
    GenericButtonBehaviour* a = button("ButtonA", false);
    GenericButtonBehaviour* b = button("ButtonB", false);
    a->onPointerDown(at(0, 0));
    b->onPointerDown(at(0, 0));
    // The second press comes with no release in between and still counts, unlike on the controller
    // route.
    EXPECT_EQ(owner->commands, (std::vector<std::string>{"ButtonA", "ButtonB"}));
    EXPECT_FALSE(controller->IsClickingButton);
}

// A held controller button that disappears gets no release; the next controller tap must still count.
TEST_F(ButtonTest, ControllerButtonGoneWhileHeldFreesTheGuard) {
    struct Case {
        const char* how;
        std::function<void(GenericButtonBehaviour*)> remove;
    };
    const Case cases[] = {
        {"hidden", [](GenericButtonBehaviour* b) { b->gameObject()->setActive(false); }},
        {"parent hidden", [](GenericButtonBehaviour* b) { b->gameObject()->parent()->setActive(false); }},
        {"switched off", [](GenericButtonBehaviour* b) { b->setEnabled(false); }},
        {"destroyed", [](GenericButtonBehaviour* b) { b->gameObject()->destroy(); }},
    };
    for (const Case& c : cases) {
        controller->commands.clear();
        SceneObject* panel = object("Panel");
        // The held button gets a panel as its parent so that the "parent hidden" case can switch
        // off the panel and not the button itself.
        auto* held = runtime.createObject("ButtonFightBoss", panel)->addComponent<GenericButtonBehaviour>();
        held->engine = platform::Ref<platform::Component>(controller);
        GenericButtonBehaviour* next = button("ButtonTabShop", true);
        held->onPointerDown(at(0, 0));
        c.remove(held);
        // The guard has to be free one frame after the removal, with no pointer release sent to
        // the removed button.
        frames(1);
        next->onPointerDown(at(0, 0));
        // The controller is shared by all cases, so this release leaves its guard free for the
        // next one.
        next->onPointerUp(at(0, 0));
        EXPECT_EQ(controller->commands, (std::vector<std::string>{"ButtonFightBoss", "ButtonTabShop"}))
            << c.how;
    }
}

TEST_F(ButtonTest, ControllerButtonHiddenByItsOwnCommandFreesTheGuard) {
    GenericButtonBehaviour* self = button("ButtonCloseTab", true);
    GenericButtonBehaviour* next = button("ButtonTabMedal", true);
    // The button is switched off while its own onPointerDown is still running. Whatever the press
    // does after sending the command must not mark the button as held again, or the guard would
    // stay taken with no release to come.
    controller->onCommand = [&](const std::string& what) {
        if (what == "ButtonCloseTab") self->gameObject()->setActive(false);
    };
    self->onPointerDown(at(0, 0));
    EXPECT_FALSE(self->isHoldingDownMouse);
    next->onPointerDown(at(0, 0));
    EXPECT_EQ(controller->commands, (std::vector<std::string>{"ButtonCloseTab", "ButtonTabMedal"}));
}

TEST_F(ButtonTest, HoldRepeatButtonLocksItsScrollListWhileHeld) {
    auto* scroll = object("ScrollView")->addComponent<FakeScroll>();
    GenericButtonBehaviour* b = button("ButtonUpgrade", false);
    b->canHoldDownMouse = true;
    b->clickOnMouseUp = false;
    // The list is locked only while a hold-repeat button is down, so that dragging does not scroll
    // it away from the finger. Both ways a hold can end, by release and by being disabled, have to
    // unlock it.
    b->scrollRect = platform::Ref<platform::Component>(scroll);
    b->onPointerDown(at(0, 0));
    EXPECT_FALSE(scroll->enabled());
    b->onPointerUp(at(0, 0));
    EXPECT_TRUE(scroll->enabled());

    b->onPointerDown(at(0, 0));
    b->gameObject()->setActive(false); // hidden while held: no release comes
    EXPECT_TRUE(scroll->enabled());

    GenericButtonBehaviour* plain = button("ButtonRow", false);
    plain->scrollRect = platform::Ref<platform::Component>(scroll);
    plain->onPointerDown(at(0, 0));
    EXPECT_TRUE(scroll->enabled()) << "only hold-repeat buttons lock the list";
}

TEST_F(ButtonTest, EnablingResetsScaleAndHold) {
    GenericButtonBehaviour* b = button("ButtonMedal", false);
    b->canHoldDownMouse = true;
    b->onPointerDown(at(0, 0));
    // The button is hidden in mid-hold after some frames of shrinking, so both the scale and the
    // hold flag have something to reset.
    frames(2);
    b->gameObject()->setActive(false);
    b->gameObject()->setActive(true);
    EXPECT_EQ(b->gameObject()->localScale(), Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(b->isHoldingDownMouse);
    const std::size_t clicks = owner->commands.size();
    // One second is well past the 0.4 s of the first repeat, so a hold that survived the switch
    // would add clicks.
    frames(60, 1.0 / 60.0);
    EXPECT_EQ(owner->commands.size(), clicks);
}

TEST_F(ButtonTest, UseButtonLogsItsHoldAndDisable) {
    GenericButtonBehaviour* b = button("ButtonUse", false);
    b->canHoldDownMouse = true;
    b->onPointerDown(at(0, 0));
    frames(2);
    b->gameObject()->setActive(false);
    const auto lines = logLines();
    // One "update" line for each of the two frames run while held; the press itself adds none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "update"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "onDisable"), 1);
}
