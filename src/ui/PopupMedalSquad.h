#pragma once
#include <string>
#include <vector>

#include "ui/PopupReorder.h"

class PrefabMedalSquad;

// The four saved teams over the reorder popup, and the team editor: six team slots and the reserve,
// filled by dragging; closing the editor stores the team's medal names in the record.
class PopupMedalSquad : public PopupReorder {
  public:
    std::vector<platform::Ref<PrefabMedalSquad>> arrPrefabMedalSquad;

  private:
    platform::Ref<PrefabMedalSquad> activePrefabMedalSquad;

  public:
    Obj popupEditMedalSquad;

    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    // Opens the editor on a row's team.
    void ChangeTeam(PrefabMedalSquad& whatSquad);
    // Stores the editor's team in the edited row's entry.
    void writeTeam();
    // The editor's drop: the two slots exchange what they show; the record's order is left alone.
    void CheckSwap(PrefabMedalDraggable& what) override;

    bool editorOpen() const;
};
