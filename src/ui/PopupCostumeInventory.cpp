/*
 * Fills a scrolling list with one row per owned costume and shows the totals above it. ShowPopup
 * needs both an engine and a record; without either it returns before anything opens. The rows are
 * bound through ListRows::Fill, which gets a callback that reverses the order. Opening is split in
 * two, with the banner step last, and HidePopup undoes both halves in one call.
 */
#include "ui/PopupCostumeInventory.h"

#include "battle/Engine.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/ListRows.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabCostumeInventory.h"

namespace {

constexpr unsigned kSteps = PopupSteps::ScaleIn | PopupSteps::Banner;

} // namespace

void PopupCostumeInventory::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupCostumeInventory::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

void PopupCostumeInventory::ShowPopup() {
    Engine* e = engine.get();
    if (!e || !e->pdb) return;
    shown = true;
    PopupSteps::Show(gameObject(), e, kSteps & ~PopupSteps::Banner);
    PlayerDatabase& pdb = *e->pdb;
    pdb.getPlayerCostume(); // a record without a worn costume gets its first one
    if (platform::Text* t = TextTitle.get()) t->text = LanguageManager::GetStringUI("CHANGE COSTUME");
    const int n = static_cast<int>(pdb.ArrayCostume.size());
    if (platform::Text* t = TextCostumeOwned.get())
        t->text = LanguageManager::GetStringUI("Costumes Owned") + " : " + std::to_string(n);
    // The first costume adds nothing and each further one adds 10 points: 1 owned shows +0%, 4
    // owned show +30%.
    if (platform::Text* t = TextCostumeATK.get())
        t->text = LanguageManager::GetStringUI("ATK Bonus") + " +" + std::to_string(10 * n - 10) + "%";
    ListRows::Fill(InventoryContent.get(), n, "Prefabs/PrefabCostumeInventory",
                   [e, n](platform::SceneObject* row, int index) {
                       // Turns the row number into an index counted from the end of the list: with
                       // 5 costumes, row 0 shows index 4 and row 4 shows index 0. A negative row
                       // number is passed on as -1.
                       if (auto* prefab = row->getComponent<PrefabCostumeInventory>())
                           prefab->ctr(e, index < 0 ? -1 : n - 1 - index);
                   });
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

void PopupCostumeInventory::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps);
}

void PopupCostumeInventory::ButtonClick(const std::string& what) {
    if (what == "ButtonClose") HidePopup();
}
