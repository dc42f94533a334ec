/*
 * Runs the game in an SDL window, or on an offscreen surface when no window can be had; the choice
 * is made once, in the constructor, and the other methods follow from which of window_, renderer_
 * and target_ are set. In a frame, frameDelta() starts the clock, beginFrame() turns SDL events
 * and script input into the game's input, draw() paints, and endFrame() presents and sleeps off
 * spare time. Minimising pauses the game and sound and holds the loop inside beginFrame().
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/ScriptPlayer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextMeasure.h"

namespace platform {
namespace {

// Android's back button counts as Escape. Keys not listed give nullopt and never reach the game.
std::optional<Key> keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_e:
        return Key::E;
    case SDLK_r:
        return Key::R;
    case SDLK_q:
        return Key::Q;
    case SDLK_d:
        return Key::D;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_o:
        return Key::O;
    case SDLK_k:
        return Key::K;
    case SDLK_l:
        return Key::L;
    case SDLK_p:
        return Key::P;
    case SDLK_t:
        return Key::T;
    case SDLK_y:
        return Key::Y;
    default:
        return std::nullopt;
    }
}

// The game's order is left, right, middle, while SDL numbers the middle button before the right
// one. Other buttons give -1, which callers must check before using it as an array index.
int mouseIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {
    // Linear filtering is picked up when a texture is created, so this has to come before any
    // texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Fingers are handled as pointers of their own; no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // Video is left out here and started separately below, so that a machine without a display
    // still gets events and timers.
    SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);

    // Without any display to talk to, trying the video drivers only prints errors.
    bool displayMayExist =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!options_.offscreen && !displayMayExist) {
        Log::warning("Window: no display; drawing offscreen");
    } else if (!options_.offscreen) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::warning(std::string("Window: no display (") + SDL_GetError() + "); drawing offscreen");
        } else {
            window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options_.width, options_.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (window_) {
                Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
                renderer_ = SDL_CreateRenderer(window_, -1, flags);
                // The software fallback is made without asking for vsync, and a driver may ignore
                // the request, so vsyncOn_ is read back from the renderer. endFrame() relies on it
                // to decide whether to sleep.
                if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
                if (renderer_) {
                    SDL_RendererInfo info{};
                    SDL_GetRendererInfo(renderer_, &info);
                    vsyncOn_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
                }
            }
            // Undoes the half-made window, so that hasWindow() is false and the offscreen path
            // below starts clean.
            if (!renderer_) {
                Log::warning(std::string("Window: cannot open a window (") + SDL_GetError() +
                             "); drawing offscreen");
                if (window_) SDL_DestroyWindow(window_);
                window_ = nullptr;
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
        }
    }
    // Reached when offscreen was asked for, when there is no display and when opening the window
    // failed. If this fails too, renderer_ and drawer_ stay null, and draw() and capture() do
    // nothing.
    if (!renderer_) {
        target_ =
            SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (!renderer_) Log::error(std::string("Window: cannot draw at all (") + SDL_GetError() + ")");
    }
    if (renderer_) {
        // The game always sees its logical screen; SDL scales and letterboxes it into the window.
        SDL_RenderSetLogicalSize(renderer_, options_.width, options_.height);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    fonts_ = std::make_shared<SdlFonts>();
    if (renderer_) drawer_ = std::make_unique<SdlRenderer>(renderer_, *fonts_);
    audio_ = std::make_unique<SdlAudio>(options_.audio);
    // Starts the clock after the slow setup, so the first frameDelta() does not count it.
    lastCounter_ = SDL_GetPerformanceCounter();
    frameStart_ = lastCounter_;
}

// The order matters: the drawer uses both the fonts and the renderer, so it goes before them, and
// the renderer goes before the surface or window it draws on. Video may already have been shut
// down by the constructor, hence the check.
SdlBackend::~SdlBackend() {
    audio_.reset();
    drawer_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::attach(Runtime& runtime) {
    // Measuring shares the fonts used for drawing, so layout and picture agree. The shared pointer
    // keeps them alive for the runtime even after the backend drops its own reference.
    runtime.setTextMeasure(std::make_unique<LayoutTextMeasure>(fonts_));
}

double SdlBackend::frameDelta() {
    // One reading serves both clocks: lastCounter_ for the next delta, frameStart_ for the pacing
    // in endFrame().
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    frameStart_ = now;
    // A stall (debugger, dragging the window) must not become one giant game step.
    return std::clamp(dt, 0.0, 0.25);
}

void SdlBackend::setMinimised(Runtime& runtime, bool minimised) {
    // Minimising can be reported by both a window event and an app event; only a real change
    // reaches the runtime and the sound.
    if (minimised == minimised_) return;
    minimised_ = minimised;
    runtime.setPaused(minimised);
    if (audio_) audio_->setPaused(minimised);
}

bool SdlBackend::beginFrame(Runtime& runtime, InputState& input) {
    SDL_Event e;
    // The script plays before the player's own events. When it ends the run, the waiting events
    // are still drained before this returns false.
    bool keepGoing = !script_ || script_->play(runtime, input);
    // With a height of 960, a touch at y 100 from the top becomes 860. Pointer 0 also moves the
    // mouse position, so code that reads only the mouse follows the first finger.
    auto pointer = [&](int id, PointerPhase phase, float x, float y) {
        PointerSample s;
        s.id = id;
        s.phase = phase;
        s.position = Vec2{x, static_cast<float>(options_.height) - y}; // the game's y grows upwards
        input.pointers.push_back(s);
        if (id == 0) input.mousePosition = s.position;
    };
    auto fingerToLogical = [&](float nx, float ny, float& x, float& y) {
        int ww = options_.width, wh = options_.height;
        if (window_) SDL_GetWindowSize(window_, &ww, &wh);
        SDL_RenderWindowToLogical(renderer_, static_cast<int>(nx * ww), static_cast<int>(ny * wh), &x, &y);
    };
    for (;;) {
        // While minimised this sleeps up to 100 ms at a time instead of spinning. A restore event
        // clears minimised_, the loop goes back to polling, and the frame goes on once the queue
        // is empty.
        bool got = minimised_ ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
        if (!got) {
            // While minimised the game waits, as it would in the background, until it is shown again.
            if (minimised_ && keepGoing && !runtime.quitRequested()) continue;
            break;
        }
        switch (e.type) {
        case SDL_QUIT:
            keepGoing = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) setMinimised(runtime, true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                setMinimised(runtime, false);
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) keepGoing = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setMinimised(runtime, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setMinimised(runtime, false);
            break;
        case SDL_KEYDOWN:
            // The system's auto-repeat is dropped, so holding a key counts as one press.
            if (!e.key.repeat)
                if (auto k = keyOf(e.key.keysym.sym)) input.pressKey(*k);
            break;
        case SDL_KEYUP:
            if (auto k = keyOf(e.key.keysym.sym)) input.releaseKey(*k);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            // Mouse events made up from touches are skipped here as well as by the hint; otherwise
            // a finger would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = mouseIndex(e.button.button);
            if (b < 0) break;
            input.mouseDown[static_cast<size_t>(b)] = true;
            input.mouseHeld[static_cast<size_t>(b)] = true;
            // SDL has already mapped mouse positions to the renderer's logical size, so only the y
            // flip in pointer() remains to be done.
            if (b == 0)
                pointer(0, PointerPhase::Began, static_cast<float>(e.button.x),
                        static_cast<float>(e.button.y));
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = mouseIndex(e.button.button);
            if (b < 0) break;
            // A release whose press was never seen, such as one that began outside the window,
            // does not count as mouseUp.
            if (input.mouseHeld[static_cast<size_t>(b)]) input.mouseUp[static_cast<size_t>(b)] = true;
            input.mouseHeld[static_cast<size_t>(b)] = false;
            if (b == 0)
                pointer(0, PointerPhase::Ended, static_cast<float>(e.button.x),
                        static_cast<float>(e.button.y));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // The position follows the mouse at all times, but a Moved sample is sent only during
            // a drag with the left button.
            input.mousePosition =
                Vec2{static_cast<float>(e.motion.x), static_cast<float>(options_.height - e.motion.y)};
            if (input.mouseHeld[0])
                pointer(0, PointerPhase::Moved, static_cast<float>(e.motion.x),
                        static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            // Notches away from the player count up; the event dispatch hands them to what is under the
            // mouse.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // Added up, because several wheel events can arrive in one frame.
            input.wheel = input.wheel +
                          Vec2{static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip};
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            float x, y;
            fingerToLogical(e.tfinger.x, e.tfinger.y, x, y);
            // The first finger down is pointer 0 and the mouse button, as the game expects of a touch screen.
            int id;
            // The first finger is remembered by its SDL id, so it stays pointer 0 until it lifts
            // even if others come and go. Another finger gets an id from its own: fingerId 5
            // becomes pointer 6.
            if (e.type == SDL_FINGERDOWN && touchPointer_ < 0) {
                touchPointer_ = 0;
                touchFinger_ = e.tfinger.fingerId;
            }
            id = (touchPointer_ == 0 && e.tfinger.fingerId == touchFinger_)
                     ? 0
                     : 1 + static_cast<int>(e.tfinger.fingerId % 64);
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                                 : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                          : PointerPhase::Moved;
            pointer(id, phase, x, y);
            if (id == 0) {
                if (phase == PointerPhase::Began) input.mouseDown[0] = input.mouseHeld[0] = true;
                if (phase == PointerPhase::Ended) {
                    input.mouseUp[0] = true;
                    input.mouseHeld[0] = false;
                    // Cleared only after the Ended sample went out as pointer 0. Fingers still
                    // down keep their own ids; the next new finger becomes pointer 0.
                    touchPointer_ = -1;
                }
            }
            break;
        }
        default:
            break;
        }
    }
    return keepGoing;
}

// Output pixels per logical unit: a 540 by 960 screen in a 1080 by 1920 output gives 2. The floor
// keeps the scale above zero for a tiny window.
float SdlBackend::pixelScale() const {
    if (!renderer_) return 1;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::max(0.01f, std::min(sx, sy));
}

void SdlBackend::draw(Runtime& runtime) {
    if (!drawer_ || minimised_) return;
    drawer_->draw(runtime, options_.width, options_.height, pixelScale());
    ++framesDrawn_;
}

void SdlBackend::endFrame(Runtime&) {
    // Offscreen there is nothing to present; the picture simply stays in target_.
    if (renderer_ && !minimised_ && window_) SDL_RenderPresent(renderer_);
    if (options_.paceFrames && (!vsyncOn_ || !window_)) {
        // No vsync to pace us: sleep out the rest of the frame.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
        // At 60 frames a second a frame lasts 16.67 ms; if 6 ms are spent, the sleep is 10 ms, as
        // the fraction is cut off. targetFps_ is never zero, because setTargetFrameRate() replaces
        // such values with 60.
        double frame = 1.0 / targetFps_;
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
}

AudioOutput& SdlBackend::audio() {
    // The constructor makes the audio object even when there is no device, so this is never null.
    return *audio_;
}

bool SdlBackend::capture(Runtime& runtime, std::vector<uint32_t>& pixels, int& w, int& h) {
    if (!drawer_) return false;
    // Draw the current state again and read it back before anything is presented.
    drawer_->draw(runtime, options_.width, options_.height, pixelScale());
    // Leaves before the logical size is touched, so a failure here has nothing to restore.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // The whole output, letterbox included, so the picture is what the player sees.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetViewport(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    // Restored whether or not the read worked, which is why the result is held in ok; without it
    // later frames would be drawn unscaled and without letterboxing.
    SDL_RenderSetLogicalSize(renderer_, options_.width, options_.height);
    return ok;
}

bool SdlBackend::writeScreenshot(Runtime& runtime, const std::string& path) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!capture(runtime, pixels, w, h)) {
        Log::error("screenshot: cannot read the frame; " + path + " not written");
        return false;
    }
    // The surface borrows the pixel memory instead of copying it, so the vector must live until
    // the surface is freed.
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (!ok)
        Log::error("screenshot: cannot write " + path + " (" + SDL_GetError() + ")");
    else
        Log::info("screenshot written: " + path);
    return ok;
}

void SdlBackend::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::warning("cannot open " + url);
}

} // namespace platform
