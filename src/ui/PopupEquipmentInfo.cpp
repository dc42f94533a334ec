/*
 * Displays one worn item and runs the refine picker that feeds inventory entries into it.
 * ShowPopup stores the item pointer that the other methods work on. ShowRefineMenu reorders the
 * inventory and empties the selection, addMaterials and removeMaterials change the selection and
 * the item's preview together, and startRefine or cancelRefine ends it. The selection is held as
 * inventory indices, so it is valid just as long as the inventory keeps its order and size;
 * whatever changes either must rebuild `picked`.
 */
#include "ui/PopupEquipmentInfo.h"

#include <algorithm>

#include "core/Refs.h"
#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/Equipment.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/ListRowsWindow.h"
#include "ui/PopupEquipmentInventory.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupRerollEquipment.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabInventoryRefine.h"

namespace {

constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner;

std::string ui(const char* key) {
    return LanguageManager::GetStringUI(key);
}

// The weapon-set line of the status: the count of worn items of this item's set and that count's
// entry of the set's bonus table.
std::string setLine(const Equipment& item, PlayerDatabase& pdb) {
    const Equipment::enumWeaponSet set = item.getWeaponSet(pdb);
    if (set == Equipment::setLocked)
        return "\n\n<color=" + Tuning::colorEquipmentSetLocked + ">" + ui("Set Locked") + "</color> ";
    // `open` carries the colour tag and the opening bracket that the return statement closes;
    // `name` and `bonus` are keys for ui(), and `table` needs five entries, for one to five worn
    // items.
    struct Row {
        Equipment::enumWeaponSet set;
        const char* open;
        const char* name;
        const char* bonus;
        const int* table;
    };
    static const Row kRows[] = {
        {Equipment::setSharpWeapon, "\n\n<color=#51E9FF>[", "Sharp Weapon Set", "ATK",
         Tuning::sharpWeaponSetBonus},
        {Equipment::setBluntWeapon, "\n\n<color=#FFCE00>[", "Blunt Weapon Set", "Monster Gold",
         Tuning::bluntWeaponSetBonus},
        {Equipment::setPocketWeapon, "\n\n<color=#17FF22>[", "Pocket Weapon Set", "Attack Speed",
         Tuning::pocketWeaponSetBonus},
    };
    for (const Row& row : kRows) {
        if (row.set != set) continue;
        int n = 0;
        for (const Equipment& worn : pdb.arrayEquipment)
            if (worn.getWeaponSet(pdb) == set) ++n;
        // The clamp keeps the index n - 1 within 0 to 4. Three worn items read table[2]; none, as
        // when the item is not among the worn ones, reads table[0], and seven read table[4].
        n = std::clamp(n, 1, 5);
        return row.open + std::to_string(n) + "] " + ui(row.name) + ":</color> " + "<color=#FFFFFF>" +
               ui(row.bonus) + " +" + std::to_string(row.table[n - 1]) + "%</color>";
    }
    return "";
}

} // namespace

void PopupEquipmentInfo::onStart() {
    // ShowPopup may run before onStart; `shown` then stops the popup from being switched off
    // again.
    if (!shown) gameObject()->setActive(false);
}

void PopupEquipmentInfo::onUpdate() {
    if (PopupSteps::EscapePressed()) HidePopup();
}

// Callers use the null result both as a range check and as a loop end, so negative and
// past-the-end indices have to be accepted. The pointer goes into the vector and must not be kept
// across a reorder or reassignment of the inventory.
Equipment* PopupEquipmentInfo::entry(int index) const {
    Engine* e = engine.get();
    if (!e || !e->pdb || index < 0) return nullptr;
    auto& inventory = e->pdb->arrayInventoryEquipment;
    return index < static_cast<int>(inventory.size()) ? &inventory[static_cast<size_t>(index)] : nullptr;
}

// `picked` is empty until the picker has been opened and after a cancel, so indices outside it
// count as not picked.
bool PopupEquipmentInfo::isPicked(int index) const {
    return index >= 0 && index < static_cast<int>(picked.size()) && picked[static_cast<size_t>(index)];
}

void PopupEquipmentInfo::ShowPopup(Equipment* what) {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), kSteps, BlackScreenPopup.get(), {0, 20, 0});
    thisEquipment = what;
    if (platform::SceneObject* holder = HolderEquipment.get()) {
        // A tween left from the picker's 0.2 s slide would go on moving the holder after the
        // reset, so it is cleared first.
        ExtensionMethod::ClearAllTween(holder);
        holder->setLocalPosition({0, 0, 0});
    }
    // Has to come before the per-slot switches below: it turns the refine and re-roll buttons on,
    // and an empty slot then turns them off again. ButtonChange stays on, so an empty slot can
    // still be filled.
    showPicker(false);
    const bool empty = !what || what->nama.empty();
    refs::setActive(ButtonReroll, !empty);
    refs::setText(TextTitle, ui("EQUIPMENT"));
    refs::setText(TextRefine, ui("REFINE"));
    refs::setText(TextChange, ui("CHANGE"));
    refs::setText(TextReroll, ui("RE-ROLL"));
    refs::setActive(refs::objectOf(TextNama), !empty);
    refs::setActive(refs::objectOf(ImageItem), !empty);
    refs::setActive(refs::objectOf(TextLevel), !empty);
    refs::setActive(ButtonRefine, !empty);
    refs::setActive(ParticleChange, empty);
    refs::setActive(refs::objectOf(TextStatus), !empty);
    if (empty) return;
    setColours(false);
    RefreshEquipmentInfo(false);
}

