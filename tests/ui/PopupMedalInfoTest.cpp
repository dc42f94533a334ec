#include <string>

#include "data/ItemMedal.h"
#include "data/MedalKinds.h"
#include "localization/LanguageObject.h"
#include "ui/MedalFixture.h"

using platform::SceneObject;
using Kind = ItemMedal::enumItemMedalType;

namespace {

class MedalInfoFixture : public MedalFixture {
  protected:
    PopupMedalInfo* popup() const { return engine->popupMedalInfo.get(); }
    bool shown() const { return popup()->gameObject()->activeSelf(); }
    SceneObject* part(const char* path) const { return popup()->gameObject()->findChild(path); }

    // The inventory cell bound to the stack of that kind.
    PrefabItem* cellOf(Kind kind) const {
        for (const auto& cell : popup()->getArrayPrefabItem())
            if (cell && cell->thisItemMedal() && cell->thisItemMedal()->itemType == kind) return cell.get();
        return nullptr;
    }
    ItemMedal* stackOf(Kind kind) const {
        for (ItemMedal& stack : pdb->ArrayItemMedal)
            if (stack.itemType == kind) return &stack;
        return nullptr;
    }
};

} // namespace

// The row's picture opens the details: modal, with the banner, on the skill tab the first time; the close
// button or Escape close it and give the flag and the banner back.
TEST_F(MedalInfoFixture, TheRowPictureOpensTheDetailsAndCloseOrEscapeCloseThem) {
    bootPastStart();
    EXPECT_FALSE(shown());
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close button");
        services.bannersShown = services.bannersHidden = 0;
        ASSERT_TRUE(g->tap("MedalIcon"));
        ASSERT_TRUE(shown());
        EXPECT_TRUE(engine->TherePopup);
        EXPECT_EQ(services.bannersShown, 1);
        EXPECT_EQ(popup()->getActiveMedal(), &dog());
        EXPECT_EQ(popup()->getActiveTab(), 1);
        EXPECT_TRUE(popup()->TabSkill->activeSelf());
        EXPECT_FALSE(popup()->TabStatus->activeSelf());
        EXPECT_EQ(textOf(popup()->TextNama), words("Dog Medal"));
        EXPECT_EQ(textOf(popup()->TextSkillPoint), words("Skill Point :") + " 0");
        // A tap on the panel does not close it.
        g->runSeconds(0.6);
        g->tap("TextNamaSkill");
        EXPECT_TRUE(shown());
        if (byEscape)
            g->pressKey(platform::Key::Escape);
        else
            ASSERT_TRUE(g->tap("ButtonClose"));
        EXPECT_FALSE(shown());
        EXPECT_FALSE(engine->TherePopup);
        EXPECT_EQ(services.bannersHidden, 1);
    }
}

// Opened over another popup, the details leave the flag and the banner to it; shown again while open,
// they still know the flag was theirs.
TEST_F(MedalInfoFixture, OverAnotherPopupTheFlagAndBannerStayWithThatPopup) {
    bootPastStart();
    engine->TherePopup = true;
    popup()->ShowPopup(dog());
    EXPECT_TRUE(popup()->getThereAnotherPopup());
    popup()->ButtonClick("ButtonClose");
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_EQ(services.bannersHidden, 0);

    engine->TherePopup = false;
    engine->AddMedal(MedalCat());
    popup()->ShowPopup(dog());
    popup()->ShowPopup(pdb->ArrayMedal[1]);
    EXPECT_EQ(textOf(popup()->TextNama), words("Cat Medal"));
    popup()->HidePopup();
    EXPECT_FALSE(engine->TherePopup);
}

