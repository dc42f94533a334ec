/*
 * Builds the row list for choosing another item. ShowPopup reorders the inventory and writes one
 * pair of entry index and stone count per row into `lines`; the window's fill callback then turns
 * a row index into a pair for the row prefab. `lines` holds inventory positions, so it describes
 * the order at the time of showing. HidePopup hands back to PopupEquipmentInfo, which restores its
 * empty-slot effect.
 */
#include "ui/PopupEquipmentInventory.h"

#include "battle/Engine.h"
#include "data/Equipment.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/ListRowsWindow.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabEquipmentInventory.h"

namespace {

constexpr unsigned kSteps = PopupSteps::ScaleIn | PopupSteps::Banner;

} // namespace

void PopupEquipmentInventory::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupEquipmentInventory::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupEquipmentInventory::ShowPopup() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    shown = true;
    PopupSteps::Show(gameObject(), e, kSteps & ~PopupSteps::Banner);
    if (platform::Text* t = TextTitle.get()) t->text = LanguageManager::GetStringUI("CHANGE EQUIPMENT");
    if (platform::Text* t = TextEmpty.get()) t->text = LanguageManager::GetStringUI("EquipmentEmpty");

    PlayerDatabase& pdb = *e->pdb;
    const bool empty = pdb.arrayInventoryEquipment.empty();
    if (platform::Text* t = TextEmpty.get()) t->gameObject()->setActive(empty);
    if (platform::SceneObject* content = InventoryContent.get()) content->setActive(!empty);
    lines.clear();
    if (!empty) {
        // Must precede building `lines`, whose indices would otherwise point at entries that have
        // moved.
        pdb.ReorderEquipment();
        int stones = 0;
        for (const Equipment& item : pdb.arrayInventoryEquipment)
            if (item.isRefineStone) ++stones;
        bool stoneRow = false;
        for (size_t i = 0; i < pdb.arrayInventoryEquipment.size(); ++i) {
            // Items get a count of 0, and the first stone stands in for all stones. An inventory
            // of stone, stone, stone, sword, axe gives the rows (0, 3), (3, 0), (4, 0).
            if (!pdb.arrayInventoryEquipment[i].isRefineStone)
                lines.emplace_back(static_cast<int>(i), 0);
            else if (!stoneRow) {
                stoneRow = true;
                lines.emplace_back(static_cast<int>(i), stones);
            }
        }
        if (ListRowsWindow* rows = Rows.get()) {
            rows->ScrollToTop();
            rows->Fill(static_cast<int>(lines.size()), [this, e](platform::SceneObject* row, int index) {
                auto* prefab = row ? row->getComponent<PrefabEquipmentInventory>() : nullptr;
                if (!prefab) return;
                // -1 marks a row without an entry, for an index outside `lines`.
                if (index < 0 || index >= static_cast<int>(lines.size()))
                    prefab->ctr(e, -1);
                else
                    prefab->ctr(e, lines[static_cast<size_t>(index)].first,
                                lines[static_cast<size_t>(index)].second);
            });
        }
    }
    // Runs for an empty inventory as well, where the notice text takes the list's place.
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupEquipmentInventory::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
    if (Engine* e = engine.get())
        if (PopupEquipmentInfo* info = e->popupEquipmentInfo.get()) info->ShowParticleChange();
}

void PopupEquipmentInventory::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") HidePopup();
}
