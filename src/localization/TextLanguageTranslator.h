#pragma once
#include <string>
#include <vector>
#include "platform/Component.h"
#include "platform/Ref.h"

// A scene label that looks its own text up when it starts, and again whenever the language changed since,
// unless something else has written the label in the meantime.
class TextLanguageTranslator : public platform::Component {
  public:
    std::string TextKeyword;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;

    // Words every started label that is shown again, after a language change; a hidden one words
    // itself when it is shown.
    static void RewordShown();

  private:
    void apply();
    static std::vector<platform::Ref<TextLanguageTranslator>>& all();

    bool started_ = false;
    int wordedAt_ = -1;   // the language change count the label was worded at
    std::string written_; // what this component wrote last
};
