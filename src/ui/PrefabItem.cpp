/*
 * Shows one stack of medal items and reports itself to the medal popup when the pointer is
 * released. The cell draws only what ctr hands it, while thisItemMedal finds the live stack again
 * for whoever needs it later.
 */
#include "ui/PrefabItem.h"

#include <string>

#include "battle/Engine.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "data/PlayerDatabase.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupMedalInfo.h"

void PrefabItem::ctr(PopupMedalInfo& popup, ItemMedal* stack, bool keepSelection) {
    if (!stack || stack->quantity <= 0) {
        gameObject()->setActive(false);
        return;
    }
    gameObject()->setActive(true);
    tempPopupMedalInfo = &popup;
    Engine* engine = popup.engine.get();
    pdb_ = engine ? engine->pdb : nullptr;
    kind_ = stack->itemType;
    // A stack that is not an element of the inventory leaves the index at 0; the kind stored above
    // then still lets thisItemMedal find its match.
    index_ = 0;
    if (pdb_)
        for (size_t i = 0; i < pdb_->ArrayItemMedal.size(); ++i)
            if (&pdb_->ArrayItemMedal[i] == stack) index_ = i;
    if (platform::Image* icon = ImageIcon.get()) icon->sprite = AssetManager::GetSprite(stack->SpriteName);
    if (platform::Text* quantity = TextQuantity.get()) quantity->text = std::to_string(stack->quantity);
    if (!keepSelection) toggleSelected(false);
}

ItemMedal* PrefabItem::thisItemMedal() const {
    if (!pdb_) return nullptr;
    std::vector<ItemMedal>& stacks = pdb_->ArrayItemMedal;
    // The stored place is trusted only if the kind there still agrees; otherwise the first stack
    // of that kind is taken. The quantity is not checked, so a stack used up to 0 is still
    // returned.
    if (index_ < stacks.size() && stacks[index_].itemType == kind_) return &stacks[index_];
    for (ItemMedal& stack : stacks)
        if (stack.itemType == kind_) return &stack;
    return nullptr;
}

void PrefabItem::toggleSelected(bool what) {
    platform::SceneObject* mark = ImageSelected.get();
    if (!mark) return;
    mark->setActive(what);
    if (what) ExtensionMethod::FadeIn(mark, 0.2f);
}

// Pressing does nothing by itself, as the selection waits for the release.
void PrefabItem::onPointerDown(const platform::PointerEvent&) {}

void PrefabItem::onPointerUp(const platform::PointerEvent&) {
    if (PopupMedalInfo* popup = tempPopupMedalInfo.get()) popup->SelectItem(this);
}
