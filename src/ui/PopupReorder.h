#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class PopupMedalSquad;
class PrefabMedalDraggable;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The squad order: one slot per owned medal in list order; dragging a medal onto another slot swaps
// the two medals in the record, so the first six fight. Also opens the saved teams.
class PopupReorder : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup;

  private:
    bool canClick = false;

  public:
    TextRef TextTitle, TextActive, TextReserve, TextHelpReorder;
    Obj HolderMedals;
    Obj HolderReserve;
    Obj HelperDrag; // carries an image; follows the pointer during a drag
    Obj ButtonEditTeam;
    TextRef TextEditTeam;
    platform::Ref<PopupMedalSquad> popupMedalSquad;

  protected:
    std::vector<platform::Ref<PrefabMedalDraggable>> arrPrefabDraggable;
    bool hasInitDraggable = false;
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void RefreshUI();
    void ButtonClick(const std::string& what) override;
    // The drop of a dragged slot: swaps the two medals in the record.
    virtual void CheckSwap(PrefabMedalDraggable& what);
    // The particle over the six squad slots after a saved team was applied.
    void spawnParticleEditTeam();

    const std::vector<platform::Ref<PrefabMedalDraggable>>& slots() const { return arrPrefabDraggable; }
    bool isShown() const { return shown; }

  protected:
    // The active slot other than `what` whose rectangle overlaps the dragged picture and whose centre
    // is nearest to it (the earlier slot on a tie), or nullptr.
    PrefabMedalDraggable* findTarget(const PrefabMedalDraggable& what) const;
    // The slot components among the children of `holder`, in child order.
    void collectSlots(platform::SceneObject* holder);
    static void swapParticle(platform::SceneObject* at);
};
