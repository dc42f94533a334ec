/*
 * Checks the seasonal events' rules that need no scene: the days on which an event is open, the
 * text form of the Christmas state, the toys and time shown for a production, and the drop chances
 * by stage. The functions are static and take their date, stage or minutes as an argument, so
 * tables of cases cover them without a runtime or a clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "events/ChristmasManager.h"
#include "events/HalloweenManager.h"
#include "events/LunarNewYearManager.h"
#include "platform/DateTime.h"

namespace {

// Noon keeps the time of day away from midnight, so only the date decides.
platform::DateTime day(int year, int month, int d) {
    return platform::DateTime{year, month, d, 12, 0, 0, 0};
}

// No comma at either end: 3 gives "0,0,0" and 0 gives an empty string.
std::string zeros(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += i ? ",0" : "0";
    return s;
}

} // namespace

// Christmas runs from 10 to 24 December 2018 and the lunar event from 28 to 31 January 2019, in
// those years alone among the ones tried. Halloween returns: 20 October to 20 November holds for
// 2018, 2019 and 2031 alike.
TEST(EventWindows, EachEventShowsOnItsFirstAndLastDayOnly) {
    struct Case {
        platform::DateTime date;
        bool christmas, halloween, lunar;
    } cases[] = {
        {day(2018, 12, 9), false, false, false},  {day(2018, 12, 10), true, false, false},
        {day(2018, 12, 24), true, false, false},  {day(2018, 12, 25), false, false, false},
        {day(2019, 12, 10), false, false, false}, {day(2017, 12, 15), false, false, false},
        {day(2018, 10, 19), false, false, false}, {day(2018, 10, 20), false, true, false},
        {day(2018, 11, 20), false, true, false},  {day(2018, 11, 21), false, false, false},
        {day(2031, 10, 31), false, true, false},  {day(2019, 11, 1), false, true, false},
        {day(2019, 1, 27), false, false, false},  {day(2019, 1, 28), false, false, true},
        {day(2019, 1, 31), false, false, true},   {day(2019, 2, 1), false, false, false},
        {day(2020, 1, 29), false, false, false},  {day(2018, 1, 29), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString());
        EXPECT_EQ(ChristmasManager::IsStillChristmas(c.date), c.christmas);
        EXPECT_EQ(HalloweenManager::IsStillHalloween(c.date), c.halloween);
        EXPECT_EQ(LunarNewYearManager::IsStillLunarNewYear(c.date), c.lunar);
    }
}

TEST(ChristmasState, StringsReadIntoSeventySlotsAndWriteBackWhole) {
    struct Case {
        std::string text;
        int slot, value; // one slot to check
        int damaged;     // first damaged part, -1 when none
    } cases[] = {
        {"", 1, 0, -1},
        {zeros(70), 41, 0, -1},
        {"0,2", 1, 2, -1},
        {"0,2", 2, 0, -1},
        {zeros(40) + ",1027320,120", 40, 1027320, -1},
        {zeros(70) + ",5,6", 69, 0, -1}, // parts beyond 70 are ignored
        {"0,1,x,3", 3, 3, 2},            // a word reads as 0, the rest still loads
        {"0,1,x,3", 2, 0, 2},
        {"0,,4", 2, 4, 1},            // an empty part
        {"0,99999999999,4", 1, 0, 1}, // beyond an int
        {"0,-7,+8", 2, 8, -1},        // signs are decimal integers too
        {"0,-7,+8", 1, -7, -1},
        {"0,1.5,2", 1, 0, 1},
        {"0, 3", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // Neither a part's index nor the -1 for none, so a parse that leaves it unset fails the
        // check.
        int damaged = -2;
        const ChristmasManager::Variables v = ChristmasManager::ParseVariables(c.text, &damaged);
        EXPECT_EQ(v[static_cast<std::size_t>(c.slot)], c.value);
        EXPECT_EQ(damaged, c.damaged);
        const std::string back = ChristmasManager::JoinVariables(v);
        // A short text is filled up to 70 slots and a long one cut down to them, which leaves 69
        // commas either way.
        EXPECT_EQ(std::count(back.begin(), back.end(), ','), 69);
        // Damaged parts were already read as 0, so they no longer differ on the way back.
        EXPECT_EQ(ChristmasManager::ParseVariables(back), v) << "what is written reads back the same";
    }
    EXPECT_EQ(ChristmasManager::JoinVariables(ChristmasManager::ParseVariables("")), zeros(70));
    EXPECT_EQ(ChristmasManager::JoinVariables(ChristmasManager::ParseVariables("0,2")), "0,2," + zeros(68));
}

// The whole hours decide: 2 give one toy, 4 give three, 8 give seven and the rest give twelve. 179
// minutes still count as 2 hours, while 180 are 3 and fall to twelve, as do 0 and negative
// lengths.
TEST(ChristmasState, ProductionLengthsRevealTheirToys) {
    struct Case {
        int minutes, toys;
    } cases[] = {{120, 1}, {179, 1},  {180, 12}, {240, 3}, {299, 3}, {480, 7},
                 {539, 7}, {720, 12}, {60, 12},  {0, 12},  {-5, 12}, {300, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(ChristmasManager::RevealCount(c.minutes), c.toys) << c.minutes;
}

// Both parts are padded to two digits: 187 minutes are 3 hours and 7 minutes, "03 : 07".
TEST(ChristmasState, TimeLeftReadsHoursAndMinutes) {
    struct Case {
        int minutes;
        const char* text;
    } cases[] = {{120, "02 : 00"}, {187, "03 : 07"}, {720, "12 : 00"}, {599, "09 : 59"},
                 {600, "10 : 00"}, {1, "00 : 01"},   {70, "01 : 10"},  {9, "00 : 09"}};
    for (const Case& c : cases)
        EXPECT_EQ(ChristmasManager::RemainingText(c.minutes), c.text) << c.minutes;
}

// The chance is a whole percent, so past stage 50 it stays at 0 until 69. From there to 143 it
// climbs from 1 to 5, and at 500 it jumps from 24 to 50 and goes no higher.
TEST(HalloweenDrop, ChanceByStage) {
    struct Case {
        int stage, percent;
    } cases[] = {{1, 0},   {49, 0},  {50, 0},   {60, 0},   {68, 0},   {69, 1},
                 {142, 4}, {143, 5}, {499, 24}, {500, 50}, {5000, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(HalloweenManager::DropChance(c.stage), c.percent) << c.stage;
}

// Counted in thousandths, so 11 means 1.1 percent. Nothing drops below stage 200, and the chance
// stops growing at 48.
TEST(LunarMedal, ChanceByStage) {
    struct Case {
        int stage, perMille;
    } cases[] = {{195, 0}, {199, 0}, {200, 11}, {205, 11}, {500, 26}, {958, 47}, {959, 48}, {5000, 48}};
    for (const Case& c : cases)
        EXPECT_EQ(LunarNewYearManager::PigMedalChance(c.stage), c.perMille) << c.stage;
}
