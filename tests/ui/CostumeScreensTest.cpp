/*
 * Opens the costume list in the real game scene and checks it against the costumes in the record.
 * Each test writes its costumes into the record before the scene boots, then reads the rows, the
 * bonus line and the heroine's sprite back from the scene. Rows run opposite to the record: the
 * last costume added is at the top. The second test also restarts the game, so the chosen costume
 * has to come back from the save.
 */
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "ui/EquipmentFixture.h"

namespace {

using Kind = Costume::enumCostumeName;

class CostumeScreens : public EquipmentFixture {
  protected:
    PopupCostumeInventory* popup() const { return engine->popupInventoryCostume.get(); }
    // Returns rows in child order, which the tests take as the order on screen; inactive children
    // are left out, so the size is the number of rows shown.
    std::vector<PrefabCostumeInventory*> rows() const {
        std::vector<PrefabCostumeInventory*> list;
        platform::SceneObject* content = popup()->InventoryContent.get();
        for (int i = 0; i < content->childCount(); ++i)
            if (content->getChild(i)->activeSelf())
                list.push_back(content->getChild(i)->getComponent<PrefabCostumeInventory>());
        return list;
    }
    // The order of `kinds` matters: the first is worn and the last counts as the newest. At least
    // one is needed, since `front()` of an empty vector is undefined.
    void own(PlayerDatabase& r, std::initializer_list<Kind> kinds) {
        r.ArrayCostume.clear();
        for (Kind k : kinds) {
            Costume c;
            c.ctr(k);
            r.ArrayCostume.push_back(c);
        }
        r.playerCostume = r.ArrayCostume.front();
    }
    std::string heroSprite() const {
        auto* renderer = engine->Hero->getComponent<platform::SpriteRenderer>();
        return renderer && renderer->sprite ? renderer->sprite->name : "<none>";
    }
};

} // namespace

// The owned count and the bonus of 10 % per costume beyond the first; the newest costume first and the
// worn one marked.
TEST_F(CostumeScreens, TheListShowsTheNewestFirstWithTheBonus) {
    // The bonus is 10 x (owned - 1): one costume gives 0, three give 20 and five give 40.
    const struct {
        std::initializer_list<Kind> owned;
        int bonus;
    } cases[] = {
        {{Kind::PinkVessa}, 0},
        {{Kind::PinkVessa, Kind::BlueJacket, Kind::LittleWitch}, 20},
        {{Kind::PinkVessa, Kind::Beater, Kind::RedCell, Kind::SmallNinja, Kind::SnowWinter}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        bootEquipment([&](PlayerDatabase& r) { own(r, c.owned); });
        ASSERT_TRUE(g->tap("CostumeSlot"));
        ASSERT_TRUE(shown(popup()));
        EXPECT_FALSE(engine->TherePopup);
        const int n = static_cast<int>(c.owned.size());
        EXPECT_EQ(textOf(popup()->TextCostumeOwned), words("Costumes Owned") + " : " + std::to_string(n));
        EXPECT_EQ(textOf(popup()->TextCostumeATK), words("ATK Bonus") + " +" + std::to_string(c.bonus) + "%");
        const auto list = rows();
        ASSERT_EQ(static_cast<int>(list.size()), n);
        for (int i = 0; i < n; ++i) {
            // Row i shows element n - 1 - i: of three costumes, row 0 shows element 2. The worn
            // costume is element 0 and so always in the last row.
            const Costume& costume = pdb->ArrayCostume[static_cast<size_t>(n - 1 - i)];
            EXPECT_EQ(textOf(list[i]->TextNama), words(costume.nama)) << i;
            EXPECT_EQ(textOf(list[i]->TextDesc), words(costume.desc)) << i;
            const bool worn = i == n - 1;
            EXPECT_EQ(list[i]->TextActive->gameObject()->activeSelf(), worn) << i;
            EXPECT_EQ(list[i]->ButtonChange->activeSelf(), !worn) << i;
        }
        EXPECT_EQ(textOf(list.back()->TextActive), words("ACTIVE"));
    }
}

// A change closes the list and dresses the heroine in the same frame; the choice survives a restart.
TEST_F(CostumeScreens, ACostumeWornShowsAtOnceAndSurvivesARestart) {
    bootEquipment([&](PlayerDatabase& r) { own(r, {Kind::PinkVessa, Kind::BlueJacket, Kind::LittleWitch}); });
    ASSERT_TRUE(g->tap("CostumeSlot"));
    // Every animation state: the new picture shows without waiting for the next frame change.
    engine->Hero->ChangeAnimation(HeroPrefab::Running);
    g->step(2);
    // With three costumes row 1 is element 3 - 1 - 1 = 1. No step is run between this click and
    // the sprite check, so the picture has to change within the click itself.
    rows()[1]->ButtonClick("ButtonChange"); // the Blue Jacket
    EXPECT_FALSE(shown(popup()));
    EXPECT_EQ(pdb->playerCostume.nama, "Blue Jacket");
    EXPECT_EQ(heroSprite().rfind("hero/jacket_run_", 0), 0u) << heroSprite();
    EXPECT_EQ(engine->ImageCostume->getComponent<platform::Image>()->sprite->name,
              "costume/costume_bluejacket");

    g->restart();
    // The engine and the record are fetched again because the pointers held so far belong to the
    // scene before the restart.
    engine = g->find("Engine")->getComponent<Engine>();
    pdb = engine->pdb;
    g->runSeconds(1.7);
    EXPECT_EQ(pdb->playerCostume.nama, "Blue Jacket");
    engine->popupInventoryCostume->ShowPopup();
    const auto list = rows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1]->TextActive->gameObject()->activeSelf());
    EXPECT_FALSE(list[0]->TextActive->gameObject()->activeSelf());
    // Only the costume part of the name is compared, as the restarted heroine need not be running.
    EXPECT_EQ(heroSprite().rfind("hero/jacket_", 0), 0u) << heroSprite();
}
