// A device clock set before the game's epoch (2017): every stamp taken from it would be wrong, so the
// game keeps the stamps it has until the clock is right again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleFixture.h"
#include "core/Misc.h"

namespace {

constexpr const char* kUnusable =
    "The device clock reads before 2017, so it is unusable: no time stamp is written until it is set right";

// Stamps of a game last played in 2024, with a craft running since then.
constexpr int kLastPlayed = 3'900'000;   // minutes
constexpr int kCraftStart = 234'000'000; // seconds

} // namespace

TEST_F(BattleFixture, AClockBeforeTheEpochWritesNoStampAndSaysSoOnce) {
    struct Case {
        const char* clockAt;
        bool usable;
    };
    for (const Case& c : {Case{"2010-06-01 12:00:00", false}, Case{"1900-01-01 00:00:00", false},
                          Case{"2024-06-01 12:00:00", true}}) {
        SCOPED_TRACE(c.clockAt);
        clock = c.clockAt;
        boot([](PlayerDatabase& r) {
            r.last_played_time = kLastPlayed;
            r.craftingTimeStart = kCraftStart;
            r.craftingTimeMaximumSeconds = 3600;
            r.craftingHour = 1;
        });
        EXPECT_EQ(Misc::ClockUsable(), c.usable);
        g->runSeconds(3.0);
        g->pause();
        g->resume();
        g->runSeconds(1.0);
        engine->RefreshTimerCrafting();
        EXPECT_EQ(g->logCount(kUnusable), c.usable ? 0 : 1);
        g->quit();
        const auto saved = nlohmann::json::parse(g->readDataFile("PlayerVN_1.json").value_or("{}"));
        if (c.usable) {
            EXPECT_GT(saved.value("last_played_time", 0), kLastPlayed);
        } else {
            EXPECT_EQ(saved.value("last_played_time", 0), kLastPlayed) << "the last good stamp stays";
            EXPECT_EQ(saved.value("craftingTimeStart", 0), kCraftStart) << "the craft is not restamped";
        }
    }
}