// The status tab: the level multiplier doubles every 50 displayed levels, the stack multiplier is written
// to two decimals, and the set lists its members with those owned in colour.
TEST_F(MedalInfoFixture, TheStatusTabShowsTheMultipliersAndTheMedalSet) {
    struct Case {
        int shownLevel;
        int stack;
        const char* levelMultiplier;
        const char* stackMultiplier;
    };
    const Case cases[] = {
        {1, 1, "x1", "x1"},   {49, 2, "x1", "x1.7"}, {50, 3, "x2", "x2.4"},
        {100, 1, "x4", "x1"}, {150, 11, "x6", "x8"},
    };
    bootPastStart();
    popup()->ShowPopup(dog());
    popup()->ButtonClick("ToggleStatus");
    EXPECT_EQ(popup()->getActiveTab(), 0);
    EXPECT_TRUE(popup()->TabStatus->activeSelf());
    const std::string atk = words("ATK");
    for (const Case& c : cases) {
        SCOPED_TRACE("displayed level " + std::to_string(c.shownLevel));
        dog().level = (c.shownLevel - 1) * 5;
        dog().stack = c.stack;
        g->clearLog();
        popup()->RefreshTabStatus();
        EXPECT_EQ(textOf(popup()->TextStackBonus),
                  atk + " " + c.levelMultiplier + "\n\n" + atk + " " + c.stackMultiplier);
        EXPECT_EQ(textOf(popup()->TextBaseStatsNumber), std::to_string(c.shownLevel) + "\n" +
                                                            dog().getAttack(*pdb).print() + "\n" +
                                                            std::to_string(c.stack));
        EXPECT_EQ(g->logCount("medal Dog Medal stack = " + std::to_string(c.stack)), 1);
    }

    engine->AddMedal(MedalCat());
    popup()->RefreshTabStatus();
    const std::string set = textOf(popup()->TextMedalSet);
    const size_t members = Tuning::getMedalSet(Medal::HomePet).size();
    EXPECT_EQ(set.rfind(Tuning::getSetName(Medal::HomePet) + " [2 / " + std::to_string(members) + "]", 0), 0u)
        << set;
    EXPECT_NE(set.find("<color=#00FFFC>" + words("Cat Medal") + "</color>"), std::string::npos);
    EXPECT_NE(set.find("<color=#00FFFC>" + words("Dog Medal") + "</color>"), std::string::npos);
    EXPECT_NE(set.find("<color=#a0a0a0>"), std::string::npos);
    EXPECT_EQ(set.substr(set.rfind('\n')),
              "\n" + atk + " x" + std::to_string(Tuning::getSetBonusMultiplier(Medal::HomePet, 2)));

    // The multipliers' text is a help button.
    popup()->ButtonClick("TextStackBonus");
    EXPECT_TRUE(engine->popupInfoText->gameObject()->activeSelf());
    EXPECT_EQ(textOf(engine->popupInfoText->TextTitle), words("ATKBonuses"));
}

// One press of the skill upgrade spends as many points as the option asks, within the skill's maximum.
TEST_F(MedalInfoFixture, TheSkillUpgradeSpendsPointsByTheLevelUpOption) {
    struct Case {
        int option;
        int points;
        int levelsBelowMax;
        int levelsBought;
    };
    const Case cases[] = {
        {1, 3, 2, 2}, {1, 9, 20, 5}, {0, 3, 5, 1}, {2, 7, 4, 4}, {2, 3, 10, 3}, {5, 4, 10, 1},
    };
    bootPastStart();
    popup()->ShowPopup(dog());
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + ", " + std::to_string(c.points) + " points");
        Skill& skill = dog().medalSkill[2];
        pdb->optionMedalLevelup = c.option;
        dog().skillPointAvailable = c.points;
        skill.skillLevel = skill.getSkillMaxLevel() - c.levelsBelowMax;
        popup()->ButtonClick("SkillPassive_2");
        EXPECT_EQ(dog().popupSkillSelected, 2);
        EXPECT_TRUE(live(popup()->ButtonUpgrade.get()));
        EXPECT_EQ(textOf(popup()->TextButtonUpgrade),
                  words("UPGRADE") + (c.levelsBought > 1 ? " x" + std::to_string(c.levelsBought) : ""));

        const int before = skill.skillLevel;
        popup()->ButtonClick("ButtonUpgrade");
        EXPECT_EQ(skill.skillLevel, before + c.levelsBought);
        EXPECT_EQ(dog().skillPointAvailable, c.points - c.levelsBought);
        EXPECT_EQ(textOf(popup()->TextSkillPoint),
                  words("Skill Point :") + " " + std::to_string(dog().skillPointAvailable));
    }
}

