/*
 * Drives the slot popup, the item list, the material picker and the re-roll popup in the game
 * scene, and compares what they show with the record behind them. Each test boots with its own
 * worn items and inventory, opens a slot by a tap or through `ShowEquipment`, and presses buttons
 * by name. Materials and list rows refer to items by inventory index, so the order and size of the
 * inventory are checked after each change. The last parts cover input while popups are stacked,
 * and lists longer than the view.
 */
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "data/Tuning.h"
#include "ui/EquipmentFixture.h"

using Rarity = Equipment::enumEquipmentRarity;
using Prefix = Equipment::enumEquipmentPrefix;
using Suffix = Equipment::enumEquipmentSuffix;

namespace {

class EquipmentScreens : public EquipmentFixture {
  protected:
    PopupEquipmentInfo* info() const { return engine->popupEquipmentInfo.get(); }
    PopupEquipmentInventory* inventory() const { return engine->popupEquipmentInventory.get(); }
    PopupRerollEquipment* reroll() const { return engine->popupRerollEquipment.get(); }

    // Builds the two lines the slot popup prints, for example level 5 with 20 experience as
    // \"20/100\" after the Exp label. Fractions such as 12.5 go through the same formatter as the
    // game's numbers.
    std::string levelLine(int level, float exp) const {
        return words("Level") + " " + std::to_string(level) + "\n" + words("Exp") + ": " +
               NumberFormat::n0Float(exp) + "/100";
    }
    // Holds just the cells that are active now, so with a long inventory there can be fewer cells
    // than items.
    std::vector<PrefabInventoryRefine*> cells() const {
        return shownRows<PrefabInventoryRefine>(info()->ContentRefine.get());
    }
    std::vector<PrefabEquipmentInventory*> rows() const {
        return shownRows<PrefabEquipmentInventory>(inventory()->InventoryContent.get());
    }
};

} // namespace

// An empty slot shows only the change button with its attention sparkle; a worn item its name, level,
// stats and the set line counting the worn items of its set.
TEST_F(EquipmentScreens, TheSlotPopupShowsTheItemOrTheEmptySlot) {
    // Slot 0 is left empty and slots 1 and 2 hold two items of one set. Object names count from 1:
    // \"PrefabEquipment 1\" is element 0, the empty slot, and \"PrefabEquipment 2\" is the katana.
    bootEquipment([](PlayerDatabase& r) {
        r.achievementHighestStage = 200;
        r.arrayEquipment[1] = item("katana", Rarity::Rare, 3, Prefix::Deadly, Suffix::Luck);
        r.arrayEquipment[2] = item("Cutlass", Rarity::Common, 2);
    });
    ASSERT_TRUE(g->tap("PrefabEquipment 1"));
    ASSERT_TRUE(shown(info()));
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_TRUE(engine->BlackScreenPopup->activeSelf());
    EXPECT_EQ(info()->gameObject()->localPosition().y, 20.0f);
    EXPECT_TRUE(info()->ParticleChange->activeSelf());
    EXPECT_FALSE(info()->ButtonReroll->activeSelf());
    EXPECT_FALSE(info()->ButtonRefine->activeSelf());
    EXPECT_FALSE(info()->TextNama->gameObject()->activeSelf());
    EXPECT_TRUE(info()->ButtonChange->activeSelf());
    ASSERT_TRUE(g->tap("ButtonClose"));
    EXPECT_FALSE(shown(info()));
    EXPECT_FALSE(engine->TherePopup);

    ASSERT_TRUE(g->tap("PrefabEquipment 2"));
    const Equipment& katana = pdb->arrayEquipment[1];
    EXPECT_FALSE(info()->ParticleChange->activeSelf());
    EXPECT_TRUE(info()->ButtonReroll->activeSelf());
    EXPECT_EQ(textOf(info()->TextNama), katana.GetName());
    EXPECT_EQ(info()->TextNama->color, katana.getRarityColor());
    EXPECT_EQ(textOf(info()->TextLevel), levelLine(3, 0));
    // The [2] counts the katana and the Cutlass, the two worn items of the set, and the set's
    // bonus follows in the same line.
    EXPECT_EQ(textOf(info()->TextStatus), katana.getInfoString(false) + "\n\n<color=#51E9FF>[2] " +
                                              words("Sharp Weapon Set") + ":</color> <color=#FFFFFF>" +
                                              words("ATK") + " +25%</color>");

    // Set bonuses depend on the highest stage reached: at 200 the line was shown, at 124 it reads
    // as locked although both items are still worn. The record is changed directly, so the popup
    // has to be refreshed by hand.
    pdb->achievementHighestStage = 124;
    info()->RefreshEquipmentInfo(false);
    EXPECT_EQ(textOf(info()->TextStatus),
              katana.getInfoString(false) + "\n\n<color=#666666>" + words("Set Locked") + "</color> ");
    g->pressKey(platform::Key::Escape);
    EXPECT_FALSE(shown(info()));
}

