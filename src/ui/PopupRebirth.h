#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Ref.h"

class Engine;
class PlayerDatabase;
namespace platform {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

// Trades the run for rebirth tokens: the normal rebirth behind a fading screen, the quick one behind
// the title, and the instant one (tokens without any reset) for diamonds or a ticket.
class PopupRebirth : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    static constexpr int instantRebirthDiamonds = 150;
    static constexpr int minimumStage = 50;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup;

  private:
    bool canClick = false;

  public:
    TextRef TextTitle, TextInfo, TextRebirth, TextRebirthPoin, TextBonus;
    Obj ButtonRebirth, ButtonClose, HolderRebirthPoin;
    platform::Ref<platform::Image> ScreenRebirth;
    platform::Ref<platform::ParticleSystem> ParticleRebirth;

  private:
    double_vintrel pointRebirth;

  public:
    Obj ButtonInstantRebirth;
    TextRef TextInstantRebirth;
    Obj ButtonRebirthTicket;
    TextRef TextRebirthTicket;
    Obj popupHidden;
    TextRef TextTitleQuickRebirth, TextInfoQuickRebirth, TextContinue;

    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    // The reset of a normal or quick rebirth; the fade-in's callback.
    void startRebirth();
    // The fade-out's callback: the battle runs again.
    void doneFading();
    void CheckAchievementRebirth();

    // The token reward for the record as it stands, and the lines of the bonuses taken.
    static double_vintrel rebirthReward(PlayerDatabase& pdb, std::string* bonusText = nullptr);
    const double_vintrel& reward() const { return pointRebirth; }
    bool isShown() const { return shown; }

  private:
    void instantRebirth(bool withTicket);
    bool shown = false;
};
