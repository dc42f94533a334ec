#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/headless/Script.h"

namespace platform {

// No window, no sound: fixed 1/60 s frames as fast as the machine goes, input from a script or from tests.
// A tap presses on the named object in one frame and releases in the next (pointer button 0 included);
// a key goes down in one frame and up in the next.
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(std::vector<ScriptAction> script = {});

    double frameDelta() override { return 1.0 / 60.0; }
    bool beginFrame(Runtime& runtime, InputState& input) override;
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
    void setInterruptFlag(const std::atomic<bool>* flag) { interrupt_ = flag; }

    // Input for the next frame, for tests.
    void queueTap(std::string objectName);
    void queueKey(Key key);
    void queueAction(ScriptAction action);
    bool scriptFinished() const { return next_ >= script_.size() && queued_.empty(); }

  private:
    void apply(Runtime& runtime, InputState& input, const ScriptAction& action);

    std::vector<ScriptAction> script_;
    size_t next_ = 0;
    std::vector<ScriptAction> queued_;
    std::vector<Key> releaseKeys_;
    std::vector<PointerSample> releasePointers_;
    int nextPointerId_ = 1;
    SilentAudioOutput audio_;
    int width_ = 540;
    int height_ = 960;
    std::function<bool(Runtime&, const std::string&)> screenshotWriter_;
    const std::atomic<bool>* interrupt_ = nullptr;
};

} // namespace platform
