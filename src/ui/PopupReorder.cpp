/*
 * Lets the player change the order of the medals by dragging one slot onto another. The slots are
 * gathered from the scene on the first ShowPopup, and RefreshUI then ties the slot at each
 * position to the medal at the same position in the record. When a drag ends, CheckSwap asks
 * findTarget for the slot under the dragged picture and exchanges the two medals. Slots never move
 * in the list; only the medals they present change.
 */
#include "ui/PopupReorder.h"

#include <cmath>
#include <utility>

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "core/Misc.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupMedalSquad.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabMedalDraggable.h"

namespace {

constexpr unsigned kSteps =
    PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner;

} // namespace

void PopupReorder::onStart() {
    if (!shown) gameObject()->setActive(false);
}

void PopupReorder::onUpdate() {
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

// Appends to the list without clearing it. Children without the slot component are passed over, so
// a slot's index counts slots and not children of the holder.
void PopupReorder::collectSlots(platform::SceneObject* holder) {
    if (!holder) return;
    for (int i = 0; i < holder->childCount(); ++i)
        if (auto* slot = holder->getChild(i)->getComponent<PrefabMedalDraggable>())
            arrPrefabDraggable.emplace_back(slot);
}

void PopupReorder::ShowPopup() {
    shown = true;
    PopupSteps::Show(gameObject(), engine.get(), kSteps & ~PopupSteps::Banner, BlackScreenPopup.get());
    if (platform::SceneObject* helper = HelperDrag.get()) helper->setActive(false);
    refs::setText(TextTitle, LanguageManager::GetStringUI("Reorder Medal"));
    refs::setText(TextActive, LanguageManager::GetStringUI("Active Medal"));
    refs::setText(TextReserve, LanguageManager::GetStringUI("Reserve Medal"));
    refs::setText(TextHelpReorder, LanguageManager::GetStringUI("HelpReorder"));
    refs::setText(TextEditTeam, LanguageManager::GetStringUI("Edit Team"));
    // Gathering the slots a second time would list them twice, and the duplicates would take
    // indices beyond the real slots.
    if (!hasInitDraggable) {
        hasInitDraggable = true;
        collectSlots(HolderMedals.get());
    }
    // Runs on every opening, because medals may have been added or reordered since the last one.
    RefreshUI();
    PopupSteps::Show(nullptr, nullptr, PopupSteps::Banner);
}

// Slots beyond the end of the medal list are set up with a null medal: with 8 medals, slots 0 to 7
// receive one and slot 8 onward receives null. Each slot is handed the address of a list element,
// so call this again after the list changes size.
void PopupReorder::RefreshUI() {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    for (size_t i = 0; i < arrPrefabDraggable.size(); ++i) {
        PrefabMedalDraggable* slot = arrPrefabDraggable[i].get();
        if (!slot) continue;
        Medal* medal = i < pdb->ArrayMedal.size() ? &pdb->ArrayMedal[i] : nullptr;
        slot->ctr(this, e, medal, static_cast<int>(i));
    }
    // The grey tint only signals the lock; the button still reacts. ButtonClick tests the same
    // limit of ten medals, so the two must change together.
    if (platform::SceneObject* button = ButtonEditTeam.get())
        if (auto* image = button->getComponent<platform::Image>())
            image->color =
                pdb->ArrayMedal.size() >= 10 ? platform::Color::white() : Misc::GetColor(160, 160, 160, 1);
}

void PopupReorder::HidePopup() {
    shown = false;
    PopupSteps::Hide(gameObject(), engine.get(), kSteps, BlackScreenPopup.get());
}

void PopupReorder::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "ButtonEditTeam" && e && e->pdb) {
        if (e->pdb->ArrayMedal.size() < 10) {
            // With fewer than ten medals the click explains the lock instead of opening the saved
            // teams.
            if (PopupInfoText* info = e->popupInfoText.get())
                info->ShowPopup("Edit Team Locked", "Edit Team Info");
        } else if (PopupMedalSquad* squad = popupMedalSquad.get()) {
            squad->ShowPopup();
            SoundManager::playAudio("sfxClick");
        }
    }
}

// Measures from the dragged helper picture, not from the slot where the drag began. With the
// helper at (100, 100) and overlapping slots centred at (130, 140) and (100, 130), the distances
// are 50 and 30, so the second is chosen. Without a helper or its rectangle there is no target and
// the drop has no effect.
PrefabMedalDraggable* PopupReorder::findTarget(const PrefabMedalDraggable& what) const {
    platform::SceneObject* helper = HelperDrag.get();
    auto* helperRect = helper ? helper->getComponent<platform::RectTransform>() : nullptr;
    if (!helperRect) return nullptr;
    const platform::Vec3 h = helper->worldPosition();
    PrefabMedalDraggable* best = nullptr;
    float nearest = 9999.0f;
    for (const auto& ref : arrPrefabDraggable) {
        PrefabMedalDraggable* slot = ref.get();
        // The dragged slot is recognised by its object name, so slots need distinct names; one
        // sharing that name would be left out too.
        if (!slot || !slot->gameObject()->activeInHierarchy() ||
            slot->gameObject()->name == what.gameObject()->name)
            continue;
        auto* rect = slot->gameObject()->getComponent<platform::RectTransform>();
        // Being near is not enough: a slot has to overlap the picture before its distance counts.
        if (!rect || !ExtensionMethod::rectOverlaps(*rect, *helperRect)) continue;
        const platform::Vec3 p = slot->gameObject()->worldPosition();
        const float distance = std::hypot(p.x - h.x, p.y - h.y);
        if (distance < nearest) {
            nearest = distance;
            best = slot;
        }
    }
    return best;
}

void PopupReorder::swapParticle(platform::SceneObject* at) {
    if (!at) return;
    const platform::Vec3 p = at->worldPosition();
    ParticleManager::Create("ParticleMedalSwap", p.x, p.y);
}

// Exchanges the medals and leaves both slots their index. Dropping slot 2 on slot 7 puts the medal
// from position 7 at position 2 and the other way round.
void PopupReorder::CheckSwap(PrefabMedalDraggable& what) {
    PrefabMedalDraggable* target = findTarget(what);
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!target || !pdb) return;
    const size_t a = static_cast<size_t>(what.thisIndex), b = static_cast<size_t>(target->thisIndex);
    // Refuses a drop from or onto an empty slot. A negative index becomes a huge number in the
    // cast to size_t and is refused here as well.
    if (a >= pdb->ArrayMedal.size() || b >= pdb->ArrayMedal.size()) return;
    std::swap(pdb->ArrayMedal[a], pdb->ArrayMedal[b]);
    // The swap changed what the list elements hold, so both slots are set up again from their
    // unchanged positions.
    what.ctr(this, e, &pdb->ArrayMedal[a], what.thisIndex);
    target->ctr(this, e, &pdb->ArrayMedal[b], target->thisIndex);
    // The order decides which medals fight, so the attack has to be recalculated after a swap.
    pdb->CalculateNewAttack();
    e->RefreshAllMedalPrefab();
    swapParticle(what.gameObject());
    swapParticle(target->gameObject());
}

// Before the first ShowPopup the slot list is empty and this does nothing.
void PopupReorder::spawnParticleEditTeam() {
    for (size_t i = 0; i < arrPrefabDraggable.size() && i < 6; ++i)
        if (PrefabMedalDraggable* slot = arrPrefabDraggable[i].get()) swapParticle(slot->gameObject());
}
