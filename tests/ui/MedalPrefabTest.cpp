#include <string>

#include "data/MedalKinds.h"
#include "ui/MedalFixture.h"

using platform::SceneObject;

// One press buys one step of the level-up option: a level, five levels, or as many as the gold covers.
// Gold exactly equal to the cost is enough and leaves nothing; a little less buys nothing.
TEST_F(MedalFixture, TheUpgradeButtonBuysOneStepOfTheLevelUpOptionForGold) {
    struct Case {
        int option;
        int startLevel;
        double goldFactor; // gold given, as a multiple of the step's cost
        int levelsGained;  // -1: as many as the gold covers
        int pointsGained;
    };
    const Case cases[] = {
        {0, 0, 1.0, 1, 0},   {0, 4, 1.0, 1, 1},   {1, 0, 1.0, 5, 1},   {1, 7, 1.0, 5, 1},
        {0, 3, 0.999, 0, 0}, {1, 0, 0.999, 0, 0}, {2, 0, 1.0, -1, -1}, {2, 12, 1.0, -1, -1},
    };
    bootPastStart();
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + " from level " + std::to_string(c.startLevel) +
                     " with gold x" + std::to_string(c.goldFactor));
        Medal& m = dog();
        m.level = c.startLevel;
        m.skillPointAvailable = 0;
        pdb->optionMedalLevelup = c.option;
        if (c.option == 2) {
            // Enough for exactly a few levels: the sum of the next three one-level costs.
            pdb->optionMedalLevelup = 0;
            double_vintrel three;
            for (int i = 0; i < 3; ++i) {
                m.level = c.startLevel + i;
                three = three + m.getCostUpgrade(*pdb);
            }
            m.level = c.startLevel;
            pdb->optionMedalLevelup = 2;
            pdb->playerGold = three;
        } else {
            pdb->playerGold = m.getCostUpgrade(*pdb) * c.goldFactor;
        }
        const double_vintrel goldBefore = pdb->playerGold;
        const int achievementBefore = pdb->achievementMedalLevelUP;
        engine->RefreshAllMedalPrefab();

        row(0)->ButtonClick("ButtonUpgrade");

        if (c.option == 2) {
            EXPECT_EQ(m.level, c.startLevel + 3);
            EXPECT_EQ(pdb->playerGold.print(), double_vintrel(0).print());
            const int points = (c.startLevel + 3) / 5 - c.startLevel / 5;
            EXPECT_EQ(m.skillPointAvailable, points);
            EXPECT_EQ(pdb->achievementMedalLevelUP, achievementBefore + points);
        } else if (c.levelsGained == 0) {
            EXPECT_EQ(m.level, c.startLevel);
            EXPECT_EQ(pdb->playerGold.print(), goldBefore.print());
        } else {
            EXPECT_EQ(m.level, c.startLevel + c.levelsGained);
            EXPECT_EQ(pdb->playerGold.print(), double_vintrel(0).print());
            EXPECT_EQ(m.skillPointAvailable, c.pointsGained);
            EXPECT_EQ(pdb->achievementMedalLevelUP, achievementBefore + c.pointsGained);
        }
        // The row was drawn again with the new level, and the gold label follows a purchase.
        EXPECT_EQ(textAt(row(0)->gameObject(), "TextLevel"),
                  words("Level") + " " + std::to_string(m.level / 5 + 1));
        if (c.levelsGained != 0) {
            EXPECT_EQ(textOf(engine->TextGold), pdb->playerGold.print());
        }
    }
}

