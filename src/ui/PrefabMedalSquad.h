#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
class PopupMedalSquad;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One saved team: a tap applies it (a full team) or opens the editor; a locked row unlocks through a
// rewarded ad.
class PrefabMedalSquad : public ClickableGenericButton {
  private:
    platform::Ref<Engine> engine;
    platform::Ref<PopupMedalSquad> popupMedalSquad;

  public:
    int index = 0; // the team's entry in the record's saved teams
    platform::Ref<platform::Text> TextLocked;
    std::vector<platform::Ref<platform::Image>> arrayImage;

  private:
    bool isLocked = false;

  public:
    platform::Ref<platform::SceneObject> ButtonEdit;
    platform::Ref<platform::Text> TextEdit, TextTeamName;

    void ctr(PopupMedalSquad* popup, Engine* whatEngine);
    void refreshUI();
    // The reward of the "Unlock Medal Team" ad.
    void unlockThis();
    void editThis();
    void ButtonClick(const std::string& what) override;

    bool locked() const { return isLocked; }
    // The team's saved text, or "" when the record has no such entry.
    std::string teamString() const;
};

// The saved team's names: the text split at ",".
std::vector<std::string> splitTeam(const std::string& team);
