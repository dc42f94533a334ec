#pragma once
#include <string>
#include "platform/Component.h"

// A scene label that looks its own text up once, when it starts; it keeps that wording until the
// scene is loaded again.
class TextLanguageTranslator : public platform::Component {
  public:
    std::string TextKeyword;

    void onStart() override;
};