void PopupEquipmentInfo::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

void PopupEquipmentInfo::showPicker(bool open) {
    refs::setActive(HolderRefine, open);
    refs::setActive(ButtonRefine, !open);
    refs::setActive(ButtonChange, !open);
    refs::setActive(ButtonReroll, !open);
    refs::setActive(BgRefine, open);
    refs::setActive(BgNormal, !open);
}

// Green goes with values that include picked materials, the normal colours with the item's stored
// ones.
void PopupEquipmentInfo::setColours(bool preview) {
    if (platform::Text* t = TextLevel.get())
        t->color = preview ? Misc::GetColor(8, 131, 26, 1) : Misc::GetColor(64, 41, 10, 1);
    if (platform::Text* t = TextStatus.get())
        t->color = preview ? Misc::GetColor(51, 255, 77, 1) : platform::Color::white();
}

// The flag is handed on to the item for level, experience and stats, which is how the picker
// previews the result before anything is spent. An empty slot returns early and leaves the texts
// as they are.
void PopupEquipmentInfo::RefreshEquipmentInfo(bool useRefineExp) {
    Engine* e = engine.get();
    Equipment* item = thisEquipment;
    if (!e || !e->pdb || !item || item->nama.empty()) return;
    const platform::Color colour = item->getRarityColor();
    if (platform::Text* t = TextNama.get()) {
        t->text = item->GetName();
        t->color = colour;
    }
    if (platform::Image* bg = BgItem.get()) bg->color = colour;
    if (platform::Image* image = ImageItem.get()) image->sprite = AssetManager::GetSprite(item->SpriteName);
    refs::setText(TextLevel, ui("Level") + " " + std::to_string(item->getLevel(useRefineExp)) + "\n" +
                                 ui("Exp") + ": " + NumberFormat::n0Float(item->getExp(useRefineExp)) + "/" +
                                 NumberFormat::floatText(item->maxExp));
    refs::setActive(refs::objectOf(TextStatus), true);
    refs::setText(TextStatus, item->getInfoString(useRefineExp, e->pdb->skillEnhancedWeaponsNumber) +
                                  setLine(*item, *e->pdb));
}

void PopupEquipmentInfo::ShowRefineMenu() {
    Engine* e = engine.get();
    if (!e || !e->pdb || !thisEquipment) return;
    PlayerDatabase& pdb = *e->pdb;
    if (platform::SceneObject* holder = HolderEquipment.get())
        ExtensionMethod::MoveTo(holder, {0, 120}, 0.2f);
    showPicker(true);
    refs::setText(TextTitleRefine, ui("REFINE MATERIALS"));
    refs::setText(TextStartRefine, ui("REFINE"));
    refs::setText(TextCancel, ui("CANCEL"));

    arrayRefineMaterials.clear();
    // The item keeps its own tally of fed materials, which must be emptied along with the index
    // list, or the preview would count entries no longer picked.
    thisEquipment->clearRefineMaterial();
    // Reordering moves entries, so the old selection is dropped before it and `picked` is sized
    // after it. SelectRefineStones also counts on this order to find the stones at the front.
    if (pdb.arrayInventoryEquipment.size() > 1) pdb.ReorderEquipment();
    picked.assign(pdb.arrayInventoryEquipment.size(), 0);

    const int count = static_cast<int>(pdb.arrayInventoryEquipment.size());
    refs::setActive(refs::objectOf(TextNoMaterial), count == 0);
    if (ListRowsWindow* cells = RefineCells.get()) {
        cells->ScrollToTop();
        cells->Fill(count, [this](platform::SceneObject* cell, int index) { bindCell(cell, index); });
    }
    int stones = 0;
    for (const Equipment& item : pdb.arrayInventoryEquipment)
        if (item.isRefineStone) ++stones;
    // The bulk buttons appear from 20 stones, the smallest batch ButtonClick asks for.
    refs::setActive(HolderSelectRefineStone, stones >= 20);
}

void PopupEquipmentInfo::bindCell(platform::SceneObject* cell, int index) {
    if (!cell) return;
    auto* prefab = cell->getComponent<PrefabInventoryRefine>();
    if (!prefab) return;
    prefab->ctr(this, entry(index) ? index : -1);
}

// Picks an entry once: a second call for the same index returns at the isPicked test, so the
// material is not added to the item twice. The flag, the index list and the item's tally change
// together, and removeMaterials undoes all three.
void PopupEquipmentInfo::addMaterials(int index) {
    Engine* e = engine.get();
    Equipment* material = entry(index);
    if (!e || !e->pdb || !material || !thisEquipment || isPicked(index)) return;
    picked[static_cast<size_t>(index)] = 1;
    arrayRefineMaterials.push_back(index);
    setColours(true);
    thisEquipment->addMaterial(*material, *e->pdb);
    RefreshEquipmentInfo(true);
}

