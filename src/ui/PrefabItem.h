#pragma once
#include <cstddef>

#include "data/ItemMedal.h"
#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"

class PlayerDatabase;
class PopupMedalInfo;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One cell of the medal-item inventory: the item's picture and how many are held. Releasing the
// pointer on it selects it in the medal popup.
class PrefabItem : public platform::Component, public platform::PointerHandler {
  private:
    platform::Ref<PopupMedalInfo> tempPopupMedalInfo;

  public:
    platform::Ref<platform::Image> ImageIcon;
    platform::Ref<platform::Text> TextQuantity;
    platform::Ref<platform::SceneObject> ImageSelected;

    // Binds the cell to a stack of the record's inventory and draws it; a stack that is missing or
    // empty hides the cell, which keeps its earlier binding. `keepSelection` leaves the mark as it is.
    void ctr(PopupMedalInfo& popup, ItemMedal* stack, bool keepSelection);
    // Shows the selection mark with a short fade-in, or hides it.
    void toggleSelected(bool what);

    // The bound stack, found again in the inventory; nullptr when there is none.
    ItemMedal* thisItemMedal() const;

    void onPointerDown(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;

  private:
    // The stack is held by its place in the inventory and its kind: the inventory grows while the
    // popup is open (an item bought or dropped), which must not leave the cell pointing at freed memory.
    PlayerDatabase* pdb_ = nullptr;
    size_t index_ = 0;
    ItemMedal::enumItemMedalType kind_ = ItemMedal::enumItemMedalType::Whistle;
};
