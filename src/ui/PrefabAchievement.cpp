/*
 * Ties a tile to one achievement of the record and lets a tap open the details popup for it. Ctr
 * has to run first: it finds the image that RefreshImage colours and the achievement that both
 * RefreshImage and ButtonClick rely on.
 */
#include "ui/PrefabAchievement.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/Misc.h"
#include "data/PlayerDatabase.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "ui/PopupAchievement.h"

void PrefabAchievement::Ctr() {
    if (!thisImage) thisImage = getComponent<platform::Image>();
    gameObject()->setActive(true);
    gameObject()->setLocalScale({1, 1, 1});
    Engine* e = engine.get();
    if (!e) return;
    bool listed = false;
    // Ctr can run again on the same tile, so the list is searched first to keep the tile from
    // being entered twice.
    for (const auto& tile : e->arrayPrefabAchievement)
        if (tile.get() == this) listed = true;
    if (!listed) e->arrayPrefabAchievement.push_back(platform::Ref<PrefabAchievement>(this));
    // The flag is set before the lookup, so a failed one is not repeated by later calls.
    if (!thisAchievement && !lookedUp && e->pdb) {
        lookedUp = true;
        thisAchievement = e->pdb->getAchievement(typeAchievement);
    }
    if (platform::Image* image = thisImage.get())
        image->sprite = thisAchievement ? AssetManager::GetSprite(thisAchievement->SpriteName) : nullptr;
}

void PrefabAchievement::RefreshImage() {
    platform::Image* image = thisImage.get();
    if (!image) return;
    const bool cleared = thisAchievement && thisAchievement->cleared;
    image->color = cleared ? Misc::GetColor(255, 255, 255, 1) : Misc::GetColor(80, 80, 80, 0.65f);
}

void PrefabAchievement::ButtonClick(const std::string& what) {
    (void)what;
    Engine* e = engine.get();
    if (!e || !thisAchievement) return;
    if (PopupAchievement* popup = e->popupAchievement.get()) popup->ShowPopup(*thisAchievement);
}
