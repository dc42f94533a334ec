/*
 * Checks the test harness itself: booting, the simulated clock, the log, restarting and text
 * measurement.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "support/GameHarness.h"

TEST(Harness, BootsTheGameWithAFixedClockAndKeepsTheClockAcrossARestart) {
    GameHarnessOptions o;
    o.clock = "2018-12-24 10:00:00";
    GameHarness game(o);
    game.boot();
    EXPECT_EQ(game.runtime().activeScene(), "Scenes/SceneGame");
    game.runSeconds(2);
    EXPECT_EQ(platform::Clock::now().toString(), "2018-12-24 10:00:02");
    EXPECT_FALSE(game.tap("NoSuchButton"));
    platform::Log::info("harness marker");
    EXPECT_TRUE(game.logContains("harness marker"));
    EXPECT_EQ(game.logCount("harness marker"), 1);
    EXPECT_TRUE(game.dataFileExists("tessarine.log"));

    // The argument is in minutes: 10:00:02 plus 60 minutes is 11:00:02. The comparison after the
    // restart stops at the minute, so seconds spent booting do not matter.
    game.away(60);
    game.restart();
    EXPECT_EQ(platform::Clock::now().toString().substr(0, 16), "2018-12-24 11:00");
    // Log counts start afresh with the restarted game.
    EXPECT_EQ(game.logCount("harness marker"), 0);
    game.quit();
    EXPECT_FALSE(game.running());
}

// Tests and headless runs measure text with the window's font, not with an estimate: narrow and wide
// letters take different room.
TEST(Harness, TextIsMeasuredWithTheWindowsFont) {
    GameHarness game;
    game.boot();
    platform::TextStyle style;
    style.fontSize = 20;
    platform::TextMeasure& measure = game.runtime().textMeasure();
    // An estimate by letter count would give both strings the same width and fail here.
    EXPECT_LT(measure.measure("iiii", style, 0).x * 2, measure.measure("WWWW", style, 0).x);
}
