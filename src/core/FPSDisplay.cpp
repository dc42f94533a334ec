#include "core/FPSDisplay.h"
#include "core/NumberFormat.h"
#include "platform/App.h"
#include "platform/Color.h"
#include "platform/Gui.h"
#include "platform/Time.h"

void FPSDisplay::onUpdate() {
    // A tenth of the way each frame: steady enough to read, quick enough to show a hitch.
    deltaTime += (platform::Time::deltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::FrameText(float frameSeconds) {
    const float msec = frameSeconds * 1000.0f;
    const float fps = 1.0f / frameSeconds;
    return NumberFormat::fixedFloat(msec, 1) + " ms (" + NumberFormat::fixedFloat(fps, 0) + " fps)";
}

void FPSDisplay::onGui() {
    const int w = platform::App::screenWidth(), h = platform::App::screenHeight();
    const int fontSize = h * 2 / 100;
    platform::Gui::label(platform::Rect{0, 590, static_cast<float>(w), static_cast<float>(fontSize)},
                         FrameText(deltaTime), fontSize, platform::Color::white());
}
