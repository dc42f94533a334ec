#pragma once
#include <vector>
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Canvas.h"

// Fits the game area to the screen's aspect ratio (taller phones get a larger, lowered field) and tells
// the UI canvases whether to fit the screen's width or its height.
class ScalerHolderGame : public platform::Component {
  public:
    bool UpdateScreen = false; // set to fit again in the next frame
    std::vector<platform::Ref<platform::Canvas>> CanvasUpdate;

    void onStart() override;
    void onUpdate() override;

  private:
    void FitToScreen();
};
