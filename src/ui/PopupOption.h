#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The player's switches: particles, damage numbers, sound effects, music, online save, slow internet,
// the medal level-up step and the big-number notation; plus rating, the game-services screens, the
// language popup and a hidden switch for the frame counter. The switches live in the record and are
// saved with it; the notation is a stored setting, written at once.
class PopupOption : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup;

  private:
    bool shown = false;

  public:
    Obj ButtonClose;
    TextRef TextTitle, TextParticle, TextNumber, TextOnlineSave, TextMedalLevelup, TextOffline, TextNotation,
        TextLanguage;
    TextRef TextMusic, TextSFX; // keep their scene texts
    Obj SelectedMusic, SelectedSFX, SelectedParticle, SelectedNumber, SelectedOnline, SelectedOffline,
        SelectedNotation;
    Obj SelectedLevelup;
    std::vector<Obj> arrayOnButton, arrayOffButton; // the "ON" and "OFF" captions

  private:
    float positionOnX = 47.0f;
    float positionOffX = 120.0f;
    float position_1 = 42.0f, position_2 = 92.0f, position_3 = 142.0f;

  public:
    TextRef textRateUs; // hidden once the player has rated
    TextRef textVersion;

    void onStart() override;
    void onUpdate() override;

    void ShowPopup(Engine* engine);
    void HidePopup();
    // Labels in the active language and the knobs slid to the record's switches over `timeMove` seconds.
    void RefreshPopup(float timeMove);
    // Reprints the numbers on screen after a notation change.
    void RefreshAllNumbers();
    void ButtonClick(const std::string& what) override;
    bool isShown() const { return shown; }

  private:
    void moveKnob(platform::SceneObject* knob, float x, float timeMove);
};
