#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// Picks one of the three languages. It opens over the options popup; texts on screen change when it
// closes, which refreshes the options popup, the medal rows and the open tab.
class PopupLanguage : public ClickableGenericButton {
  public:
    static platform::Ref<PopupLanguage> sharedPopupLanguage;

    platform::Ref<Engine> engine;
    platform::Ref<platform::SceneObject> ButtonClose;
    platform::Ref<platform::Text> TextTitle;
    // The marker slides to the chosen language button's y.
    platform::Ref<platform::SceneObject> ImageSelectedLanguage;
    platform::Ref<platform::SceneObject> LanguageEnglish, LanguageIndonesia, LanguageGerman;

  private:
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    void ButtonClick(const std::string& what) override;

  private:
    platform::SceneObject* buttonOf(int language) const;
};
