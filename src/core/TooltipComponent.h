#pragma once
#include <string>
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"
#include "platform/Text.h"

// A text box that follows the pointer (or stays where it was put) and hides two frames after it is let go,
// so a hide followed at once by a new show never flickers.
class TooltipComponent : public platform::Component {
  public:
    static platform::Ref<TooltipComponent> sharedTooltipComponent;

    platform::Ref<platform::Text> TextContent; // the child "TextContent", found at start
    platform::Vec2 maxsize;                    // world units: the highest the tooltip goes
    bool followMousePosition = false;
    bool isActive = false;
    int countdownHide = 0; // frames left before hiding

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void ShowTextTooltip(const std::string& text);
    void ShowTextTooltip(const std::string& text, bool followMouse);
    // A width of 0 takes the standard 170.
    void ShowTextTooltip(const std::string& text, bool followMouse, float width);
    void HideTextTooltip();
    // Keeps the tooltip inside the screen's band 0.02 s from now.
    void LimitPositionY();
    void DelayLimitPositionY();

  private:
    // Out of sight: far off-screen and transparent.
    void HideAllObject();
};
