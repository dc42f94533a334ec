#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "core/double_vintrel.h"
#include "platform/Ref.h"

class Achievement;
class Engine;
class PlayerDatabase;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// The details of one achievement: its description and picture, and either its title (once cleared) or
// "???" with the progress of its counter towards the goal. Modal; Escape or the close button closes it.
class PopupAchievement : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::SceneObject> BlackScreenPopup;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextInfo;
    platform::Ref<platform::Text> TextProgress;
    platform::Ref<platform::Image> ImageAchievement;
    platform::Ref<platform::SceneObject> ImageProgress; // the bar, scaled horizontally by the progress

  private:
    const Achievement* thisAchievement = nullptr;
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup(const Achievement& what);
    void HidePopup();
    void ButtonClick(const std::string& what) override;
    bool isShown() const { return shown; }

    // The record's value of the counter an achievement tests.
    static double_vintrel currentValue(const PlayerDatabase& pdb, const Achievement& what);
    // The share of the goal reached, in 0..1; a goal of 0 or less counts as reached.
    static float progressRatio(const double_vintrel& current, const double_vintrel& goal);
};