// Without points, or with the skill at its maximum, the button is inactive and a press does nothing.
TEST_F(MedalInfoFixture, TheSkillUpgradeNeedsAPointAndRoomBelowTheMaximum) {
    bootPastStart();
    popup()->ShowPopup(dog());
    Skill& skill = dog().medalSkill[2];
    for (const bool atMax : {false, true}) {
        SCOPED_TRACE(atMax ? "at maximum" : "no points");
        dog().skillPointAvailable = atMax ? 4 : 0;
        skill.skillLevel = atMax ? skill.getSkillMaxLevel() : 3;
        popup()->SelectSkill(2);
        EXPECT_FALSE(live(popup()->ButtonUpgrade.get()));
        EXPECT_EQ(spriteOf(popup()->ButtonUpgrade.get()), "UI/button_fight_boss_disabled");
        EXPECT_EQ(textOf(popup()->TextButtonUpgrade), words("UPGRADE"));
        const int before = skill.skillLevel;
        popup()->ButtonClick("ButtonUpgrade");
        EXPECT_EQ(skill.skillLevel, before);
        EXPECT_EQ(dog().skillPointAvailable, atMax ? 4 : 0);
    }
}

// Words of the active table put first for one test, and taken out again.
class WordsForTest {
  public:
    WordsForTest(std::vector<LanguageObject> words)
        : table_(LanguageManager::SharedLanguageManager()->ArrayObject) {
        count_ = words.size();
        table_->insert(table_->begin(), words.begin(), words.end());
    }
    ~WordsForTest() { table_->erase(table_->begin(), table_->begin() + static_cast<std::ptrdiff_t>(count_)); }

  private:
    std::vector<LanguageObject>* table_;
    size_t count_ = 0;
};

// An unlearned skill describes its first level and says it is not learned; the effect is spliced in
// for each placeholder; the active skill also shows its cooldown.
TEST_F(MedalInfoFixture, SkillDescriptionsShowTheEffectAndTheCooldown) {
    bootPastStart();
    Skill& passive = dog().medalSkill[2];
    passive.skillLevel = 0;
    const WordsForTest words({{passive.skillName + " Desc", "A xxx% B xxx C yyy%"}});
    popup()->ShowPopup(dog());
    popup()->ButtonClick("SkillPassive_2");
    const std::string v = NumberFormat::floatText(passive.getSkillNumber(true));
    const std::string tenth = NumberFormat::floatText(passive.getSkillNumber(true) / 10.0f);
    EXPECT_EQ(textOf(popup()->TextInfoSkill), "A <color=#FFFF00>" + v + "%</color> B <color=#FFFF00>" + v +
                                                  "</color> C <color=#FFFF00>" + tenth + "%</color>\n" +
                                                  MedalFixture::words("NotLearned"));
    EXPECT_EQ(textOf(popup()->TextNamaSkill), MedalFixture::words(passive.skillName) + " [0 / " +
                                                  std::to_string(passive.getSkillMaxLevel()) + "]");
    EXPECT_TRUE(popup()->ImagePassiveSkillSelected->activeSelf());
    EXPECT_FALSE(popup()->ImageActiveSkillSelected->activeSelf());

    popup()->ButtonClick("ImageActiveSkill");
    const std::string active = textOf(popup()->TextInfoSkill);
    EXPECT_NE(active.find("\n" + MedalFixture::words("Cooldown :") + " " +
                          NumberFormat::floatText(dog().getSkillActiveMaxCooldown(*pdb)) + " " +
                          MedalFixture::words("seconds")),
              std::string::npos)
        << active;
    EXPECT_EQ(active.find(MedalFixture::words("NotLearned")), std::string::npos);
    EXPECT_TRUE(popup()->ImageActiveSkillSelected->activeSelf());
    EXPECT_FALSE(popup()->ImagePassiveSkillSelected->activeSelf());
}

