#pragma once
#include <string>
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

// A pooled free text that rises half a world unit and fades out, then waits for its next use.
class FloatingText : public platform::Component {
  public:
    platform::Ref<platform::Text> thisText; // looked up on its own object at first use
    bool isavailable = true;

    void ctr(const std::string& text, float x, float y);
    void HideOnFinish();
};
