#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "data/Guardian.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

// Offers up to three guardian kinds not owned yet, in random order; the chosen one joins for the
// summon cost in rebirth tokens.
class PopupSummon : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup;

  private:
    bool canClick = false;

  public:
    TextRef TextTitle, TextGuardian, TextChoose;
    Obj Choice_1, Choice_2, Choice_3;
    Obj SelectedGuardian;
    Obj ButtonChoose;
    platform::Ref<platform::ParticleSystem> thisParticle;

  private:
    std::vector<Guardian> chooseGuardian;
    int varSelected = 0;
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    // Picks offer n (1 to 3).
    void ChooseGuardian(int n);
    void ButtonClick(const std::string& what) override;

    const std::vector<Guardian>& offers() const { return chooseGuardian; }
    bool isShown() const { return shown; }

  private:
    void summon();
};