// The inventory shows only while an item is held; each held stack has a cell with its quantity.
TEST_F(MedalInfoFixture, TheInventoryShowsTheHeldItems) {
    bootPastStart([](PlayerDatabase& p) { p.ArrayItemMedal.push_back(ItemMedal::Create(Kind::Milk, 0)); });
    popup()->ShowPopup(dog());
    EXPECT_FALSE(popup()->HolderInventory->activeSelf());
    EXPECT_FLOAT_EQ(popup()->HolderMedalInfo->localPosition().y, 0.0f);
    popup()->HidePopup();

    pdb->AddItemMedal(Kind::PetFood, 3);
    pdb->AddItemMedal(Kind::Whistle, 2);
    popup()->ShowPopup(dog());
    EXPECT_TRUE(popup()->HolderInventory->activeSelf());
    EXPECT_FLOAT_EQ(popup()->HolderMedalInfo->localPosition().y, 70.0f);
    ASSERT_EQ(popup()->getArrayPrefabItem().size(), 3u);
    EXPECT_FALSE(popup()->getArrayPrefabItem()[0]->gameObject()->activeSelf()); // the empty milk
    PrefabItem* food = cellOf(Kind::PetFood);
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(food->gameObject()->activeSelf());
    EXPECT_EQ(textOf(food->TextQuantity), "3");
    EXPECT_FALSE(popup()->ButtonUse->activeSelf());
    EXPECT_EQ(textOf(popup()->TextUse), words("USE"));
}

// Pet food: five levels. A second use within a second changes the medal and the popup but skips the
// effects, the attack recalculation and the rows, which the next slow use catches up on.
TEST_F(MedalInfoFixture, QuickItemUsesChangeTheMedalButLeaveTheRowsForLater) {
    bootPastStart([](PlayerDatabase& p) { p.ArrayItemMedal.push_back(ItemMedal::Create(Kind::PetFood, 5)); });
    popup()->ShowPopup(dog());
    popup()->ButtonClick("ToggleStatus");
    popup()->SelectItem(cellOf(Kind::PetFood));
    EXPECT_TRUE(live(popup()->ButtonUse.get()));
    const std::string rowLevel = "TextLevel";

    popup()->ButtonClick("ButtonUse");
    EXPECT_EQ(dog().level, 5);
    EXPECT_EQ(dog().baseLevel, 5);
    EXPECT_EQ(stackOf(Kind::PetFood)->quantity, 4);
    EXPECT_EQ(textOf(cellOf(Kind::PetFood)->TextQuantity), "4");
    EXPECT_EQ(textAt(row(0)->gameObject(), "TextLevel"), words("Level") + " 2");
    const std::string attackShown = textAt(row(0)->gameObject(), "TextAttack");

    popup()->ButtonClick("ButtonUse");
    EXPECT_EQ(dog().level, 10);
    EXPECT_EQ(textOf(popup()->TextBaseStatsNumber).substr(0, 2), "3\n");
    EXPECT_EQ(textAt(row(0)->gameObject(), "TextLevel"), words("Level") + " 2");
    EXPECT_EQ(textAt(row(0)->gameObject(), "TextAttack"), attackShown);

    g->runSeconds(1.1);
    popup()->ButtonClick("ButtonUse");
    EXPECT_EQ(dog().level, 15);
    EXPECT_EQ(textAt(row(0)->gameObject(), "TextLevel"), words("Level") + " 4");
    EXPECT_EQ(textAt(row(0)->gameObject(), "TextAttack"),
              words("ATK") + " : " + dog().getAttack(*pdb).print());
}

// The last unit of a stack: the cell hides, nothing stays selected and the empty stack stays in the record.
TEST_F(MedalInfoFixture, UsingTheLastUnitHidesItsCellAndClearsTheSelection) {
    bootPastStart([](PlayerDatabase& p) {
        p.ArrayItemMedal.push_back(ItemMedal::Create(Kind::Milk, 1));
        p.ArrayItemMedal.push_back(ItemMedal::Create(Kind::Whistle, 2));
    });
    popup()->ShowPopup(dog());
    PrefabItem* milk = cellOf(Kind::Milk);
    popup()->SelectItem(milk);
    EXPECT_TRUE(popup()->ButtonUse->activeSelf());
    EXPECT_EQ(textOf(popup()->TextItemDescription).rfind("<color=white>" + words("Milk") + "</color>\n", 0),
              0u);

    popup()->ButtonClick("ButtonUse");
    EXPECT_EQ(dog().stack, 5);
    EXPECT_FALSE(milk->gameObject()->activeSelf());
    EXPECT_EQ(popup()->getSelectedPrefabItem(), nullptr);
    EXPECT_EQ(textOf(popup()->TextItemDescription), "");
    EXPECT_FALSE(popup()->ButtonUse->activeSelf());
    ASSERT_NE(stackOf(Kind::Milk), nullptr);
    EXPECT_EQ(stackOf(Kind::Milk)->quantity, 0);

    popup()->ButtonClick("ButtonUse"); // nothing selected: nothing happens
    EXPECT_EQ(dog().stack, 5);
    EXPECT_EQ(stackOf(Kind::Whistle)->quantity, 2);
}