// The preview works the level out again for each material picked, on the item's temporary values.
TEST_F(EquipmentScreens, RefinePreviewsFollowTheMaterialsPicked) {
    // The worn item is level 5 and a level takes 100 experience. A stone is worth 20, so five of
    // them make exactly one level with 0 left over. An item of the same level is worth a full 100,
    // one two levels lower 25, three lower 12.5 and four lower 5.
    const struct {
        const char* fed;
        std::function<void(PlayerDatabase&)> materials;
        int level;
        float exp;
    } cases[] = {
        {"one stone", [](PlayerDatabase& r) { addStones(r, 1); }, 5, 20},
        {"five stones", [](PlayerDatabase& r) { addStones(r, 5); }, 6, 0},
        {"a level-5 item",
         [](PlayerDatabase& r) { r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, 5)); }, 6,
         0},
        {"a level-3 item",
         [](PlayerDatabase& r) { r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, 3)); }, 5,
         25},
        {"a level-2 item",
         [](PlayerDatabase& r) { r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, 2)); }, 5,
         12.5f},
        {"a level-1 item",
         [](PlayerDatabase& r) { r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, 1)); }, 5,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fed);
        bootEquipment([&](PlayerDatabase& r) {
            r.arrayEquipment[0] = item("katana", Rarity::Common, 5);
            c.materials(r);
        });
        engine->ShowEquipment(0, 0);
        info()->ButtonClick("ButtonRefine");
        const auto picker = cells();
        // These inventories are small enough for each item to have its cell in view, so clicking
        // all the cells picks all the materials.
        ASSERT_EQ(picker.size(), pdb->arrayInventoryEquipment.size());
        // A click toggles a cell: this pass picks every material, and the same clicks further down
        // take them out again. The same cell pointers are used for both passes, so the picker must
        // not rebuild its cells in between.
        for (PrefabInventoryRefine* cell : picker)
            cell->ButtonClick("PrefabInventoryRefine");
        EXPECT_EQ(textOf(info()->TextLevel), levelLine(c.level, c.exp));
        EXPECT_EQ(info()->TextLevel->color, Misc::GetColor(8, 131, 26, 1)) << "preview colours";
        EXPECT_EQ(pdb->arrayEquipment[0].level, 5) << "nothing applied yet";

        // Taking every material out again gives the real values and the normal colours back.
        for (PrefabInventoryRefine* cell : picker)
            cell->ButtonClick("PrefabInventoryRefine");
        EXPECT_EQ(textOf(info()->TextLevel), levelLine(5, 0));
        EXPECT_EQ(info()->TextLevel->color, Misc::GetColor(64, 41, 10, 1));
    }
}

