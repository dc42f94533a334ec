#pragma once
// The window: a resizable portrait window showing the game's fixed logical screen scaled to fit with
// letterboxing, vsync at 60 frames a second, real frame times, mouse and touch as pointers, the game's
// keys, pause and resume on minimise and restore, and sound. Without a display it draws offscreen with
// the software renderer, so screenshots work everywhere.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class ScriptPlayer;
class SdlAudio;
class SdlFonts;
class SdlRenderer;

struct SdlBackendOptions {
    int width = 540; // the game's logical screen
    int height = 960;
    bool offscreen = false; // never open a window
    bool audio = true;
    bool vsync = true;
    bool paceFrames = true; // without vsync, sleep out each frame to the target rate
    std::string title = "Tessarine";
};

class SdlBackend : public Backend {
  public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Plugs the real fonts into the runtime's text measure (call once the runtime exists).
    void attach(Runtime& runtime);

    double frameDelta() override;
    bool beginFrame(Runtime& runtime, InputState& input) override;
    void draw(Runtime& runtime) override;
    void endFrame(Runtime& runtime) override;
    AudioOutput& audio() override;
    int screenWidth() const override { return options_.width; }
    int screenHeight() const override { return options_.height; }
    bool headless() const override { return false; }
    bool writeScreenshot(Runtime& runtime, const std::string& path) override;
    // Draws the current state and reads it back as 0xAARRGGBB pixels of the whole output.
    bool capture(Runtime& runtime, std::vector<uint32_t>& pixels, int& width, int& height);
    void openUrl(const std::string& url) override;
    void setTargetFrameRate(int fps) override { targetFps_ = fps > 0 ? fps : 60; }

    // Timed script input (taps, drags, keys, pause, screenshots) played alongside the player's own.
    void setScriptPlayer(ScriptPlayer* player) { script_ = player; }

    bool hasWindow() const { return window_ != nullptr; }
    std::shared_ptr<SdlFonts> fonts() const { return fonts_; }
    // Frames drawn so far.
    int64_t framesDrawn() const { return framesDrawn_; }

  private:
    float pixelScale() const;
    void setMinimised(Runtime& runtime, bool minimised);

    SdlBackendOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr; // offscreen picture
    std::shared_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    bool vsyncOn_ = false;
    bool minimised_ = false;
    int targetFps_ = 60;
    uint64_t lastCounter_ = 0;
    uint64_t frameStart_ = 0;
    int64_t framesDrawn_ = 0;
    ScriptPlayer* script_ = nullptr;
    int touchPointer_ = -1; // the finger that acts as pointer 0
    int64_t touchFinger_ = 0;
};

} // namespace platform
