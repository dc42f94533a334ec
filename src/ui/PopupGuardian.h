#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Ref.h"

class Engine;
class Guardian;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// One guardian's level and effects; levels it up for rebirth tokens by one level, up to five, or as
// many as the tokens pay for, after the medal level-up option.
class PopupGuardian : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using TextRef = platform::Ref<platform::Text>;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup;

  private:
    bool canClick = false;

  public:
    Obj ButtonClose, ButtonUpgrade;
    TextRef TextTitle, TextNamaGuardian, TextLevel, TextCurrentLevel, TextCurrentEffect, TextNextLevel,
        TextNextEffect, TextYour, TextYourToken, TextCost, TextCostToken, TextUpgrade;

  private:
    int guardianIndex = -1; // the guardian shown: its place in the record's list
    int timesUpgrade = 1;
    double_vintrel costUpgrade;
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup(Guardian& whatGuardian);
    void HidePopup();
    void RefreshPopup();
    // The plan of the next press: levels and their summed cost.
    void calculateUpgradeTimes();
    // Adds level `whatLevel` to the plan when it is below the maximum and the tokens cover it.
    bool getNextLevelUpgrade(int whatLevel);
    void ButtonClick(const std::string& what) override;

    Guardian* thisGuardian() const;
    int plannedLevels() const { return timesUpgrade; }
    const double_vintrel& plannedCost() const { return costUpgrade; }
    bool isShown() const { return shown; }
};
