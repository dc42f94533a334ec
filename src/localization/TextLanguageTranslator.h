#pragma once
#include <string>
#include "platform/Component.h"

// A scene label that looks its own text up when it starts, and again whenever the language changed since,
// unless something else has written the label in the meantime.
class TextLanguageTranslator : public platform::Component {
  public:
    std::string TextKeyword;

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

  private:
    void apply();

    bool started_ = false;
    int wordedAt_ = -1;   // the language change count the label was worded at
    std::string written_; // what this component wrote last
};
