/*
 * Turns an icon into a button for one guardian and opens that guardian's popup on a tap. ctr
 * stores the guardian's place in the record's list, and thisGuardian turns it back into a pointer
 * at each use, so no pointer is kept between calls.
 */
#include "ui/PrefabGuardian.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/SoundManager.h"
#include "data/Guardian.h"
#include "data/PlayerDatabase.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "ui/PopupGuardian.h"

void PrefabGuardian::onCreate() {
    becomeButton();
}

void PrefabGuardian::becomeButton() {
    // Both onCreate and ctr come through here, so an existing behaviour is reused and the object
    // does not collect a second one.
    auto* behaviour = gameObject()->getComponent<GenericButtonBehaviour>();
    if (!behaviour) behaviour = gameObject()->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = platform::Ref<ClickableGenericButton>(this);
    behaviour->clickOnMouseUp = true;
}

void PrefabGuardian::ctr(Engine& whatEngine, Guardian& whatGuardian) {
    engine = &whatEngine;
    guardianIndex = -1;
    if (PlayerDatabase* pdb = whatEngine.pdb)
        for (size_t i = 0; i < pdb->ArrayGuardian.size(); ++i)
            if (&pdb->ArrayGuardian[i] == &whatGuardian) guardianIndex = static_cast<int>(i);
    becomeButton();
    if (!thisImage) thisImage = gameObject()->getComponent<platform::Image>();
    gameObject()->setLocalScale({1, 1, 1});
    if (platform::Image* image = thisImage.get())
        image->sprite = AssetManager::GetSprite(whatGuardian.SpriteName);
}

Guardian* PrefabGuardian::thisGuardian() const {
    Engine* e = engine.get();
    if (!e || !e->pdb || guardianIndex < 0 ||
        static_cast<size_t>(guardianIndex) >= e->pdb->ArrayGuardian.size())
        return nullptr;
    return &e->pdb->ArrayGuardian[static_cast<size_t>(guardianIndex)];
}

void PrefabGuardian::ButtonClick(const std::string&) {
    Engine* e = engine.get();
    Guardian* guardian = thisGuardian();
    if (!e || !guardian) return;
    if (PopupGuardian* popup = e->popupGuardian.get()) popup->ShowPopup(*guardian);
    SoundManager::playAudio("sfxClick");
}