// The stone selector shows from 20 stones on; it picks stones only, from the top, each once.
TEST_F(EquipmentScreens, TheStoneSelectorPicksStonesAndARefineUsesUpOnlyThePicked) {
    // 19 and 20 stones are the two sides of the limit at which the selector appears.
    for (const int stones : {19, 20}) {
        bootEquipment([&](PlayerDatabase& r) {
            r.arrayEquipment[0] = item("katana", Rarity::Common, 1);
            addStones(r, stones);
        });
        engine->ShowEquipment(0, 0);
        info()->ButtonClick("ButtonRefine");
        EXPECT_EQ(info()->HolderSelectRefineStone->activeSelf(), stones >= 20) << stones;
    }

    // Ordinary items are added before and after the 30 stones, so a selector going by position
    // alone, or a removal that lets the indices slip, would take the Club or the Tonfa.
    bootEquipment([&](PlayerDatabase& r) {
        r.arrayEquipment[0] = item("katana", Rarity::Common, 1);
        r.arrayInventoryEquipment.push_back(item("Club", Rarity::Uncommon, 1));
        addStones(r, 30);
        r.arrayInventoryEquipment.push_back(item("Tonfa", Rarity::Rare, 2));
        r.canReorderInventoryEquipment = true;
    });
    engine->ShowEquipment(0, 0);
    info()->ButtonClick("ButtonRefine");
    info()->ButtonClick("ButtonSelect20");
    EXPECT_EQ(info()->arrayRefineMaterials.size(), 20u);
    info()->ButtonClick("ButtonSelect20");
    EXPECT_EQ(info()->arrayRefineMaterials.size(), 20u) << "the same twenty";
    info()->ButtonClick("ButtonSelectAll");
    EXPECT_EQ(info()->arrayRefineMaterials.size(), 30u);
    // Materials are kept as inventory indices, and `entry` turns an index back into its item. They
    // are valid only while the inventory keeps its order.
    for (int index : info()->arrayRefineMaterials)
        EXPECT_TRUE(info()->entry(index)->isRefineStone);
    // The picked cells in view show it.
    for (PrefabInventoryRefine* cell : cells())
        EXPECT_EQ(cell->getIsSelected(), info()->entry(cell->thisEquipment)->isRefineStone);

    ASSERT_TRUE(g->tap("ButtonStartRefine"));
    // Thirty entries leave in one go and the two items remain in their order, so taking one out
    // must not shift the indices of those still to be removed.
    ASSERT_EQ(pdb->arrayInventoryEquipment.size(), 2u);
    EXPECT_EQ(pdb->arrayInventoryEquipment[0].nama, "Club");
    EXPECT_EQ(pdb->arrayInventoryEquipment[1].nama, "Tonfa");
    // 30 stones x 20 = 600 experience, at 100 a level six levels: 1 + 6 = 7, with nothing left
    // over.
    EXPECT_EQ(pdb->arrayEquipment[0].level, 7) << "600 experience: six levels";
    EXPECT_TRUE(info()->HolderRefine->activeSelf()) << "the picker stays open";
    EXPECT_EQ(cells().size(), 2u);
    EXPECT_FALSE(info()->HolderSelectRefineStone->activeSelf());
    // The selection was emptied by the refine; old indices kept here would point past the two
    // items left.
    info()->ButtonClick("ButtonSelectAll");
    EXPECT_TRUE(info()->arrayRefineMaterials.empty()) << "no stone left to pick";
    info()->ButtonClick("ButtonStartRefine");
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), 2u) << "a refine without materials does nothing";

    ASSERT_TRUE(g->tap("ButtonCancelRefine"));
    EXPECT_FALSE(info()->HolderRefine->activeSelf());
    EXPECT_TRUE(info()->ButtonRefine->activeSelf());
    EXPECT_EQ(textOf(info()->TextLevel), levelLine(7, 0));
}

