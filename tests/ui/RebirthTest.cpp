/*
 * Plays rebirths and the statistics panel in a booted game and compares the player record, the
 * screen and the saved file with what should be left behind. The tests boot a record through
 * bootWithMedals, then act by g->tap on a scene object or by handing a command name straight to
 * ButtonClick. The full rebirth needs game time, because its reset happens behind a fade, while
 * the instant and quick ones are checked right after the command. The popup, the engine and the
 * checks share one player record, pdb.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/EnemyPrefab.h"
#include "battle/Engine.h"
#include "core/double_vintrel.h"
#include "data/SaveLoad.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Text.h"
#include "ui/PopupRebirth.h"
#include "ui/PopupVessaStats.h"
#include "ui/SquadFixture.h"

namespace {

class Rebirth : public SquadFixture {
  protected:
    PopupRebirth* popup() const { return engine->popupRebirth.get(); }
    // Reads the object's own flag and not its parents', so a panel inside a closed popup still
    // counts as shown. An empty reference counts as hidden.
    static bool shown(const platform::Ref<platform::SceneObject>& o) { return o && o->activeSelf(); }
    // An empty reference and an object without the behaviour both read as not live, so visibility
    // needs its own check.
    static bool live(const platform::Ref<platform::SceneObject>& o) {
        auto* b = o ? o->getComponent<GenericButtonBehaviour>() : nullptr;
        return b && b->buttonActive;
    }
    static std::string tokens(double value) { return double_vintrel(value).print(); }
};

} // namespace

// Many rows sit on either side of a step: stage 59 still pays 5 and stage 60 pays 6, 149 levels
// add nothing and 150 add one token, and 300 levels lift stage 100 from 11 to 13. The last row
// shows the doubling, which turns the 5 of stage 50 into 10.
TEST_F(Rebirth, TheTokenRewardAtTheStagesThatChangeIt) {
    struct Case {
        int stage;
        int levels;      // summed over the medals, the last one outside the squad
        bool shopDouble; // the diamond shop's doubling
        double tokens;
    };
    const Case cases[] = {
        {50, 0, false, 5},   {59, 0, false, 5},   {60, 0, false, 6},     {50, 149, false, 5},
        {50, 150, false, 6}, {99, 0, false, 9},   {100, 0, false, 11},   {124, 0, false, 13},
        {125, 0, false, 15}, {150, 0, false, 20}, {100, 300, false, 13}, {201, 0, false, 32},
        {202, 0, false, 34}, {205, 0, false, 35}, {50, 0, true, 10},
    };
    // Six gives seven medals, one more than the squad holds, so the levels of a row can sit on a
    // medal outside it.
    bootWithMedals(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " / " + std::to_string(c.levels));
        for (Medal& m : pdb->ArrayMedal)
            m.level = 0;
        pdb->ArrayMedal.back().level = c.levels; // the seventh medal waits in reserve
        pdb->playerCurrentStage = c.stage;
        pdb->shopRebornMultiplier = c.shopDouble;
        std::string bonus;
        EXPECT_EQ(PopupRebirth::rebirthReward(*pdb, &bonus).print(), tokens(c.tokens));
        EXPECT_EQ(bonus, c.shopDouble ? LanguageManager::GetStringUI("Double Rebirth Token") + " +100%" : "");
    }
}

// After the confirming tap the burst is checked at 0.5 s, the reset and the save at 2.1 s, and the
// return to battle at 3.7 s.
TEST_F(Rebirth, ARebirthByScriptResetsTheRunAfterTheFadeAndSavesIt) {
    bootWithMedals(7, [](PlayerDatabase& r) {
        // Values far from those of a new run make the reset visible, and the 3 tokens show that
        // the reward is added to the balance instead of replacing it.
        r.playerCurrentStage = 120;
        r.achievementHighestStage = 120;
        r.playerGold = double_vintrel(5.5e9);
        r.playerRebirthToken = double_vintrel(3.0);
        r.playerCurrentMiniStage = 9;
    });
    // The last monster before the boss falls, and the boss fight is on.
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    selected()->thisMonster.HP = double_vintrel(0.1);
    engine->DamageEnemy(false);
    ASSERT_TRUE(runUntil([&] { return selected() && selected()->thisMonster.isBoss && fighting(); }, 5.0));
    ASSERT_GT(engine->bossCountdown, 0.0f);
    ASSERT_TRUE(g->tap("ButtonRebirth"));
    ASSERT_TRUE(popup()->isShown());
    const std::string reward = popup()->TextRebirthPoin->text;
    // Worked out before the rebirth, because the reward depends on the stage and the levels that
    // the reset puts back.
    const double_vintrel expected = double_vintrel(3.0) + popup()->reward();
    EXPECT_EQ(reward, popup()->reward().print());
    ASSERT_TRUE(g->tap("PopupRebirth/ButtonRebirth"));
    EXPECT_FALSE(popup()->isShown());
    EXPECT_FALSE(engine->GetIsPlaying()) << "the battle waits behind the fade";
    EXPECT_TRUE(popup()->ScreenRebirth->gameObject()->activeSelf());
    g->runSeconds(0.5);
    // The burst plays over the fading screen, not inside the popup that the rebirth closed.
    platform::ParticleSystem* burst = popup()->ParticleRebirth.get();
    ASSERT_NE(burst, nullptr);
    // activeInHierarchy takes the parents into account, so it would be false for an effect still
    // attached under the closed popup.
    EXPECT_TRUE(burst->gameObject()->activeInHierarchy());
    EXPECT_FALSE(burst->particles().empty());
    EXPECT_EQ(burst->gameObject()->parent(), popup()->ScreenRebirth->gameObject());
    g->runSeconds(1.6);

    EXPECT_EQ(pdb->rebirthCounter, 1);
    EXPECT_EQ(pdb->playerRebirthToken.print(), expected.print());
    EXPECT_EQ(pdb->playerCurrentStage, 1);
    EXPECT_EQ(pdb->playerCurrentMiniStage, 1);
    EXPECT_EQ(pdb->playerGold.print(), double_vintrel(0.0).print());
    for (const Medal& m : pdb->ArrayMedal)
        EXPECT_EQ(m.level, m.baseLevel) << m.nama;
    EXPECT_EQ(pdb->ArrayMedal.size(), 8u);
    EXPECT_EQ(engine->bossCountdown, 0.0f) << "no boss countdown runs on into the new run";
    EXPECT_FALSE(engine->BossBarBg->activeSelf());
    const auto saved = nlohmann::json::parse(*g->readDataFile("PlayerVN_1.json"));
    EXPECT_EQ(saved["rebirthCounter"], 1);
    EXPECT_EQ(saved["playerCurrentStage"], 1);
    // The second reading goes through the game's own loader, so the saved tokens and medals are
    // shown to load again.
    PlayerDatabase onDisk;
    std::vector<std::string> repairs;
    ASSERT_TRUE(SaveLoad::FromJson(*g->readDataFile("PlayerVN_1.json"), onDisk, repairs));
    EXPECT_EQ(onDisk.playerRebirthToken.print(), expected.print());
    EXPECT_EQ(onDisk.ArrayMedal.size(), 8u);
    EXPECT_EQ(onDisk.ArrayMedal[5].level, onDisk.ArrayMedal[5].baseLevel);

    g->runSeconds(1.6);
    EXPECT_TRUE(engine->GetIsPlaying()) << "the battle runs again after the fade out";
    EXPECT_FALSE(popup()->ScreenRebirth->gameObject()->activeSelf());
    g->runSeconds(8.0);
    EXPECT_TRUE(pdb->getAutoProgress()) << "no monster ran away as a boss would";
    // Eight seconds of fighting may already have moved the stage on, so only the lower bound is
    // fixed.
    EXPECT_GE(pdb->playerCurrentStage, 1);
}

// The price is 150 diamonds, or one ticket if there is one. 150 - 150 + 10 from the achievement
// leaves 10; with a ticket no diamonds are charged, so 500 + 10 gives 510.
TEST_F(Rebirth, InstantRebirthPaysDiamondsOrATicketAndResetsNothing) {
    struct Case {
        const char* what;
        int diamonds, tickets;
        const char* command;
        bool diamondButton, diamondLive, ticketButton;
        bool rebirths;
        int diamondsAfter, ticketsAfter;
    };
    const Case cases[] = {
        {"149 diamonds", 149, 0, "ButtonInstantRebirth", true, false, false, false, 149, 0},
        // The first rebirth also clears its achievement, worth 10 diamonds.
        {"150 diamonds", 150, 0, "ButtonInstantRebirth", true, true, false, true, 10, 0},
        {"a ticket, whatever the diamonds", 500, 1, "ButtonRebirthTicket", false, false, true, true, 510, 0},
        {"no ticket", 0, 0, "ButtonRebirthTicket", true, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootWithMedals(3, [&](PlayerDatabase& r) {
            r.playerCurrentStage = 80;
            r.playerDiamond = c.diamonds;
            r.quickRebirthTicket = c.tickets;
            r.playerGold = double_vintrel(1234.0);
            r.ArrayMedal[0].level = 40;
        });
        popup()->ShowPopup();
        EXPECT_EQ(shown(popup()->ButtonInstantRebirth), c.diamondButton);
        if (c.diamondButton) {
            EXPECT_EQ(live(popup()->ButtonInstantRebirth), c.diamondLive);
        }
        EXPECT_EQ(shown(popup()->ButtonRebirthTicket), c.ticketButton);
        const std::string reward = popup()->reward().print();
        // Calling the command directly goes past the button's own state, so the rows with 149
        // diamonds and with no ticket show that ButtonClick itself refuses.
        popup()->ButtonClick(c.command);
        EXPECT_EQ(pdb->rebirthCounter, c.rebirths ? 1 : 0);
        EXPECT_EQ(pdb->playerRebirthToken.print(), c.rebirths ? reward : tokens(0));
        EXPECT_EQ(pdb->playerDiamond, c.diamondsAfter);
        EXPECT_EQ(pdb->quickRebirthTicket, c.ticketsAfter);
        EXPECT_EQ(pdb->playerCurrentStage, 80);
        EXPECT_EQ(pdb->playerGold.print(), tokens(1234));
        EXPECT_EQ(pdb->ArrayMedal[0].level, 40);
        EXPECT_EQ(popup()->isShown(), !c.rebirths);
    }
}

// No game time runs between ButtonQuickRebirth and the checks, so the reset has to be complete
// when the command returns.
TEST_F(Rebirth, TheTitleHidesAQuickRebirthWithoutTheFade) {
    bootWithMedals(3, [](PlayerDatabase& r) { r.playerCurrentStage = 60; });
    popup()->ShowPopup();
    popup()->ButtonClick("TextTitle");
    ASSERT_TRUE(shown(popup()->popupHidden));
    EXPECT_EQ(popup()->TextContinue->text, LanguageManager::GetStringUI("CONTINUE"));
    popup()->ButtonClick("ButtonCloseHidden");
    EXPECT_FALSE(shown(popup()->popupHidden));
    popup()->ButtonClick("TextTitle");
    popup()->ButtonClick("ButtonQuickRebirth");
    EXPECT_EQ(pdb->playerCurrentStage, 1);
    EXPECT_EQ(pdb->rebirthCounter, 1);
    EXPECT_FALSE(popup()->isShown());
    EXPECT_TRUE(engine->GetIsPlaying());
    EXPECT_FALSE(popup()->ScreenRebirth->gameObject()->activeSelf());
    EXPECT_TRUE(shown(popup()->popupHidden)) << "the panel stays as its own commands leave it";
}

TEST_F(Rebirth, StatisticsShowUnknownLinesAndTheMedalCount) {
    bootWithMedals(2, [](PlayerDatabase& r) { r.rebirthCounter = 1234; });
    PopupVessaStats* stats = engine->popupVessaStats.get();
    ASSERT_TRUE(g->tap("ButtonStats"));
    ASSERT_TRUE(stats->gameObject()->activeSelf());
    const std::string text = stats->TextStats->text;
    const auto has = [&text](const std::string& part) { return text.find(part) != std::string::npos; };
    const auto ui = [](const char* key) { return LanguageManager::GetStringUI(key); };
    // rfind with position 0 tests for a prefix: it yields 0 only if the text starts with the ATK
    // line.
    EXPECT_EQ(text.rfind(ui("ATK") + " : ", 0), 0u) << text;
    EXPECT_FALSE(has(ui("Chaos Chance"))) << "no chaos yet: two unknown lines";
    EXPECT_TRUE(has("\n???\n???\n" + ui("Boss Timer") + " : ")) << text;
    EXPECT_TRUE(has("\n\n" + ui("Monster Killed") + " : "));
    EXPECT_FALSE(has(ui("Equipment Crafted")));
    EXPECT_TRUE(has(ui("Rebirth Times") + " : 1,234"));
    EXPECT_TRUE(has("\n" + ui("Unique Medals") + " : 3/23")) << text;
    // Put into the record directly, with no call to the panel, so the 4 has to come from the
    // periodic redraw; 1.05 s is just over one period.
    pdb->ArrayMedal.push_back(MedalGiraffe());
    g->runSeconds(1.05);
    EXPECT_NE(stats->TextStats->text.find(ui("Unique Medals") + " : 4/23"), std::string::npos)
        << "redrawn every second";
}

TEST_F(Rebirth, StatisticsRefreshFromTheStartAndSpendNoRapidAttackCharge) {
    bootWithMedals(2);
    // With the battle stopped, no fighting uses up charges, so a lower count at the end would
    // point to the statistics.
    engine->SetIsPlaying(false, "test");
    engine->skillRapidAttackCount = 5;
    // The value adds to the base speed: 1 + 0.5 is shown as 150%.
    engine->skillRapidAttackNumber = 0.5f;
    PopupVessaStats* stats = engine->popupVessaStats.get();
    ASSERT_FALSE(stats->gameObject()->activeSelf());
    g->runSeconds(3.05);
    const std::string ui = LanguageManager::GetStringUI("Attack Speed");
    EXPECT_NE(stats->TextStats->text.find(ui + " : 150%"), std::string::npos)
        << "refreshed before any opening, with the charge's speed: " << stats->TextStats->text;
    ASSERT_TRUE(g->tap("ButtonStats"));
    g->runSeconds(3.05);
    EXPECT_NE(stats->TextStats->text.find(ui + " : 150%"), std::string::npos) << stats->TextStats->text;
    EXPECT_EQ(engine->skillRapidAttackCount, 5) << "the figures leave the charges to the fight";
}
