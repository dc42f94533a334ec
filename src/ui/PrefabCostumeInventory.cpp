/*
 * Draws one costume of the record as a row and puts it on when the row's button is pressed. The
 * row keeps only an index into the costume list, which both ctr and ButtonClick check against the
 * list's current size before use. Wearing a costume changes the record first and then has the
 * hero, the equipment tab and the popup follow it.
 */
#include "ui/PrefabCostumeInventory.h"

#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupCostumeInventory.h"

void PrefabCostumeInventory::ctr(Engine* owner, int index) {
    PlayerDatabase* pdb = owner ? owner->pdb : nullptr;
    // This returns before anything is bound, so a hidden row still holds its earlier engine and
    // index.
    if (!pdb || index < 0 || index >= static_cast<int>(pdb->ArrayCostume.size())) {
        gameObject()->setActive(false);
        return;
    }
    if (!thisImage) thisImage = getComponent<platform::Image>();
    gameObject()->setActive(true);
    engine = owner;
    thisCostume = index;
    gameObject()->setLocalScale({1, 1, 1});
    const Costume& costume = pdb->ArrayCostume[static_cast<size_t>(index)];
    if (platform::Text* t = TextChange.get()) t->text = LanguageManager::GetStringUI("CHANGE");
    if (platform::Text* t = TextNama.get()) t->text = LanguageManager::GetStringUI(costume.nama);
    if (platform::Text* t = TextDesc.get()) t->text = LanguageManager::GetStringUI(costume.desc);
    if (platform::Image* image = ImageItem.get()) image->sprite = AssetManager::GetSprite(costume.SpriteName);
    // The worn costume is a separate copy in the record, so it is matched by name rather than by
    // address or index.
    const bool worn = costume.nama == pdb->playerCostume.nama;
    if (platform::SceneObject* button = ButtonChange.get()) button->setActive(!worn);
    if (platform::Text* t = TextActive.get()) {
        t->gameObject()->setActive(worn);
        if (worn) t->text = LanguageManager::GetStringUI("ACTIVE");
    }
    if (platform::Image* bg = thisImage.get())
        bg->color = worn ? Misc::GetColor(255, 182, 193, 1) : Misc::GetColor(255, 251, 122, 1);
}

void PrefabCostumeInventory::ButtonClick(const std::string&) {
    Engine* e = engine;
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb || thisCostume < 0 || thisCostume >= static_cast<int>(pdb->ArrayCostume.size())) return;
    // The record must change before ForceUpdate and RefreshTabEquipment, or they would work from
    // the costume just taken off.
    pdb->playerCostume = pdb->ArrayCostume[static_cast<size_t>(thisCostume)];
    HeroPrefab* hero = e->Hero.get();
    if (hero) hero->ForceUpdate();
    e->RefreshTabEquipment();
    if (PopupCostumeInventory* popup = e->popupInventoryCostume.get()) popup->HidePopup();
    // Without a hero the effect is placed at the default position instead of being skipped.
    const platform::Vec3 at = hero ? hero->gameObject()->worldPosition() : platform::Vec3{};
    ParticleManager::Create("ParticleChangeCostume", at.x, at.y);
    SoundManager::playAudio("sfxEquip");
}