// The inventory folds every stone into one row at the top; equipping swaps the worn item out to the end
// of the inventory, and equipping and refining change the attack and the HUD's attack line.
TEST_F(EquipmentScreens, EquippingAndRefiningChangeTheAttackShown) {
    // Five entries, with the stones on both sides of the items: folding has to gather all three
    // stones into one row, not just neighbouring ones.
    bootEquipment([&](PlayerDatabase& r) {
        addStones(r, 2);
        r.arrayInventoryEquipment.push_back(item("katana", Rarity::Uncommon, 3));
        r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, 3));
        addStones(r, 1);
        r.canReorderInventoryEquipment = true;
        r.ArrayMedal[0].level = 200; // enough attack for the bonus to show in the printed number
    });
    const std::string attackBefore = textOf(engine->TextStage);
    ASSERT_TRUE(g->tap("PrefabEquipment 1"));
    ASSERT_TRUE(g->tap("ButtonChange"));
    ASSERT_TRUE(shown(inventory()));
    EXPECT_FALSE(info()->ParticleChange->activeSelf());
    auto list = rows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(textOf(list[0]->TextNama), stone().GetName() + " x3");
    // The stone row stands for several entries and cannot be worn, so it has no equip button.
    EXPECT_FALSE(list[0]->ButtonEquip->activeSelf());
    EXPECT_EQ(textOf(list[0]->TextLevel), words("Refine Stone Desc"));
    EXPECT_EQ(textOf(list[1]->TextNama), item("katana", Rarity::Uncommon, 3).GetName());
    EXPECT_EQ(textOf(list[1]->TextLevel), words("Level") + " 3\n" + words("ATK") + " +45%");
    EXPECT_TRUE(list[1]->ButtonEquip->activeSelf());
    EXPECT_EQ(textOf(list[1]->TextChange), words("EQUIP"));
    EXPECT_EQ(textOf(list[2]->TextNama), item("Club", Rarity::Common, 3).GetName());

    // Into the empty slot: nothing goes back to the inventory.
    list[1]->ButtonClick("ButtonEquip");
    EXPECT_FALSE(shown(inventory()));
    ASSERT_TRUE(shown(info()));
    EXPECT_EQ(pdb->arrayEquipment[0].nama, "katana");
    // One of the five entries moved into the slot and nothing came back, as the slot was empty.
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), 4u);
    // The Uncommon katana gives 15 per level: 3 x 15 = 45 here, and 4 x 15 = 60 after the refine.
    EXPECT_FLOAT_EQ(pdb->getAttackEquipment(), 45.0f);
    const std::string attackWorn = textOf(engine->TextStage);
    // The line has to differ from the old one first: the comparison with the record's damage below
    // would also hold if the item had no effect at all.
    EXPECT_NE(attackWorn, attackBefore);
    EXPECT_EQ(attackWorn, words("ATK") + " : " + pdb->getPlayerDamage().print());
    EXPECT_EQ(textOf(info()->TextNama), pdb->arrayEquipment[0].GetName());

    // Refined with the club of the same level: one level up, and the club alone leaves the inventory.
    info()->ButtonClick("ButtonRefine");
    // The cells also include the stones, so the club is found by its flag and not by its place.
    for (PrefabInventoryRefine* cell : cells())
        if (!info()->entry(cell->thisEquipment)->isRefineStone) cell->ButtonClick("PrefabInventoryRefine");
    info()->ButtonClick("ButtonStartRefine");
    ASSERT_EQ(pdb->arrayInventoryEquipment.size(), 3u);
    for (const Equipment& left : pdb->arrayInventoryEquipment)
        EXPECT_TRUE(left.isRefineStone);
    // The club has the katana's level, so it is worth 100 experience: 3 becomes 4 with 0 left.
    EXPECT_EQ(pdb->arrayEquipment[0].level, 4);
    EXPECT_EQ(textOf(info()->TextLevel), levelLine(4, 0));
    EXPECT_FLOAT_EQ(pdb->getAttackEquipment(), 60.0f);
    EXPECT_NE(textOf(engine->TextStage), attackWorn);
    EXPECT_EQ(textOf(engine->TextStage), words("ATK") + " : " + pdb->getPlayerDamage().print());
    info()->ButtonClick("ButtonCancelRefine");

    // Over a worn item: that item goes to the end of the inventory.
    pdb->arrayInventoryEquipment.push_back(item("Tonfa", Rarity::Rare, 4));
    // The Tonfa was added straight to the record; pressing the button opens the list anew, and
    // that brings it in as the second row below the folded stones.
    info()->ButtonClick("ButtonChange");
    list = rows();
    ASSERT_EQ(list.size(), 2u);
    list[1]->ButtonClick("ButtonEquip");
    EXPECT_EQ(pdb->arrayEquipment[0].nama, "Tonfa");
    // The Tonfa leaves and the katana comes in, so the count stays at 4. The katana keeps its
    // refined level.
    ASSERT_EQ(pdb->arrayInventoryEquipment.size(), 4u);
    EXPECT_EQ(pdb->arrayInventoryEquipment.back().nama, "katana");
    EXPECT_EQ(pdb->arrayInventoryEquipment.back().level, 4);
    // The Rare Tonfa gives 20 per level: 4 x 20 = 80.
    EXPECT_FLOAT_EQ(pdb->getAttackEquipment(), 80.0f);
    EXPECT_EQ(textOf(engine->TextStage), words("ATK") + " : " + pdb->getPlayerDamage().print());
}

