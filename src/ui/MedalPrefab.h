#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"
#include "ui/MedalLink.h"

class Engine;
class Medal;
namespace platform {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

// One row of the medal tab: the medal's picture, name, level, attack and progress to the next
// displayed level, and the button that buys the next level-up step for gold. Tapping the picture
// opens the medal's details.
class MedalPrefab : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    MedalLink thisMedal; // kept while the row is hidden
    platform::Ref<platform::Image> MedalIcon;

  private:
    platform::Ref<platform::SceneObject> SkillPointBg;
    platform::Ref<platform::Text> TextSkillPoint;
    platform::Ref<platform::Text> TextNama;
    platform::Ref<platform::Text> TextLevel;
    platform::Ref<platform::Text> TextAttack;
    platform::Ref<platform::Text> TextProgress;
    platform::Ref<platform::RectTransform> MedalProgress; // 0 to 240 wide
    platform::Ref<platform::Text> TextRewardProgress;

  public:
    platform::Ref<platform::SceneObject> ButtonUpgrade;

  private:
    platform::Ref<platform::HorizontalLayoutGroup> layoutHorizontalUpgrade;
    platform::Ref<platform::Text> TextGold;
    platform::Ref<platform::Text> TextPlus;
    bool isautomatronClick = false;
    bool partsFound = false;

  public:
    static constexpr float progressWidth = 240.0f;

    void onCreate() override;

    // Shows the row on `medal` and redraws it; with none only hides the row, keeping what it had.
    void ctr(Engine& whatEngine, Medal* medal);
    void RefreshUI();
    // Lets the cost line lay itself out again after a redraw.
    void SetLayoutHorizontalEnable();
    // One silent level-up step, allowed behind popups: the automatic presses of the Automatron skill.
    void ButtonClickAutomatron();
    void ButtonClick(const std::string& what) override;

  private:
    // The parts by child name, once; a row bound before its first activation finds them then.
    void findParts();
};
