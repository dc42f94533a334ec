#pragma once
#include <string>
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

// A pooled icon-and-text pair that rises, pops and fades out, then waits for its next use.
class NumberIcon : public platform::Component {
  public:
    std::string thisSpriteName;               // kept empty
    platform::Ref<platform::Text> thisText;   // wired by the template
    platform::Ref<platform::Image> thisImage; // wired by the template
    bool isavailable = true;

    void ctr(const std::string& spritePath, const std::string& text, float x, float y);
    void HideOnFinish();
};
