/*
 * Boots a game from a chosen player record, presses the buttons of the guardian upgrade and summon
 * popups, and reads back labels, colours, levels and tokens. A table row or test first calls
 * bootPastStart, whose lambda fills the record; the checks afterwards go through pdb and engine.
 * The popups work on that same record, so a press shows up in ArrayGuardian and
 * playerRebirthToken.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/Engine.h"
#include "core/Misc.h"
#include "core/double_vintrel.h"
#include "data/Guardian.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/PopupFixture.h"
#include "ui/PopupGuardian.h"
#include "ui/PopupSummon.h"
#include "ui/PrefabGuardian.h"

namespace {

using Type = Guardian::EnumGuardianType;

// Casts 0 to count - 1 to the enum, so firstKinds(2) gives kinds 0 and 1 and firstKinds(0) gives
// none. The summon test relies on this order: a kind not owned has a number of at least count.
std::vector<Guardian> firstKinds(int count) {
    std::vector<Guardian> owned;
    for (int k = 0; k < count; ++k)
        owned.emplace_back(static_cast<Type>(k));
    return owned;
}

std::string ui(const char* key) {
    return LanguageManager::GetStringUI(key);
}

class Guardians : public PopupFixture {
  protected:
    // Looked up at each call, so no popup pointer is carried over from one row's boot to the next.
    PopupGuardian* popup() const { return engine->popupGuardian.get(); }
    PopupSummon* summon() const { return engine->popupSummon.get(); }
    static bool live(const platform::Ref<platform::SceneObject>& o) {
        auto* b = o ? o->getComponent<GenericButtonBehaviour>() : nullptr;
        return b && b->buttonActive;
    }
};

} // namespace

TEST_F(Guardians, TheUpgradePlanFollowsTheLevelUpOptionAndTheTokens) {
    const Guardian ares(Type::Ares);
    // Adds the price of each single step, keyed by the level it starts from: cost(1, 3) sums the
    // costs at levels 1, 2 and 3, which lead from level 1 to level 4.
    const auto cost = [&ares](int from, int levels) {
        double_vintrel sum(0.0);
        for (int w = from; w < from + levels; ++w)
            sum += ares.getGuardianUpgradeCost(w);
        return sum;
    };
    struct Case {
        const char* what;
        int option;
        int level; // 0: two below the maximum
        double_vintrel tokens;
        int planned;
        bool upgradable;
        double_vintrel left; // tokens after a press
        int levelAfter;
    };
    const int top = ares.maxLevel;
    // In the second row the option asks for five levels, but the tokens cover three plus one spare
    // token, so the plan is 3. In the third the plan stops at the 2 levels left below the top,
    // however many tokens remain. The last row still plans 1 level although it can't be paid for.
    const Case cases[] = {
        {"x1", 0, 1, double_vintrel(1000.0), 1, true, double_vintrel(1000.0) - cost(1, 1), 2},
        {"x5 with tokens for three levels", 1, 1, cost(1, 3) + double_vintrel(1.0), 3, true,
         double_vintrel(1.0), 4},
        {"max, two below the top", 2, 0, double_vintrel(1e9), 2, true, double_vintrel(1e9) - cost(top - 2, 2),
         top},
        {"one token short", 0, 5, cost(5, 1) - double_vintrel(1.0), 1, false,
         cost(5, 1) - double_vintrel(1.0), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootPastStart([&](PlayerDatabase& r) {
            Guardian g(Type::Ares);
            g.level = c.level > 0 ? c.level : top - 2;
            r.ArrayGuardian = {g};
            r.playerRebirthToken = c.tokens;
            r.optionMedalLevelup = c.option;
        });
        // A reference into the stored list, so the level read after the presses is the one changed
        // in the record.
        Guardian& g = pdb->ArrayGuardian[0];
        popup()->ShowPopup(g);
        EXPECT_EQ(popup()->plannedLevels(), c.planned);
        EXPECT_EQ(popup()->plannedCost().print(), cost(g.level, c.planned).print());
        EXPECT_EQ(popup()->TextUpgrade->text, ui("UPGRADE") + " x" + std::to_string(c.planned));
        EXPECT_EQ(live(popup()->ButtonUpgrade), c.upgradable);
        EXPECT_EQ(popup()->TextUpgrade->color.a, c.upgradable ? 1.0f : 0.5f);
        EXPECT_EQ(popup()->ButtonUpgrade->getComponent<platform::Image>()->color,
                  c.upgradable ? platform::Color::white() : Misc::GetColor(110, 110, 110, 1));
        popup()->ButtonClick("ButtonUpgrade");
        popup()->ButtonClick("ButtonUpgrade"); // a second tap buys only what the tokens left pay for
        if (c.levelAfter == top) {
            EXPECT_EQ(g.level, top) << "the top is reached exactly";
            EXPECT_FALSE(live(popup()->ButtonUpgrade));
            EXPECT_EQ(popup()->TextNextEffect->text, "-");
        } else if (c.upgradable && c.option == 0) {
            // With x1 and 1000 tokens the second tap buys again, taking level 1 to 3. The balance
            // in left is for one press, so the row ends before the token checks.
            EXPECT_EQ(g.level, c.levelAfter + 1) << "plenty left for a second level";
            continue;
        } else {
            EXPECT_EQ(g.level, c.levelAfter);
        }
        EXPECT_EQ(pdb->playerRebirthToken.print(), c.left.print());
        EXPECT_FALSE(pdb->playerRebirthToken < double_vintrel(0.0));
    }
}

TEST_F(Guardians, TheSummonOffersKindsNotOwnedAndAddsTheChosenOne) {
    // The offers are the smaller of three and the kinds still free: with 17 owned two remain, with
    // 18 only one, which puts the number of kinds at 19.
    struct Case {
        int owned;
        int offers;
    } cases[] = {{0, 3}, {16, 3}, {17, 2}, {18, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        bootPastStart([&](PlayerDatabase& r) {
            r.ArrayGuardian = firstKinds(c.owned);
            r.playerRebirthToken = double_vintrel(1e9);
        });
        summon()->ShowPopup();
        ASSERT_EQ(summon()->offers().size(), static_cast<size_t>(c.offers));
        std::set<Type> kinds;
        for (const Guardian& offer : summon()->offers()) {
            EXPECT_GE(static_cast<int>(offer.guardianType), c.owned) << "owned kinds are not offered";
            EXPECT_EQ(offer.level, 1);
            kinds.insert(offer.guardianType);
        }
        EXPECT_EQ(kinds.size(), summon()->offers().size()) << "distinct kinds";
        EXPECT_TRUE(summon()->Choice_1->activeSelf());
        EXPECT_EQ(summon()->Choice_2->activeSelf(), c.offers >= 2);
        EXPECT_EQ(summon()->Choice_3->activeSelf(), c.offers >= 3);
        EXPECT_FALSE(summon()->ButtonChoose->activeSelf()) << "nothing chosen yet";
    }
}

TEST_F(Guardians, ASummonPaysTokensOnceAndTheGuardianJoinsTheTabAndTheStats) {
    // Two owned guardians make the summon cost 4, so 5 tokens pay for one and leave 1, too few for
    // another.
    bootPastStart([](PlayerDatabase& r) {
        r.ArrayGuardian = firstKinds(2);
        r.playerRebirthToken = double_vintrel(5.0);
    });
    const double_vintrel cost = pdb->getCostSummonGuardian();
    ASSERT_EQ(cost.print(), double_vintrel(4.0).print());
    ASSERT_TRUE(g->tap("ButtonTabGuardian"));
    ASSERT_TRUE(g->tap("ButtonSummon"));
    ASSERT_TRUE(summon()->isShown());
    summon()->ButtonClick("Choice_2");
    ASSERT_TRUE(summon()->ButtonChoose->activeSelf());
    // Choice_2 stands for offers()[1]. It is copied before the purchase so that later checks don't
    // depend on what the popup does with its offers.
    const Guardian chosen = summon()->offers()[1];
    EXPECT_EQ(summon()->TextGuardian->text,
              chosen.getGuardianName() + "\n<color=#E3D5A9>" + chosen.getGuardianDesc(1) + "</color>");
    summon()->ButtonClick("ButtonChoose");
    summon()->ButtonClick("ButtonChoose"); // a double tap
    ASSERT_EQ(pdb->ArrayGuardian.size(), 3u);
    EXPECT_EQ(pdb->ArrayGuardian[2].guardianType, chosen.guardianType);
    EXPECT_EQ(pdb->ArrayGuardian[2].level, 1);
    EXPECT_EQ(pdb->playerRebirthToken.print(), double_vintrel(1.0).print());
    EXPECT_FALSE(summon()->isShown());
    // The two guardians owned before are of other kinds, so the accumulated number for this kind
    // is the new guardian's alone.
    EXPECT_EQ(pdb->getGuardianNumberAccumulative(chosen.guardianType), chosen.getGuardianNumber(0))
        << "the derived stats see the new guardian";
    EXPECT_EQ(pdb->getCostSummonGuardian().print(), double_vintrel(8.0).print()) << "the next summon doubles";

    platform::SceneObject* content = engine->ContentGuardian.get();
    ASSERT_EQ(content->childCount(), 3);
    auto* icon = content->getChild(2)->getComponent<PrefabGuardian>();
    ASSERT_NE(icon, nullptr);
    // Compares addresses: the icon must refer to the stored entry itself, not to a copy with equal
    // values.
    EXPECT_EQ(icon->thisGuardian(), &pdb->ArrayGuardian[2]);
    EXPECT_EQ(content->getChild(2)->getComponent<platform::Image>()->sprite->name, chosen.SpriteName);
    icon->ButtonClick("PrefabGuardian");
    EXPECT_TRUE(popup()->isShown()) << "a tap on the icon opens its guardian";
    EXPECT_EQ(popup()->TextNamaGuardian->text, chosen.getGuardianName());
}

TEST_F(Guardians, ASummonWithTooFewTokensTakesNothing) {
    bootPastStart([](PlayerDatabase& r) {
        r.ArrayGuardian = firstKinds(2);
        // With two guardians owned a summon costs 4, so 3 tokens fall one short.
        r.playerRebirthToken = double_vintrel(3.0);
    });
    summon()->ShowPopup();
    summon()->ButtonClick("Choice_1");
    summon()->ButtonClick("ButtonChoose");
    EXPECT_EQ(pdb->ArrayGuardian.size(), 2u);
    EXPECT_EQ(pdb->playerRebirthToken.print(), double_vintrel(3.0).print());
}
