/*
 * Turns one medal slot into a drag source and a tap target. ctr or ctrNull fills the slot, and
 * both end in showAs, which draws it. A drag then runs through onBeginDrag, onDrag and onEndDrag:
 * the slot's own picture is switched off while the popup's HelperDrag object follows the pointer,
 * and CheckSwap is called at the end to deal with the drop. isDrag ties these steps together, so a
 * drag refused at its start does nothing in the later two.
 */
#include "ui/PrefabMedalDraggable.h"

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "managers/SoundManager.h"
#include "data/Medal.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PopupReorder.h"

// Looks the parts up on first need and keeps them; a part that was not found is searched for again
// on the next call.
void PrefabMedalDraggable::findParts() {
    if (!thisImage) thisImage = gameObject()->getComponent<platform::Image>();
    if (!TextStack)
        if (platform::SceneObject* stack = gameObject()->findChild("TextStack"))
            TextStack = stack->getComponent<platform::Text>();
}

// Activates the object too, since ctr may have hidden the slot earlier when it had no medal.
void PrefabMedalDraggable::showAs(const char* sprite, const std::string& stack) {
    findParts();
    gameObject()->setActive(true);
    gameObject()->setLocalScale({1, 1, 1});
    if (platform::Image* image = thisImage.get()) image->sprite = AssetManager::GetSprite(sprite);
    if (platform::Text* text = TextStack.get()) text->text = stack;
}

void PrefabMedalDraggable::ctr(PopupReorder* popup, Engine* whatEngine, Medal* whatMedal, int index) {
    if (!whatMedal) {
        gameObject()->setActive(false);
        return;
    }
    popupReorder = popup;
    engine = whatEngine;
    thisMedal = MedalLink(whatEngine ? whatEngine->pdb : nullptr, whatMedal);
    thisIndex = index;
    const platform::Vec3 at = gameObject()->worldPosition();
    defaultPosition = {at.x, at.y};
    showAs(whatMedal->imageName.c_str(), "+" + std::to_string(whatMedal->stack));
}

void PrefabMedalDraggable::ctrNull(PopupReorder* popup, Engine* whatEngine, int index) {
    popupReorder = popup;
    engine = whatEngine;
    thisMedal = MedalLink();
    thisIndex = index;
    showAs("medal/medal_empty", "");
}

void PrefabMedalDraggable::onBeginDrag(const platform::PointerEvent&) {
    PopupReorder* popup = popupReorder.get();
    if (!thisMedal || !popup) return;
    isDrag = true;
    findParts();
    if (platform::Image* image = thisImage.get()) image->setEnabled(false);
    if (platform::SceneObject* helper = popup->HelperDrag.get()) {
        helper->setActive(true);
        if (auto* picture = helper->getComponent<platform::Image>())
            picture->sprite = thisImage ? thisImage->sprite : nullptr;
    }
    SoundManager::playAudio("item_drag_start");
}

void PrefabMedalDraggable::onDrag(const platform::PointerEvent& e) {
    if (!isDrag) return;
    PopupReorder* popup = popupReorder.get();
    platform::SceneObject* helper = popup ? popup->HelperDrag.get() : nullptr;
    // The last rect under the pointer is kept, so crossing a spot with none still leaves a plane
    // to take the depth from. Until a first one is found the helper stays where it is.
    if (platform::SceneObject* under = e.pointerCurrentRaycast.get())
        if (auto* rect = under->getComponent<platform::RectTransform>()) m_DraggingPlane = rect;
    if (!helper || !m_DraggingPlane) return;
    platform::Camera* camera = platform::Camera::main();
    platform::Vec3 world =
        camera ? camera->screenToWorldPoint(e.position) : platform::Vec3{e.position.x, e.position.y, 0};
    world.z = m_DraggingPlane->gameObject()->worldPosition().z;
    helper->setWorldPosition(world);
}

void PrefabMedalDraggable::onEndDrag(const platform::PointerEvent&) {
    if (!isDrag) return;
    isDrag = false;
    // Restored before CheckSwap and outside the popup test, so the slot's picture returns even
    // when the popup has gone.
    if (platform::Image* image = thisImage.get()) image->setEnabled(true);
    PopupReorder* popup = popupReorder.get();
    if (popup) {
        if (platform::SceneObject* helper = popup->HelperDrag.get()) helper->setActive(false);
        popup->CheckSwap(*this);
    }
    SoundManager::playAudio("item_drag_end");
}

void PrefabMedalDraggable::onPointerDown(const platform::PointerEvent&) {}

void PrefabMedalDraggable::onPointerUp(const platform::PointerEvent& e) {
    // The release that ends a drag must not count as a tap, or the details would open on a drop.
    if (e.dragging || isDrag) return;
    Medal* medal = thisMedal.get();
    Engine* e2 = engine.get();
    if (!medal || !e2) return;
    if (PopupMedalInfo* info = e2->popupMedalInfo.get()) info->ShowPopup(*medal);
}