// The progress towards the next displayed level: level steps out of five, the bar 240 wide when full.
TEST_F(MedalFixture, TheRowShowsLevelStackAndProgressToTheNextDisplayedLevel) {
    struct Case {
        int level;
        int stack;
        const char* progress;
        float bar;
        int shownLevel;
        const char* suffix;
    };
    const Case cases[] = {
        {0, 1, "0 / 5", 0, 1, ""},       {4, 1, "4 / 5", 192, 1, ""},       {5, 1, "0 / 5", 0, 2, ""},
        {13, 2, "3 / 5", 144, 3, " +2"}, {249, 5, "4 / 5", 192, 50, " +5"},
    };
    bootPastStart();
    SceneObject* r = row(0)->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        dog().level = c.level;
        dog().stack = c.stack;
        engine->RefreshAllMedalPrefab();
        EXPECT_EQ(textAt(r, "TextProgress"), c.progress);
        EXPECT_FLOAT_EQ(r->findChild("MedalProgress")->getComponent<platform::RectTransform>()->size.x,
                        c.bar);
        EXPECT_EQ(textAt(r, "TextLevel"), words("Level") + " " + std::to_string(c.shownLevel));
        EXPECT_EQ(textAt(r, "TextNama"), words("Dog Medal") + c.suffix);
        EXPECT_EQ(textAt(r, "TextAttack"), words("ATK") + " : " + dog().getAttack(*pdb).print());
    }
}

// The button's look follows what the gold can pay at every binding pass: a gold change alone does not
// redraw the row, the next pass (here, gold from a kill) does.
TEST_F(MedalFixture, TheButtonTurnsLiveWhenTheGoldCoversTheCostAtTheNextBinding) {
    bootPastStart();
    SceneObject* r = row(0)->gameObject();
    SceneObject* button = r->findChild("ButtonUpgrade");
    const double_vintrel cost = dog().getCostUpgrade(*pdb);
    pdb->playerGold = cost * 0.5;
    engine->RefreshAllMedalPrefab();
    EXPECT_FALSE(live(button));
    EXPECT_EQ(spriteOf(button), "UI/medal_upgrade_button_disabled");
    EXPECT_FLOAT_EQ(r->findChild("ButtonUpgrade/TextPlus")->getComponent<platform::Text>()->color.a, 0.5f);
    EXPECT_EQ(textAt(r, "ButtonUpgrade/LayoutHorizontalUpgrade/TextGold"), cost.print());

    engine->AddGold(cost);
    EXPECT_TRUE(live(button));
    EXPECT_EQ(spriteOf(button), "UI/medal_upgrade_button");
    EXPECT_FLOAT_EQ(r->findChild("ButtonUpgrade/TextPlus")->getComponent<platform::Text>()->color.a, 1.0f);
}

// The "max" option with too little gold for even one level shows the cost of one level, unpayable.
TEST_F(MedalFixture, TheMaxOptionWithoutGoldForOneLevelShowsTheCostOfOneLevel) {
    bootPastStart();
    pdb->optionMedalLevelup = 0;
    const double_vintrel oneLevel = dog().getCostUpgrade(*pdb);
    pdb->optionMedalLevelup = 2;
    pdb->playerGold = oneLevel * 0.5;
    engine->RefreshAllMedalPrefab();
    SceneObject* r = row(0)->gameObject();
    EXPECT_EQ(textAt(r, "ButtonUpgrade/LayoutHorizontalUpgrade/TextGold"), oneLevel.print());
    EXPECT_FALSE(live(r->findChild("ButtonUpgrade")));
    row(0)->ButtonClick("ButtonUpgrade");
    EXPECT_EQ(dog().level, 0);
}

// Rows follow the medal list: one row per medal shown, the rest hidden; the badge shows unspent points.
TEST_F(MedalFixture, RowsFollowTheMedalListAndShowTheSkillPointBadge) {
    bootPastStart();
    ASSERT_EQ(engine->arrayMedalPrefab.size(), 6u);
    EXPECT_TRUE(row(0)->gameObject()->activeSelf());
    EXPECT_FALSE(row(1)->gameObject()->activeSelf());
    EXPECT_FALSE(row(0)->gameObject()->findChild("SkillPointBg")->activeSelf());
    EXPECT_FALSE(row(0)->gameObject()->findChild("TextRewardProgress")->activeSelf());

    engine->AddMedal(MedalCat());
    dog().skillPointAvailable = 3;
    engine->RefreshAllMedalPrefab();
    EXPECT_TRUE(row(1)->gameObject()->activeSelf());
    EXPECT_EQ(textAt(row(1)->gameObject(), "TextNama"), words("Cat Medal"));
    SceneObject* badge = row(0)->gameObject()->findChild("SkillPointBg");
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(textAt(badge, "TextSkillPoint"), "3");
}