void PopupEquipmentInfo::removeMaterials(int index) {
    Engine* e = engine.get();
    Equipment* material = entry(index);
    if (!e || !e->pdb || !material || !thisEquipment || !isPicked(index)) return;
    picked[static_cast<size_t>(index)] = 0;
    arrayRefineMaterials.erase(std::remove(arrayRefineMaterials.begin(), arrayRefineMaterials.end(), index),
                               arrayRefineMaterials.end());
    thisEquipment->removeMaterial(*material, *e->pdb);
    RefreshEquipmentInfo(true);
    // With the last material gone the preview equals the stored values, so the normal colours
    // return.
    if (arrayRefineMaterials.empty()) setColours(false);
}

// Walks the run of stones at the front and stops at the first other item, at the end of the
// inventory or after `howMuch` stones. Stones already picked count towards the limit, so 20
// pressed twice still leaves the first 20 picked, and 50 after 20 adds 30 more.
void PopupEquipmentInfo::SelectRefineStones(int howMuch) {
    int passed = 0;
    for (int i = 0; Equipment* item = entry(i); ++i) {
        if (!item->isRefineStone || passed >= howMuch) break;
        ++passed;
        addMaterials(i);
    }
    if (ListRowsWindow* cells = RefineCells.get()) cells->Refresh();
}

void PopupEquipmentInfo::startRefine() {
    Engine* e = engine.get();
    if (!e || !e->pdb || !thisEquipment || arrayRefineMaterials.empty()) return;
    PlayerDatabase& pdb = *e->pdb;
    // The picked entries leave the inventory; every other entry keeps its place.
    std::vector<Equipment> kept;
    kept.reserve(pdb.arrayInventoryEquipment.size());
    // isPicked refers to the old positions, so the whole vector is filtered before it is replaced.
    // With entries A, B, C, D and picks 1 and 3, `kept` becomes A, C.
    for (size_t i = 0; i < pdb.arrayInventoryEquipment.size(); ++i)
        if (!isPicked(static_cast<int>(i))) kept.push_back(std::move(pdb.arrayInventoryEquipment[i]));
    pdb.arrayInventoryEquipment = std::move(kept);
    thisEquipment->ProcessRefineMaterial();
    setColours(false);
    RefreshEquipmentInfo(false);
    // The indices are stale after the removal; reopening the menu empties the selection and binds
    // the cells to the smaller inventory, ready for another round.
    ShowRefineMenu();
    pdb.CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    if (platform::Image* image = ImageItem.get()) {
        const platform::Vec3 at = image->gameObject()->worldPosition();
        ParticleManager::Create("ParticleUpgrade", at.x, at.y);
    }
    SoundManager::playAudio("sfxRefineWeapon");
}

// Entries leave the inventory in startRefine, so dropping the selection and the item's tally is
// enough to undo the picks.
void PopupEquipmentInfo::cancelRefine() {
    if (platform::SceneObject* holder = HolderEquipment.get()) ExtensionMethod::MoveTo(holder, {0, 0}, 0.2f);
    showPicker(false);
    setColours(false);
    arrayRefineMaterials.clear();
    picked.clear();
    if (thisEquipment) thisEquipment->clearRefineMaterial();
    RefreshEquipmentInfo(false);
    SoundManager::playAudio("sfxCancel");
}

void PopupEquipmentInfo::ShowParticleChange() {
    // Concerns an empty slot alone: ButtonChange hides the effect while the inventory is open, and
    // PopupEquipmentInventory calls this on closing to bring it back.
    if (!thisEquipment || thisEquipment->nama.empty()) refs::setActive(ParticleChange, true);
}

void PopupEquipmentInfo::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "ButtonChange") {
        if (e)
            if (PopupEquipmentInventory* inventory = e->popupEquipmentInventory.get()) inventory->ShowPopup();
        refs::setActive(ParticleChange, false);
        SoundManager::playAudio("sfxClick");
    } else if (what == "ButtonRefine") {
        ShowRefineMenu();
        SoundManager::playAudio("sfxClick");
    } else if (what == "ButtonReroll") {
        if (e && thisEquipment)
            if (PopupRerollEquipment* reroll = e->popupRerollEquipment.get())
                reroll->ShowPopup(thisEquipment);
        SoundManager::playAudio("sfxClick");
    } else if (what == "ButtonStartRefine") {
        startRefine();
    } else if (what == "ButtonCancelRefine") {
        cancelRefine();
    } else if (what == "ButtonInfoRefineStone") {
        if (e)
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("REFINE STONE SELECTOR", "REFINE STONE SELECTOR INFO");
    } else if (what == "ButtonSelect20" || what == "ButtonSelect50" || what == "ButtonSelectAll") {
        SelectRefineStones(what == "ButtonSelect20" ? 20 : what == "ButtonSelect50" ? 50 : 99999);
        SoundManager::playAudio("sfxRefineSelected");
    }
}
