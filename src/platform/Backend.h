#pragma once
#include <string>

#include "platform/AudioOutput.h"

namespace platform {

class Runtime;
struct InputState;

// What runs a frame loop for the runtime: a window with drawing, input and sound, or the headless one.
class Backend {
  public:
    virtual ~Backend() = default;
    // Seconds the coming frame covers (fixed 1/60 headless, measured with a window).
    virtual double frameDelta() = 0;
    // Start of a frame: polls events into input (edges of the last frame already cleared). False when the
    // player closed the game.
    virtual bool beginFrame(Runtime& runtime, InputState& input) = 0;
    // Draws the scene (after the GUI pass).
    virtual void draw(Runtime& runtime) = 0;
    // End of a frame: present, wait for the target frame rate.
    virtual void endFrame(Runtime& runtime) = 0;
    virtual AudioOutput& audio() = 0;
    virtual int screenWidth() const { return 540; }
    virtual int screenHeight() const { return 960; }
    virtual bool headless() const = 0;
    // Writes the last frame as PNG; false when it cannot.
    virtual bool writeScreenshot(Runtime&, const std::string& /*path*/) { return false; }
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void setTargetFrameRate(int /*fps*/) {}
    virtual void setNeverSleep(bool /*neverSleep*/) {}
};

} // namespace platform
