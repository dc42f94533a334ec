#pragma once
#include <string>
#include "platform/Component.h"

// Keeps a UI image's rectangle at its sprite's pixel size whenever the sprite changes.
class ImageUIAutoResize : public platform::Component {
  public:
    void onStart() override;
    void onUpdate() override;

  private:
    std::string thisSpriteName;
};
