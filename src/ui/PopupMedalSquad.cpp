/*
 * Shows the saved teams as rows and lets one of them be edited by dragging medals between slots.
 * ShowPopup fills the rows, ChangeTeam spreads one row's names over the slots, and CheckSwap
 * exchanges two slots after a drop. The slots alone hold an edit until CloseEditSquad, where
 * writeTeam joins their names into the record before the row is filled again.
 * activePrefabMedalSquad carries the edited row from ChangeTeam to writeTeam.
 */
#include "ui/PopupMedalSquad.h"

#include "battle/Engine.h"
#include "core/ExtensionMethod.h"
#include "core/Refs.h"
#include "managers/SoundManager.h"
#include "data/Medal.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupSteps.h"
#include "ui/PrefabMedalDraggable.h"
#include "ui/PrefabMedalSquad.h"

namespace {

constexpr size_t kTeamSlots = 6;
// Drops are taken by the team slots and the first reserve slot only.
constexpr int kLastDropSlot = 6;

} // namespace

void PopupMedalSquad::onUpdate() {
    if (shown && PopupSteps::EscapePressed()) HidePopup();
}

// HidePopup leaves the editor's own active flag as it was, so shown has to be tested as well.
bool PopupMedalSquad::editorOpen() const {
    platform::SceneObject* editor = popupEditMedalSquad.get();
    return shown && editor && editor->activeSelf();
}

void PopupMedalSquad::ShowPopup() {
    shown = true;
    PopupSteps::Show(gameObject(), nullptr, PopupSteps::ScaleIn);
    if (platform::SceneObject* helper = HelperDrag.get()) helper->setActive(false);
    refs::setText(TextTitle, LanguageManager::GetStringUI("Edit Team"));
    if (platform::SceneObject* editor = popupEditMedalSquad.get()) editor->setActive(false);
    Engine* e = engine.get();
    for (const auto& ref : arrPrefabMedalSquad)
        if (PrefabMedalSquad* row = ref.get()) row->ctr(this, e);
}

void PopupMedalSquad::HidePopup() {
    shown = false;
    gameObject()->setActive(false);
}

void PopupMedalSquad::ButtonClick(const std::string& what) {
    Engine* e = engine.get();
    if (what == "ButtonClose") {
        HidePopup();
    } else if (what == "ButtonSquadInfo") {
        if (PopupInfoText* info = e ? e->popupInfoText.get() : nullptr)
            info->ShowPopup("Edit Team", "Edit Team Desc");
    } else if (what == "CloseEditSquad") {
        if (platform::SceneObject* editor = popupEditMedalSquad.get()) editor->setActive(false);
        writeTeam();
        if (PrefabMedalSquad* row = activePrefabMedalSquad.get()) row->ctr(this, e);
    }
}

