/*
 * Checks when scheduled calls fire, in what order, and what cancels them. Each test builds a
 * Runtime, schedules calls on a component, and then steps whole frames of 1/60 s, so times turn
 * into frame numbers that can be compared exactly. Callbacks leave their trace in counters or
 * lists local to the test, which therefore have to stay alive while frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/PlatformTestSupport.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// Frame numbers at which calls arrived.
struct Calls {
    std::vector<int64_t> frames;
    // The returned callback points back to this object, so a Calls must not be moved or destroyed
    // while the timer can still fire.
    std::function<void()> recorder() {
        return [this] { frames.push_back(Time::frameCount()); };
    }
};

void runFrames(Runtime& rt, int n) {
    for (int i = 0; i < n; ++i)
        rt.frame();
}
} // namespace

TEST(Timers, OneShotFiresOnceInTheFirstFrameItIsDue) {
    // delay, frame it fires in (scheduled before frame 1, frames are 1/60 s).
    struct Case {
        float delay;
        int64_t frame;
    };
    // A call fires in the first frame whose time has reached the delay: 0.51 s is 30.6 frames,
    // hence frame 31. The 0.5 s case is exactly 30 frames and must not slip to 31 through rounding
    // of the summed frame times.
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 30}, Case{0.51f, 31}, Case{1.0f, 60}}) {
        Runtime rt(quietOptions());
        auto* p = createObject("A")->addComponent<Plain>();
        Calls calls;
        p->schedule("Tick", c.delay, calls.recorder());
        // Runs well past the latest due frame, so a second firing would be recorded too.
        runFrames(rt, 90);
        EXPECT_EQ(calls.frames, (std::vector<int64_t>{c.frame})) << "delay " << c.delay;
    }
}

TEST(Timers, RepeatingFiresAtFirstThenEveryPeriod) {
    Runtime rt(quietOptions());
    auto* p = createObject("A")->addComponent<Plain>();
    Calls calls;
    // The first call comes after 0.5 s, later ones 1 s apart: frames 30, 90 and 150. The run stops
    // at 160, before the next at 210.
    p->scheduleRepeating("Tick", 0.5f, 1.0f, calls.recorder());
    runFrames(rt, 160);
    EXPECT_EQ(calls.frames, (std::vector<int64_t>{30, 90, 150}));
}

TEST(Timers, RepeatingWithShortPeriodCatchesUpWithinAFrame) {
    Runtime rt(quietOptions());
    auto* p = createObject("A")->addComponent<Plain>();
    int n = 0;
    // A frame of about 16.7 ms spans three or four periods of 5 ms, so several calls have to run
    // within one frame.
    p->scheduleRepeating("Fast", 0.0f, 0.005f, [&] { ++n; });
    runFrames(rt, 60);
    EXPECT_NEAR(n, 201, 1); // every 5 ms over one second, counting the first call at 0
}

TEST(Timers, SchedulingTheSameNameTwiceGivesTwoCalls) {
    Runtime rt(quietOptions());
    auto* p = createObject("A")->addComponent<Plain>();
    int n = 0;
    p->schedule("RefreshButtonTopLeft", 0.2f, [&] { ++n; });
    p->schedule("RefreshButtonTopLeft", 0.2f, [&] { ++n; });
    runFrames(rt, 20);
    EXPECT_EQ(n, 2);
}

TEST(Timers, CancelByNameDropsOnlyThatNameAndCancelAllDropsEverything) {
    Runtime rt(quietOptions());
    auto* a = createObject("A")->addComponent<Plain>();
    auto* b = createObject("B")->addComponent<Plain>();
    Lines fired;
    // The label is copied into the callback because the parameter s is gone once rec returns;
    // fired is shared by reference.
    auto rec = [&](std::string s) { return [&fired, s] { fired.push_back(s); }; };
    a->schedule("resetDebugAdgate", 0.1f, rec("a.reset1"));
    a->schedule("resetDebugAdgate", 0.2f, rec("a.reset2"));
    a->schedule("HideButtonFightBoss", 0.1f, rec("a.hide"));
    a->scheduleRepeating("RefreshUI", 0.1f, 0.1f, rec("a.refresh"));
    b->schedule("resetDebugAdgate", 0.1f, rec("b.reset"));
    // Drops both of a's calls with this name, whatever their delay, but leaves b's call of the
    // same name alone.
    a->cancel("resetDebugAdgate");
    EXPECT_FALSE(a->isScheduled("resetDebugAdgate"));
    EXPECT_TRUE(a->isScheduled("HideButtonFightBoss"));
    // Six frames are 0.1 s, which makes the three remaining calls due together; they run in the
    // order they were scheduled.
    runFrames(rt, 6);
    EXPECT_EQ(fired, (Lines{"a.hide", "a.refresh", "b.reset"}));
    a->cancelAll();
    // Without cancelAll the repeating call would fire about five more times here.
    runFrames(rt, 30);
    EXPECT_EQ(fired, (Lines{"a.hide", "a.refresh", "b.reset"}));
}

TEST(Timers, CancelAllInsideACallbackThenScheduleAgainKeepsOnlyTheNewCall) {
    // The toast pattern: drop every pending call, then arm a fresh one.
    Runtime rt(quietOptions());
    auto* p = createObject("Toast")->addComponent<Plain>();
    Lines fired;
    p->schedule("HidePopup", 0.3f, [&] { fired.push_back("hide"); });
    // Runs at 0.1 s and drops "HidePopup", which was due at 0.3 s. The callback goes on using p
    // and fired after cancelAll, so clearing the list must not destroy the call that is running.
    // "TimerGone" counts its 0.3 s from this moment.
    p->schedule("Show", 0.1f, [&] {
        fired.push_back("show");
        p->cancelAll();
        p->schedule("TimerGone", 0.3f, [&] { fired.push_back("gone"); });
    });
    runFrames(rt, 60);
    EXPECT_EQ(fired, (Lines{"show", "gone"}));
}

TEST(Timers, KeepRunningWhileTheObjectIsInactiveOrTheComponentDisabled) {
    Runtime rt(quietOptions());
    SceneObject* o = createObject("Popup");
    auto* p = o->addComponent<Plain>();
    int n = 0;
    p->scheduleRepeating("RefreshUI", 0.1f, 0.1f, [&] { ++n; });
    o->setActive(false);
    p->setEnabled(false);
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. The last lands on frame 30, and one extra
    // frame leaves room for rounding.
    runFrames(rt, 31);
    EXPECT_EQ(n, 5);
}

TEST(Timers, DieWithTheirComponent) {
    Runtime rt(quietOptions());
    SceneObject* o = createObject("Enemy");
    auto* p = o->addComponent<Plain>();
    int n = 0;
    p->schedule("continueGame", 0.5f, [&] { ++n; });
    p->scheduleRepeating("timerAvailable", 0.1f, 0.1f, [&] { ++n; });
    // Destroyed before the first frame, so neither the single nor the repeating call gets a chance
    // to run.
    o->destroy();
    runFrames(rt, 60);
    EXPECT_EQ(n, 0);
}

TEST(Timers, ACallThatReschedulesItselfWithNoDelayRunsOncePerFrame) {
    Runtime rt(quietOptions());
    auto* p = createObject("A")->addComponent<Plain>();
    int n = 0;
    // The callback refers to itself by reference, which needs a named std::function that outlives
    // the frames. A call scheduled with no delay from inside a callback waits for the next frame;
    // if it ran in the same one, that frame would never end.
    std::function<void()> again = [&] {
        ++n;
        p->schedule("Again", 0.0f, again);
    };
    p->schedule("Again", 0.0f, again);
    runFrames(rt, 5);
    EXPECT_EQ(n, 5);
}

TEST(Timers, DueCallsRunInTimeOrderThenInTheOrderTheyWereScheduled) {
    Runtime rt(quietOptions());
    auto* a = createObject("A")->addComponent<Plain>();
    auto* b = createObject("B")->addComponent<Plain>();
    Lines fired;
    // Scheduled first but due last. The calls at 0.02 s tie, so b comes before a because it was
    // scheduled earlier, whatever the age of the objects.
    b->schedule("late", 0.05f, [&] { fired.push_back("b.late"); });
    a->schedule("early", 0.01f, [&] { fired.push_back("a.early"); });
    b->schedule("tie1", 0.02f, [&] { fired.push_back("b.tie"); });
    a->schedule("tie2", 0.02f, [&] { fired.push_back("a.tie"); });
    runFrames(rt, 6); // all due in the same frame or so
    EXPECT_EQ(fired, (Lines{"a.early", "b.tie", "a.tie", "b.late"}));
}

TEST(Timers, MemberFunctionsCanBeScheduled) {
    Runtime rt(quietOptions());
    struct Engine : Component {
        int spawned = 0;
        void SpawnNewEnemy() { ++spawned; }
        // Passes a member function instead of a lambda. The test never calls onStart itself; the
        // Runtime does so while frames run, and 40 frames leave ten to spare after the 30 that 0.5
        // s takes.
        void onStart() override { schedule("SpawnNewEnemy", 0.5f, &Engine::SpawnNewEnemy); }
    };
    auto* e = createObject("Engine")->addComponent<Engine>();
    runFrames(rt, 40);
    EXPECT_EQ(e->spawned, 1);
}