// A toy suits only the medals of its set; the whistle raises the first passive's maximum and shows it.
TEST_F(MedalInfoFixture, ToysSuitTheirSetAndTheWhistleRaisesTheFirstPassive) {
    bootPastStart([](PlayerDatabase& p) {
        p.ArrayMedal.push_back(MedalLion());
        p.ArrayItemMedal.push_back(ItemMedal::Create(Kind::ToyBone, 3));
        p.ArrayItemMedal.push_back(ItemMedal::Create(Kind::Whistle, 3));
    });
    Medal& lion = pdb->ArrayMedal[1];
    ASSERT_NE(lion.medalSet, Medal::HomePet);
    popup()->ShowPopup(lion);
    popup()->SelectItem(cellOf(Kind::ToyBone));
    EXPECT_TRUE(popup()->ButtonUse->activeSelf());
    EXPECT_FALSE(live(popup()->ButtonUse.get()));
    popup()->HidePopup();

    popup()->ShowPopup(dog());
    popup()->ButtonClick("ToggleStatus");
    popup()->SelectItem(cellOf(Kind::ToyBone));
    EXPECT_TRUE(live(popup()->ButtonUse.get()));
    popup()->ButtonClick("ButtonUse");
    EXPECT_FLOAT_EQ(dog().stackDamageBonus, 0.1f);
    EXPECT_EQ(stackOf(Kind::ToyBone)->quantity, 2);

    g->runSeconds(1.1);
    const int maxBefore = dog().medalSkill[1].getSkillMaxLevel();
    popup()->SelectItem(cellOf(Kind::Whistle));
    g->clearLog();
    popup()->ButtonClick("ButtonUse");
    EXPECT_EQ(dog().medalSkill[1].whistleEffect, 1);
    EXPECT_EQ(dog().medalSkill[1].getSkillMaxLevel(), maxBefore + 1);
    EXPECT_EQ(g->logCount("instinctSkill = " + dog().medalSkill[1].skillName), 1);
    EXPECT_EQ(popup()->getActiveTab(), 1);
    EXPECT_EQ(dog().popupSkillSelected, 1);
    EXPECT_EQ(textOf(popup()->TextNamaSkill).find("/ " + std::to_string(maxBefore + 1) + "]") !=
                  std::string::npos,
              true);
}

// The skill last selected is kept in each medal, so the popup opens on it again.
TEST_F(MedalInfoFixture, EachMedalReopensOnTheSkillLastSelected) {
    bootPastStart([](PlayerDatabase& p) { p.ArrayMedal.push_back(MedalCat()); });
    popup()->ShowPopup(dog());
    popup()->ButtonClick("SkillPassive_3");
    popup()->HidePopup();
    popup()->ShowPopup(pdb->ArrayMedal[1]);
    EXPECT_EQ(pdb->ArrayMedal[1].popupSkillSelected, 0);
    EXPECT_TRUE(popup()->ImageActiveSkillSelected->activeSelf());
    popup()->HidePopup();
    popup()->ShowPopup(dog());
    EXPECT_EQ(dog().popupSkillSelected, 3);
    EXPECT_TRUE(popup()->ImagePassiveSkillSelected->activeSelf());
    EXPECT_FLOAT_EQ(popup()->ImagePassiveSkillSelected->worldPosition().x,
                    popup()->SkillPassive_3->worldPosition().x);
}
