#include <fstream>

#include <nlohmann/json.hpp>

#include "core/Misc.h"
#include "ui/EquipmentFixture.h"

namespace {

struct Odds {
    int purple, blue, green, white; // -1: no line
};

std::string oddsText(const Odds& o) {
    const auto ui = [](const char* key) { return LanguageManager::GetStringUI(key); };
    std::string s = "\n";
    if (o.purple >= 0)
        s += "<color=#CC00E3>" + ui("Purple Equipment") + "</color>: " + std::to_string(o.purple) + "%\n";
    s += "<color=#00B1AA>" + ui("Blue Equipment") + "</color>: " + std::to_string(o.blue) + "%\n";
    s += "<color=#33AA00>" + ui("Green Equipment") + "</color>: " + std::to_string(o.green) + "%\n";
    if (o.white >= 0) s += ui("White Equipment") + ": " + std::to_string(o.white) + "%\n";
    return s;
}

} // namespace

// The odds read what the rarity roll does: purple first, then the green band, then the blue one, the rest
// white; never below 0, whatever the pity counter.
TEST(CraftingOdds, TextsFollowTheBandsOfTheRoll) {
    const struct {
        int hours, pity;
        Odds odds;
    } cases[] = {
        {1, 0, {-1, 8, 25, 67}},   {1, 3, {3, 8, 25, 64}},   {1, 34, {34, 8, 25, 33}},
        {1, 67, {67, 8, 25, 0}},   {1, 100, {100, 0, 0, 0}}, {4, 0, {1, 20, 45, 34}},
        {4, 3, {4, 20, 45, 31}},   {4, 34, {35, 20, 45, 0}}, {4, 67, {68, 0, 32, 0}},
        {4, 100, {100, 0, 0, 0}},  {8, 0, {2, 18, 80, -1}},  {8, 3, {5, 15, 80, -1}},
        {8, 34, {36, 0, 64, -1}},  {8, 67, {69, 0, 31, -1}}, {8, 100, {100, 0, 0, -1}},
        {8, 250, {100, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + " h, pity " + std::to_string(c.pity));
        EXPECT_EQ(PopupCraftingChoice::OddsText(c.hours, c.pity), oddsText(c.odds));
    }
}

// The length is the nominal one cut by the worn items' crafting-time stat and the squad's High Heat, at
// most by 80 %.
TEST_F(EquipmentFixture, CraftingLengthsFollowTheBonuses) {
    bootEquipment();
    const struct {
        float heatLevel; // level of five worn Heat items (0: none worn)
        int seconds[3];  // for 1, 4 and 8 hours
    } cases[] = {
        {0, {3600, 14400, 28800}},
        {10, {3600 - 180, 14400 - 720, 28800 - 1440}}, // 5 x 1 % = 5 %
        {100, {2700, 10800, 21600}},                   // each capped at 5 %: 25 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heatLevel);
        for (Equipment& worn : pdb->arrayEquipment)
            worn = c.heatLevel > 0
                       ? item("katana", Equipment::Uncommon, static_cast<int>(c.heatLevel),
                              Equipment::enumEquipmentPrefix::None, Equipment::enumEquipmentSuffix::Heat)
                       : Equipment();
        const int hours[] = {1, 4, 8};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(PopupCraftingChoice::CraftingSeconds(hours[i], *pdb), c.seconds[i]);
    }
}

// The choice starts the clock at once and for free; while one crafting runs another start is refused.
TEST_F(EquipmentFixture, ChoosingADurationStartsCraftingOnceAndTheOddsOpenAsANotice) {
    bootEquipment([](PlayerDatabase& r) {
        r.playerDiamond = 7;
        r.pityTimerEpic = 3;
    });
    ASSERT_TRUE(g->tap("ButtonStartCrafting"));
    PopupCraftingChoice* choice = engine->popupCraftingChoice.get();
    ASSERT_TRUE(shown(choice));
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_EQ(textOf(choice->TextTitle), words("CRAFTING"));
    EXPECT_EQ(textOf(choice->TextHour8), words("8 Hour"));

    ASSERT_TRUE(g->tap("ButtonPercentage_1hour"));
    PopupInfoText* notice = engine->popupInfoText.get();
    ASSERT_TRUE(shown(notice));
    EXPECT_EQ(textOf(notice->TextTitle), words("Craft 1 hour"));
    EXPECT_EQ(textOf(notice->TextInfo), PopupCraftingChoice::OddsText(1, 3));
    notice->HidePopup();

    const int now = Misc::GetCurrentSeconds();
    ASSERT_TRUE(g->tap("ButtonHour4"));
    EXPECT_FALSE(shown(choice));
    EXPECT_FALSE(engine->TherePopup);
    EXPECT_EQ(pdb->craftingTimeStart, now);
    EXPECT_EQ(pdb->craftingHour, 4);
    EXPECT_EQ(pdb->craftingTimeMaximumSeconds, 14400);
    EXPECT_EQ(pdb->playerDiamond, 7) << "free of charge";
    EXPECT_TRUE(engine->HolderProgressCrafting->activeSelf());
    EXPECT_FALSE(engine->ButtonStartCrafting->activeSelf());

    g->runSeconds(2);
    choice->StartCrafting(1);
    EXPECT_EQ(pdb->craftingTimeStart, now) << "the running crafting is kept";
    EXPECT_EQ(pdb->craftingHour, 4);
    EXPECT_EQ(pdb->craftingTimeMaximumSeconds, 14400);
}

// A damaged length counts as finished; a clock moved back restarts the wait from now, never longer than
// the crafting's length; the bar never leaves [0, 1].
TEST_F(EquipmentFixture, DamagedCraftingStampsNeverBreakTheTimer) {
    bootEquipment();
    const int now = Misc::GetCurrentSeconds();
    for (const int length : {0, -50}) {
        SCOPED_TRACE(length);
        pdb->craftingTimeStart = now - 10;
        pdb->craftingTimeMaximumSeconds = length;
        pdb->craftingHour = 1;
        engine->RefreshTabEquipment();
        EXPECT_EQ(textOf(engine->TextTimerCraft), words("CraftingFinished"));
        EXPECT_EQ(engine->ProgressGreen->localScale().x, 1.0f);
        const size_t before = pdb->arrayInventoryEquipment.size();
        engine->ButtonClick("ProgressGreen");
        EXPECT_EQ(pdb->arrayInventoryEquipment.size(), before + 1);
        EXPECT_EQ(pdb->craftingTimeStart, 0);
        engine->popupCraftingComplete->HidePopup();
    }

    pdb->craftingTimeStart = now + 5000; // the device clock went back 5000 s since the start
    pdb->craftingTimeMaximumSeconds = 3600;
    engine->RefreshTabEquipment();
    EXPECT_EQ(pdb->craftingTimeStart, now);
    EXPECT_EQ(textOf(engine->TextTimerCraft), "1:00:00");
    EXPECT_FALSE(engine->ProgressGreen->activeSelf()) << "no progress yet";
    engine->ButtonClick("ProgressGreen");
    EXPECT_EQ(pdb->craftingTimeStart, now) << "not finished";
}

// The completion popup presents any item under any title key: the shops and events call it too.
TEST_F(EquipmentFixture, TheCompletionPopupPresentsAnItemUnderItsTitle) {
    bootEquipment();
    PopupCraftingComplete* complete = engine->popupCraftingComplete.get();
    ASSERT_NE(complete, nullptr);
    Equipment sword = item("katana", Equipment::Legendary, 10, Equipment::enumEquipmentPrefix::Powerful,
                           Equipment::enumEquipmentSuffix::Luck);
    for (const char* title : {"", "ITEM SHOP"}) {
        SCOPED_TRACE(title);
        if (*title)
            complete->ShowPopup(sword, title);
        else
            complete->ShowPopup(sword);
        ASSERT_TRUE(shown(complete));
        EXPECT_TRUE(engine->TherePopup);
        EXPECT_EQ(textOf(complete->TextTitle), words(*title ? title : "CRAFTING COMPLETE"));
        EXPECT_EQ(textOf(complete->TextNama), sword.GetName());
        EXPECT_EQ(complete->TextNama->color, sword.getRarityColor());
        EXPECT_EQ(complete->ImageBg->color, sword.getRarityColor());
        EXPECT_EQ(textOf(complete->TextInfo), words("Level") + " 10\n" + sword.getInfoString(false));
        EXPECT_EQ(textOf(complete->TextThanks), words("THANKS"));
        if (*title)
            g->pressKey(platform::Key::Escape);
        else
            ASSERT_TRUE(g->tap("ButtonThanks"));
        EXPECT_FALSE(shown(complete));
        EXPECT_FALSE(engine->TherePopup);
    }
}

// Headless with a fixed clock: a 1-hour crafting started by a script, the game sent away 61 minutes,
// the bar tapped: the item is in the inventory and in the save on disk.
TEST(CraftingScript, AnHourAwayAndATapOnTheBarFinishTheCrafting) {
    TempDir dir;
    {
        PlayerDatabase record = BattleFixture::tutorialDoneRecord();
        record.achievementHighestStage = 100;
        record.hasUnlockedEquipments = true;
        std::ofstream(dir.file("PlayerVN_1.json")) << SaveLoad::ToJson(record);
    }
    std::ofstream(dir.file("script.txt")) << "1 tap ButtonTabEquipment\n"
                                             "1.5 tap ButtonStartCrafting\n"
                                             "2 tap ButtonHour1\n"
                                             "3 pause\n"
                                             "3.1 away 61\n"
                                             "3.2 resume\n"
                                             "4 tap ButtonThanks\n"
                                             "5 tap ProgressGreen\n"
                                             "6 quit\n";
    const ProgramResult run =
        runTessarine({"--headless", "--data-dir", dir.path(), "--clock", "2024-06-01 12:00:00", "--seed", "5",
                      "--script", dir.file("script.txt")});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    std::ifstream in(dir.file("PlayerVN_1.json"));
    const auto saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved["craftingTimeStart"], 0);
    EXPECT_EQ(saved["achievementEquipmentCrafted"], 1);
    ASSERT_EQ(saved["arrayInventoryEquipment"].size(), 1u);
    EXPECT_EQ(saved["arrayInventoryEquipment"][0]["level"], 1);
    EXPECT_NE(run.output.find("percentageReduce crafting time = 0"), std::string::npos);
}
