#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/ScriptPlayer.h"

namespace platform {

// No window, no sound: fixed 1/60 s frames as fast as the machine goes, input from a script or from tests
// (played by a ScriptPlayer).
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(std::vector<ScriptAction> script = {});

    double frameDelta() override { return 1.0 / 60.0; }
    bool beginFrame(Runtime& runtime, InputState& input) override { return player_.play(runtime, input); }
    void draw(Runtime&) override {}
    void endFrame(Runtime&) override {}
    AudioOutput& audio() override { return audio_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool headless() const override { return true; }
    bool writeScreenshot(Runtime& runtime, const std::string& path) override;

    void setScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Something that can render the scene off-screen to a PNG (none by default: screenshots are refused).
    void setScreenshotWriter(std::function<bool(Runtime&, const std::string&)> writer) {
        screenshotWriter_ = std::move(writer);
    }
    // When set and true, the next frame ends the run (an interrupt from the terminal).
    void setInterruptFlag(const std::atomic<bool>* flag) { player_.setInterruptFlag(flag); }

    // Input for the next frame, for tests.
    ScriptPlayer& player() { return player_; }
    void queueTap(std::string objectName) { player_.queueTap(std::move(objectName)); }
    void queueDrag(std::string from, std::string to) { player_.queueDrag(std::move(from), std::move(to)); }
    void queueKey(Key key) { player_.queueKey(key); }
    void queueAction(ScriptAction action) { player_.queueAction(std::move(action)); }
    bool scriptFinished() const { return player_.finished(); }

  private:
    ScriptPlayer player_;
    SilentAudioOutput audio_;
    int width_ = 540;
    int height_ = 960;
    std::function<bool(Runtime&, const std::string&)> screenshotWriter_;
};

} // namespace platform