void PopupMedalSquad::ChangeTeam(PrefabMedalSquad& whatSquad) {
    Engine* e = engine.get();
    PlayerDatabase* pdb = e ? e->pdb : nullptr;
    if (!pdb) return;
    const int n = whatSquad.index + 1;
    activePrefabMedalSquad = &whatSquad;
    if (platform::SceneObject* editor = popupEditMedalSquad.get()) {
        editor->setActive(true);
        editor->setLocalScale({1.1f, 1.1f, 1});
        ExtensionMethod::ScaleTo(editor, 1.0f, 0.1f);
    }
    refs::setText(TextEditTeam, LanguageManager::GetStringUI("EDIT TEAM TITLE") + " " + std::to_string(n));
    refs::setText(TextActive, LanguageManager::GetStringUI("TEAM") + " " + std::to_string(n));
    refs::setText(TextReserve, LanguageManager::GetStringUI("Reserve Medal"));
    refs::setText(TextHelpReorder, LanguageManager::GetStringUI("Edit Team Help"));
    // The slots are gathered once, on the first opening. The team's holder goes before the
    // reserve, because the loops below take the first six entries as the team.
    if (!hasInitDraggable) {
        hasInitDraggable = true;
        platform::SceneObject* holder = HolderMedals.get();
        collectSlots(holder);
        collectSlots(holder ? holder->findChild("HolderReserve") : nullptr);
    }

    const std::vector<std::string> names = splitTeam(whatSquad.teamString());
    std::vector<Medal*> reserve;
    // Taken by reference, so the pointers lead to the record's own medals and can be matched by
    // erase below.
    for (Medal& medal : pdb->ArrayMedal)
        reserve.push_back(&medal);
    for (size_t k = 0; k < kTeamSlots && k < arrPrefabDraggable.size(); ++k) {
        PrefabMedalDraggable* slot = arrPrefabDraggable[k].get();
        if (!slot) continue;
        // A missing, empty or unknown name leaves the slot empty.
        Medal* medal = k < names.size() && !names[k].empty() ? pdb->getMedalByName(names[k]) : nullptr;
        if (medal) {
            slot->ctr(this, e, medal, static_cast<int>(k));
            // A medal placed in the team leaves the reserve, so it is not offered twice.
            std::erase(reserve, medal);
        } else {
            slot->ctrNull(this, e, static_cast<int>(k));
        }
    }
    // Slot 6 shows reserve[0], slot 7 reserve[1] and so on. With three reserve medals, slots from
    // 9 on get null.
    for (size_t j = kTeamSlots; j < arrPrefabDraggable.size(); ++j) {
        PrefabMedalDraggable* slot = arrPrefabDraggable[j].get();
        if (!slot) continue;
        const size_t r = j - kTeamSlots;
        slot->ctr(this, e, r < reserve.size() ? reserve[r] : nullptr, static_cast<int>(j));
    }
}

// Empty slots are skipped, so gaps close up: A, empty, C is stored as "A,C". An empty team is
// stored as "".
void PopupMedalSquad::writeTeam() {
    PrefabMedalSquad* row = activePrefabMedalSquad.get();
    Engine* e = engine.get();
    if (!row || !e || !e->pdb) return;
    std::string team;
    for (size_t k = 0; k < kTeamSlots && k < arrPrefabDraggable.size(); ++k) {
        PrefabMedalDraggable* slot = arrPrefabDraggable[k].get();
        Medal* medal = slot ? slot->thisMedal.get() : nullptr;
        if (!medal) continue;
        if (!team.empty()) team += ",";
        team += medal->nama;
    }
    platform::Log::info("strTeam = " + team);
    std::vector<std::string>& teams = e->pdb->arrayStringMedalTeam;
    if (row->index >= 0 && static_cast<size_t>(row->index) < teams.size())
        teams[static_cast<size_t>(row->index)] = team;
}

void PopupMedalSquad::CheckSwap(PrefabMedalDraggable& what) {
    platform::Log::info("CheckSwap");
    PrefabMedalDraggable* target = findTarget(what);
    Engine* e = engine.get();
    // A drop on slot 7 or later changes nothing. A drop on slot 6 can take a medal out of the
    // team.
    if (!target || !e || target->thisIndex > kLastDropSlot) return;
    // Both medals are read before either slot is refilled, or the exchange would lose one.
    Medal* dragged = what.thisMedal.get();
    Medal* received = target->thisMedal.get();
    target->ctr(this, e, dragged, target->thisIndex);
    // With nothing to receive, the source slot is emptied: a team slot stays visible as a gap,
    // while a reserve slot is hidden.
    if (received) {
        what.ctr(this, e, received, what.thisIndex);
        swapParticle(what.gameObject());
    } else if (what.thisIndex < static_cast<int>(kTeamSlots)) {
        what.ctrNull(this, e, what.thisIndex);
    } else {
        what.ctrNull(this, e, what.thisIndex);
        what.gameObject()->setActive(false);
    }
    swapParticle(target->gameObject());
}