TEST_F(EquipmentScreens, AnEmptyInventorySaysSo) {
    bootEquipment();
    engine->ShowEquipment(0, 0);
    info()->ButtonClick("ButtonChange");
    ASSERT_TRUE(shown(inventory()));
    EXPECT_TRUE(inventory()->TextEmpty->gameObject()->activeSelf());
    EXPECT_EQ(textOf(inventory()->TextEmpty), words("EquipmentEmpty"));
    // The whole list is switched off, so the message stands alone.
    EXPECT_FALSE(inventory()->InventoryContent->activeSelf());
    g->pressKey(platform::Key::Escape);
    EXPECT_FALSE(shown(inventory()));
    // Opening the item list turns the sparkle off; closing it without equipping has to turn it on
    // again.
    EXPECT_TRUE(info()->ParticleChange->activeSelf()) << "the slot is still empty";
}

// A re-roll costs 20 diamonds, waits a second before the next, never removes an affix; a common item
// takes the diamonds and changes nothing; too few diamonds change nothing.
TEST_F(EquipmentScreens, ReRollsCostTwentyDiamondsAndKeepTheRarity) {
    // 19 and 20 diamonds lie on either side of the price. The Common case pays its last 20 and
    // gets nothing for them.
    const struct {
        Rarity rarity;
        int diamonds;
        bool rolls;
    } cases[] = {
        {Rarity::Common, 20, true}, {Rarity::Uncommon, 19, false},  {Rarity::Uncommon, 20, true},
        {Rarity::Rare, 45, true},   {Rarity::Legendary, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rarity) + " with " + std::to_string(c.diamonds));
        bootEquipment([&](PlayerDatabase& r) {
            r.playerDiamond = c.diamonds;
            r.arrayEquipment[0] = item("katana", c.rarity, 4);
            // Affixes match the rarity: a suffix from Uncommon up, a prefix as well from Rare up.
            // That gives the roll something it could wrongly remove.
            if (c.rarity >= Rarity::Uncommon) r.arrayEquipment[0].equipSuffix = Suffix::Greed;
            if (c.rarity >= Rarity::Rare) r.arrayEquipment[0].equipPrefix = Prefix::Burning;
        });
        engine->ShowEquipment(0, 0);
        ASSERT_TRUE(g->tap("ButtonReroll"));
        ASSERT_TRUE(shown(reroll()));
        EXPECT_EQ(textOf(reroll()->TextDiamond), std::to_string(c.diamonds));
        // A copy, taken because `after` below is a reference to the same slot and shows the item
        // once it has been rolled.
        const Equipment before = pdb->arrayEquipment[0];
        // The path is needed because the slot popup underneath has a button of the same name.
        ASSERT_TRUE(g->tap("PopupRerollEquipment/ButtonReroll"));
        const Equipment& after = pdb->arrayEquipment[0];
        if (!c.rolls) {
            EXPECT_EQ(pdb->playerDiamond, c.diamonds);
            EXPECT_TRUE(reroll()->TextNotEnough->gameObject()->activeSelf());
            EXPECT_EQ(textOf(reroll()->TextNotEnough), words("Not enough diamonds"));
            EXPECT_EQ(after.equipSuffix, before.equipSuffix);
            continue;
        }
        EXPECT_EQ(pdb->playerDiamond, c.diamonds - 20);
        EXPECT_EQ(textOf(reroll()->TextDiamond), std::to_string(c.diamonds - 20));
        EXPECT_EQ(after.equipRarity, c.rarity);
        EXPECT_EQ(after.level, 4);
        if (c.rarity == Rarity::Common) {
            EXPECT_EQ(after.equipPrefix, Prefix::None);
            EXPECT_EQ(after.equipSuffix, Suffix::None);
        } else {
            EXPECT_NE(after.equipSuffix, Suffix::None);
            // Checks both directions: Rare and Legendary keep a prefix, and an Uncommon item must
            // not gain one.
            EXPECT_EQ(after.equipPrefix != Prefix::None, c.rarity >= Rarity::Rare);
        }
        EXPECT_EQ(textOf(info()->TextStatus).rfind(after.getInfoString(false), 0), 0u)
            << "the slot popup follows";
        // A second press within the second is ignored; after it, a roll goes through.
        const int left = pdb->playerDiamond;
        // This press tells most in the last two cases, where 25 and 80 diamonds remain and only
        // the wait can refuse the roll; with 0 left the price would refuse it too.
        g->tap("PopupRerollEquipment/ButtonReroll");
        EXPECT_EQ(pdb->playerDiamond, left);
        g->runSeconds(1.05);
        EXPECT_TRUE(reroll()->getCanClick());
    }
    // Closing the re-roll popup over the slot popup clears the one flag while the slot popup stays.
    g->tap("PopupRerollEquipment/ButtonClose");
    // Continues with the popups the last case left open.
    EXPECT_FALSE(shown(reroll()));
    EXPECT_TRUE(shown(info()));
    EXPECT_FALSE(engine->TherePopup);
}

