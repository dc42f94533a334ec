/*
 * Drives pointer and key input through the headless backend and checks what reaches components.
 * Actions come from a parsed script or are queued directly, and take effect as frames run. Small
 * recording components write each handler call into a list owned by the test, so one comparison
 * covers both which calls came and their order. Raycasts are also queried directly, without
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PlatformTestSupport.h"
#include "platform/PointerEvent.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/Script.h"
#include "platform/ScriptPlayer.h"
#include "platform/TapTarget.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace {
// A UI button that records presses and releases, and whether the global release was seen in that frame.
struct Button : Component, PointerHandler {
    Lines* log;
    explicit Button(Lines* l) : log(l) {}
    void onPointerDown(const PointerEvent&) override { log->push_back(gameObject()->name + ":down"); }
    void onPointerUp(const PointerEvent& e) override {
        // Asking for the global release inside the handler shows that the input state is already
        // updated when handlers run.
        log->push_back(gameObject()->name + ":up" + (Input::getMouseButtonUp(0) ? "+release" : ""));
        // The release goes to the object that took the press, here the handler's own object even
        // if a child was hit.
        EXPECT_EQ(e.pointerPress.get(), gameObject());
    }
};

// A draggable UI element that records its handlers and what was under the pointer at the end.
struct Draggable : Component, PointerHandler, DragHandler {
    Lines* log;
    explicit Draggable(Lines* l) : log(l) {}
    void onPointerDown(const PointerEvent&) override { log->push_back("down"); }
    void onPointerUp(const PointerEvent&) override { log->push_back("up"); }
    void onBeginDrag(const PointerEvent&) override { log->push_back("begin"); }
    void onDrag(const PointerEvent&) override {
        // Consecutive moves collapse into one entry, so the expected log does not depend on how
        // many frames a drag takes. Reading the last entry relies on an earlier handler having
        // logged something.
        if (log->back() != "drag") log->push_back("drag");
    }
    void onEndDrag(const PointerEvent& e) override {
        // Empty when the drag ends over nothing, so it is tested before its name is read.
        SceneObject* under = e.pointerCurrentRaycast.get();
        log->push_back("end over " + (under ? under->name : std::string("nothing")));
    }
};

struct KeyWatcher : Component {
    Lines* log;
    explicit KeyWatcher(Lines* l) : log(l) {}
    void onUpdate() override {
        if (Input::getKeyDown(Key::Escape)) log->push_back("escape down");
        if (Input::getKey(Key::Escape)) log->push_back("escape held");
        if (Input::getKeyUp(Key::Escape)) log->push_back("escape up");
    }
};
} // namespace

TEST(Input, ScriptedTapPressesInOneFrameAndReleasesInTheNext) {
    Runtime rt(quietOptions());
    HeadlessBackend backend;
    rt.setBackend(&backend);
    Lines log;
    SceneObject* button = createObject("ButtonTabMedal");
    // The handler sits on the parent; the tap lands on its label and goes up to it.
    SceneObject* label = createObject("Text", button);
    label->addComponent<RectTransform>();
    label->addComponent<Image>();
    // The button has no image or rectangle of its own, so it can be reached only through its
    // label.
    button->addComponent<Button>(&log);
    rt.frame();
    backend.queueTap("Text");
    rt.frame();
    EXPECT_EQ(log, (Lines{"ButtonTabMedal:down"}));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    rt.frame();
    EXPECT_EQ(log, (Lines{"ButtonTabMedal:down", "ButtonTabMedal:up+release"}));
    // A third frame is needed to see the release edge disappear.
    rt.frame();
    EXPECT_FALSE(Input::getMouseButtonUp(0));
}

// A tap by name goes where a finger would: whatever is drawn over the named button there takes it, and
// the log says what took it; a click lands at a point given in reference pixels from the upper-left corner.
TEST(Input, ScriptedTapsAndClicksReachWhatIsDrawnOnTop) {
    // Clicks count from the upper-left in 540 x 960 reference pixels. On the doubled screen 270,
    // 480 becomes the centre, and 0, 960 the lower-left corner, where tab and cover overlap.
    auto parsed = parseScript("0.1 tap ButtonTabShop\n0.2 click 270 480\n0.3 click 0 960\n", "s.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    Runtime rt(quietOptions());
    HeadlessBackend backend(parsed.actions);
    backend.setScreenSize(1080, 1920); // twice the reference resolution
    rt.setBackend(&backend);
    Lines log;
    SceneObject* canvas = createObject("Canvas");
    canvas->addComponent<RectTransform>()->size = {540, 960};
    canvas->addComponent<Canvas>()->followCamera = false;
    canvas->addComponent<CanvasScaler>();
    auto button = [&](const char* name, SceneObject* parent, Vec3 at, Vec2 size) {
        SceneObject* o = createObject(name, parent);
        o->setLocalPosition(at);
        o->addComponent<RectTransform>()->size = size;
        o->addComponent<Image>();
        o->addComponent<Button>(&log);
        return o;
    };
    // Screen pixels here are canvas units: the tab in the lower-left corner, a cover over the middle.
    SceneObject* tab = button("ButtonTabShop", canvas, {0, 0, 0}, {100, 100});
    // With the pivot in its corner the tab covers 0 to 100 on both axes, instead of being centred
    // on the screen corner.
    tab->getComponent<RectTransform>()->pivot = {0, 0};
    button("Cover", canvas, {540, 960, 0}, {1080, 1920});
    // Long enough for the last action at 0.3 s and its release. Three actions give three press and
    // release pairs.
    for (int i = 0; i < 30; ++i)
        rt.frame();
    EXPECT_EQ(log, (Lines{"Cover:down", "Cover:up+release", "Cover:down", "Cover:up+release", "Cover:down",
                          "Cover:up+release"}))
        << "the cover takes the tap on the button under it and the click in the middle";
    int reported = 0;
    // Only the tap names a target that something else can take, so exactly one such line is
    // expected; the script line number leads back to its source.
    for (const LogLine& line : Log::lines())
        reported += line.text == "script line 1: tap ButtonTabShop was taken by Canvas/Cover";
    EXPECT_EQ(reported, 1);

    log.clear();
    // The same tap must now reach the tab, which shows that the cover alone was in the way.
    findTapTarget(rt, "Cover")->setActive(false);
    backend.queueTap("ButtonTabShop");
    rt.frame();
    rt.frame();
    ScriptAction corner;
    corner.kind = ScriptAction::Kind::Click;
    // The vertical value is flipped as well as doubled: (960 - 950) * 2 = 20 from the bottom,
    // inside the tab.
    corner.point = {10, 950}; // reference pixels: 20, 20 on this screen
    backend.queueAction(corner);
    rt.frame();
    rt.frame();
    EXPECT_EQ(log, (Lines{"ButtonTabShop:down", "ButtonTabShop:up+release", "ButtonTabShop:down",
                          "ButtonTabShop:up+release"}));
}

TEST(Input, ScriptedDragPressesOnOneObjectAndReleasesOverTheOther) {
    auto parsed = parseScript("0.1 drag SlotA SlotB\n", "s.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.actions[0].argument, "SlotA");
    EXPECT_EQ(parsed.actions[0].target, "SlotB");

    Runtime rt(quietOptions());
    HeadlessBackend backend(parsed.actions);
    rt.setBackend(&backend);
    Lines log;
    auto slot = [&](const char* name, Vec3 pos) {
        SceneObject* o = createObject(name);
        o->setLocalPosition(pos);
        o->addComponent<RectTransform>()->size = {80, 80};
        o->addComponent<Image>();
        return o;
    };
    // The slots span 60 to 140 and 260 to 340 across, so the pointer cannot be over both. SlotB
    // has no handler and is seen only as what lies under the pointer at the end.
    slot("SlotA", {100, 100, 0})->addComponent<Draggable>(&log);
    slot("SlotB", {300, 100, 0});
    // Runs just until the press is logged, so the frame counts below start from a known point; the
    // limit keeps a lost press from looping forever.
    for (int i = 0; i < 8 && log.empty(); ++i)
        rt.frame();
    EXPECT_EQ(log, (Lines{"down"}));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(backend.scriptFinished()) << "the drag is still under way";
    // After the press come the moving frames, the holding frames and one more for the release.
    for (int i = 0; i < ScriptPlayer::dragMoveFrames + ScriptPlayer::dragHoldFrames + 1; ++i)
        rt.frame();
    // The release is delivered before the end of the drag.
    EXPECT_EQ(log, (Lines{"down", "begin", "drag", "up", "end over SlotB"}));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 300);
    EXPECT_TRUE(backend.scriptFinished());
}

TEST(Input, KeyEdgesLastOneFrame) {
    Runtime rt(quietOptions());
    HeadlessBackend backend;
    rt.setBackend(&backend);
    Lines log;
    createObject("Popup")->addComponent<KeyWatcher>(&log);
    rt.frame();
    // Three frames run after the key is queued, yet each line may appear only once: a queued key
    // is a short press, not a lasting one.
    backend.queueKey(Key::Escape);
    rt.frame();
    rt.frame();
    rt.frame();
    EXPECT_EQ(log, (Lines{"escape down", "escape held", "escape up"}));
}

TEST(Input, RaycastFindsTheTopmostTargetAndSkipsNonTargets) {
    Runtime rt(quietOptions());
    Lines log;
    auto button = [&](const char* name, Vec3 pos, bool target) {
        SceneObject* o = createObject(name);
        o->setLocalPosition(pos);
        o->addComponent<RectTransform>()->size = {100, 100};
        o->addComponent<Image>()->raycastTarget = target;
        o->addComponent<Button>(&log);
        return o;
    };
    // Below spans 150 to 250 and Above 170 to 270 on both axes. Point 210 lies in both and goes to
    // the later Above, 160 lies only in Below, and 400 in neither.
    SceneObject* below = button("Below", {200, 200, 0}, true);
    SceneObject* above = button("Above", {220, 220, 0}, true);
    // Lies exactly over Below and is created last, so it would win if it were a raycast target.
    button("Glass", {200, 200, 0}, false);
    EXPECT_EQ(rt.events().raycast(rt, {210, 210}), above);
    EXPECT_EQ(rt.events().raycast(rt, {160, 160}), below);
    EXPECT_EQ(rt.events().raycast(rt, {400, 400}), nullptr);
    // No frame runs in between: a raycast sees the change of activity at once.
    above->setActive(false);
    EXPECT_EQ(rt.events().raycast(rt, {210, 210}), below);
}

TEST(Input, ScriptActionsRunInTheFrameTheyAreDue) {
    auto parsed = parseScript(
        "# a comment\n\n0.5 key Esc\n  0.25   tap  Button Close  \n1 away 2.5\n1 quit\n", "s.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.actions.size(), 4u);
    EXPECT_EQ(parsed.actions[0].argument, "Button Close"); // sorted by time, name with its inner space
    EXPECT_EQ(parsed.actions[0].line, 4);
    EXPECT_EQ(parsed.actions[1].key, Key::Escape);

    RuntimeOptions o = quietOptions();
    o.clockStart = DateTime::parse("2024-01-01 00:00:00");
    Runtime rt(o);
    HeadlessBackend backend(parsed.actions);
    rt.setBackend(&backend);
    Lines log;
    createObject("Watcher")->addComponent<KeyWatcher>(&log);
    // The script's own quit ends the run, at 1 s or 60 frames. The tap names a button this scene
    // lacks, which must not keep the later actions from running.
    rt.run();
    EXPECT_EQ(rt.time().frameCount, 60);
    EXPECT_EQ(log.front(), "escape down");
    // One second played plus 2.5 minutes away is 151 s, or 00:02:31.
    EXPECT_EQ(Clock::now().toString(), "2024-01-01 00:02:31");
}
