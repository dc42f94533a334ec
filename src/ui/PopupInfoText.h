#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Image;
class LayoutGroup;
class SceneObject;
class Text;
} // namespace platform

// The information notice: an optional icon, a title and a body looked up by key. A tap anywhere closes
// it from 0.5 s after it opened. Two bodies also grant what they describe (the diamond shop's permanent
// gold and attack doubling); the help buttons of other screens send their commands here.
class PopupInfoText : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Image> ImageBg;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextInfo;
    // A light card behind the body, so that the dark and the blue figures of the word tables read on it.
    platform::Ref<platform::Image> ImageBody;
    platform::Ref<platform::Image> ImageIcon;

  private:
    bool canClick = false;
    bool shown = false;

  public:
    platform::Ref<platform::LayoutGroup> LayoutGroup; // rebuilt after the side-job button changes
    platform::Ref<platform::SceneObject> ButtonRefreshSideJob;

    void onStart() override;
    void onUpdate() override;

    void ShowPopup(const std::string& title, const std::string& keywordText);
    void ShowPopup(const std::string& image, const std::string& title, const std::string& keywordText);
    // The body is finished text, shown as it is.
    void ShowPopupRawContent(const std::string& title, const std::string& keywordText);
    // Shows the side-job refresh ad button when an ad is ready and the last ad refresh is long enough ago.
    void ShowButtonRefreshSideJob();
    void HidePopup();
    void timerCanClick();
    void ButtonClick(const std::string& what) override;
    bool getCanClick() const { return canClick; }

  private:
    void open(bool withIcon, const std::string& image);
    void finishBody();
    // Sizes the panel to its body, up to the screen, and places the icon, title, body and button in it.
    void fitPanel();
    int bodyFontSize = 0; // the body's size as built, before a long text made it smaller
};