// The one flag is cleared by whichever modal popup closes first, yet while any popup of the stack is still
// open a finger on the dimmed tab bar presses nothing behind it; once all are closed the tab takes it.
TEST_F(EquipmentScreens, NoTapReachesTheTabsWhileAPopupOfTheStackIsStillOpen) {
    // The functions look the popups up when they are called, not when the table is built, so they
    // work on the scene of the current boot.
    const struct {
        const char* name;
        const char* opensOver; // the button of the slot popup that opens the second popup
        std::function<void()> closeOne;
        std::function<bool()> stillOpen;
    } cases[] = {
        {"the re-roll popup closed with its X", "ButtonReroll",
         [this] { ASSERT_TRUE(g->tap("PopupRerollEquipment/ButtonClose")); },
         [this] { return shown(info()); }},
        {"the slot popup closed under the re-roll popup", "ButtonReroll", [this] { info()->HidePopup(); },
         [this] { return shown(reroll()); }},
        {"the item list opened over the slot popup and closed", "ButtonChange",
         [this] { ASSERT_TRUE(g->tap("PopupEquipmentInventory/ButtonClose")); },
         [this] { return shown(info()); }},
        {"the slot popup closed under the item list", "ButtonChange", [this] { info()->HidePopup(); },
         [this] { return shown(inventory()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bootEquipment([](PlayerDatabase& r) {
            r.playerDiamond = 100;
            r.arrayEquipment[0] = item("katana", Rarity::Rare, 4);
            r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, 1));
        });
        ASSERT_TRUE(g->tap("PrefabEquipment 1"));
        ASSERT_TRUE(g->tap(c.opensOver));
        // `tap` returns true even when something in front takes the touch, so the tab that is
        // active afterwards is what shows whether the button was reached.
        ASSERT_TRUE(g->tap("ButtonTabShop"));
        EXPECT_EQ(pdb->activeTab, "ButtonTabEquipment") << "both popups open";
        c.closeOne();
        ASSERT_TRUE(c.stillOpen());
        // The first tap was blocked as well, so the log is emptied to make sure the line found
        // below comes from the second one.
        g->clearLog();
        ASSERT_TRUE(g->tap("ButtonTabShop"));
        EXPECT_EQ(pdb->activeTab, "ButtonTabEquipment") << "a popup is still open over the tabs";
        EXPECT_TRUE(g->logContains("tap ButtonTabShop was taken by"));
        // Escape closes the one popup left, whichever it is, although closing the other has
        // already cleared the flag.
        g->pressKey(platform::Key::Escape);
        ASSERT_FALSE(c.stillOpen());
        ASSERT_TRUE(g->tap("ButtonTabShop"));
        EXPECT_EQ(pdb->activeTab, "ButtonTabShop") << "with every popup closed the tab takes the tap";
    }
}

// A long inventory makes only the rows in view; scrolling binds the rows that come into view to the
// items further down, and equipping from a scrolled list takes the item shown.
TEST_F(EquipmentScreens, ALongInventoryReusesTheRowsInViewAsItScrolls) {
    // Level is index + 1, so the level a row prints tells which item it is bound to.
    bootEquipment([&](PlayerDatabase& r) {
        for (int i = 0; i < 300; ++i)
            r.arrayInventoryEquipment.push_back(item("Club", Rarity::Common, i + 1));
    });
    engine->ShowEquipment(0, 0);
    info()->ButtonClick("ButtonChange");
    ListRowsWindow* window = inventory()->Rows.get();
    platform::SceneObject* content = inventory()->InventoryContent.get();
    const int made = content->childCount();
    // 300 items need at most 8 row objects; the rest exist only as entries in the record.
    EXPECT_LE(made, 8);
    EXPECT_EQ(rows().front()->getThisEquipment(), 0);

    const platform::Vec3 top = content->localPosition();
    content->setLocalPosition({top.x, top.y + window->padding + 100 * window->cellPitch.y, top.z});
    g->step();
    EXPECT_EQ(window->getFirstLine(), 100);
    EXPECT_EQ(content->childCount(), made) << "no row is made while scrolling";
    const auto list = rows();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->getThisEquipment(), 100);
    EXPECT_EQ(textOf(list.front()->TextLevel).rfind(words("Level") + " 101\n", 0), 0u);
    list.front()->ButtonClick("ButtonEquip");
    // Row 0 now stands for index 100, the item of level 101. Using the row's place on screen as
    // the index would equip level 1 instead.
    EXPECT_EQ(pdb->arrayEquipment[0].level, 101);
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), 299u);

    // Opened again, the list starts from the top.
    info()->ButtonClick("ButtonChange");
    // The first line goes back to 0 on opening; a kept offset would show the list from its middle.
    EXPECT_EQ(window->getFirstLine(), 0);
    EXPECT_EQ(rows().front()->getThisEquipment(), 0);
}

// A material picker over an empty inventory says why it shows no cells.
TEST_F(EquipmentScreens, AnEmptyMaterialPickerSaysWhy) {
    // No stones and one stone are the two sides of the rule: the message shows exactly when there
    // are no cells, never together with them.
    for (const int stones : {0, 1}) {
        SCOPED_TRACE(stones);
        bootEquipment([&](PlayerDatabase& r) {
            r.arrayEquipment[0] = item("katana", Rarity::Common, 5);
            addStones(r, stones);
        });
        engine->ShowEquipment(0, 0);
        info()->ButtonClick("ButtonRefine");
        g->step(1);
        platform::Text* line = info()->TextNoMaterial.get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->gameObject()->activeInHierarchy(), stones == 0);
        EXPECT_EQ(cells().empty(), stones == 0);
        if (stones == 0) {
            EXPECT_EQ(line->text, words("RefineNoMaterial"));
        }
    }
}