// Behind a popup the rows take no taps, but the Automatron's presses still buy levels, silently.
TEST_F(MedalFixture, BehindAPopupOnlyTheAutomaticPressesLevelUp) {
    bootPastStart();
    pdb->playerGold = dog().getCostUpgrade(*pdb) * 100.0;
    engine->TherePopup = true;
    row(0)->ButtonClick("ButtonUpgrade");
    row(0)->ButtonClick("MedalIcon");
    EXPECT_EQ(dog().level, 0);
    EXPECT_FALSE(engine->popupMedalInfo->gameObject()->activeSelf());

    row(0)->ButtonClickAutomatron();
    EXPECT_EQ(dog().level, 1);
    engine->TherePopup = false;
    engine->skillAutomatron = 2.5f;
    g->runSeconds(2.05);
    EXPECT_EQ(dog().level, 3);
}

// A row bound to no medal keeps nothing to act on until it is bound again.
TEST_F(MedalFixture, ARowNeverBoundToAMedalIgnoresItsCommands) {
    bootPastStart();
    pdb->playerGold = double_vintrel(1e30);
    row(3)->ButtonClick("ButtonUpgrade");
    row(3)->ButtonClickAutomatron();
    row(3)->ButtonClick("MedalIcon");
    EXPECT_EQ(dog().level, 0);
    EXPECT_FALSE(engine->TherePopup);
}

// The medal list grows while rows hold their medals: the rows find them again instead of keeping
// addresses in the old list.
TEST_F(MedalFixture, RowsKeepTheirMedalWhenTheListGrowsOrIsReordered) {
    bootPastStart();
    pdb->playerGold = double_vintrel(1e30);
    for (int i = 0; i < 40; ++i)
        pdb->ArrayMedal.push_back(MedalCat()); // no binding pass: the rows still hold the Dog
    row(0)->ButtonClick("ButtonUpgrade");
    EXPECT_EQ(pdb->ArrayMedal[0].level, 1);
    pdb->ArrayMedal.resize(1);

    engine->AddMedal(MedalCat());
    engine->RefreshAllMedalPrefab();
    std::swap(pdb->ArrayMedal[0], pdb->ArrayMedal[1]);
    row(0)->ButtonClickAutomatron(); // bound to the Dog, now in the second place
    EXPECT_EQ(pdb->getMedalByName("Dog Medal")->level, 2);
    EXPECT_EQ(pdb->getMedalByName("Cat Medal")->level, 0);
}

// A new player picks a medal and wins some gold; the tutorial points at the first row's level-up
// button, and a tap on it buys the level and ends that step.
TEST(MedalHarness, ANewGameLevelsItsFirstMedalWithATapOnTheUpgradeButton) {
    GameHarness g;
    g.boot();
    ASSERT_TRUE(g.pickFirstMedal());
    Engine* engine = g.find("Engine")->getComponent<Engine>();
    ASSERT_EQ(engine->pdb->ArrayMedal.size(), 1u);
    engine->AddGold(double_vintrel(1e6));
    g.runSeconds(0.5);
    const int before = engine->pdb->ArrayMedal[0].level;
    ASSERT_TRUE(g.tap("ButtonUpgrade"));
    EXPECT_EQ(engine->pdb->ArrayMedal[0].level, before + 1);
    EXPECT_TRUE(engine->pdb->tutorial_upgrade);
    EXPECT_FALSE(engine->TherePopup);
}
