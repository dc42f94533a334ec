#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/EventDispatcher.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/TextMeasure.h"
#include "platform/Time.h"
#include "platform/clients/ServiceClients.h"

namespace platform {

class Backend;
class Camera;
class Component;
class SceneObject;
class SilentAudioOutput;
class AudioOutput;

struct RuntimeOptions {
    std::string dataDir;                    // empty: no files, settings in memory, no log file
    std::optional<DateTime> clockStart;     // empty: the real local clock
    std::optional<uint64_t> seed;           // empty: seeded from the real clock
    std::optional<SystemLanguage> language; // empty: from the environment
    // The language this run plays in whatever the player chose before (--language); empty: none.
    std::optional<SystemLanguage> forcedLanguage;
    bool logToStderr = true;
    bool captureLog = false;
};

// Owns the scene objects, the scene and template registry, and the services; runs frames in this order:
// input, pending starts, per-frame steps, timers, layout, GUI pass, drawing, deferred destroys, deferred
// scene load. The most recently constructed runtime is the current one that the static facades use.
class Runtime {
  public:
    using SceneBuilder = std::function<void()>;
    using TemplateBuilder = std::function<void(SceneObject& root)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the facades use, or nullptr.
    static Runtime* current();
    // Tells runs apart: 1 for the first runtime of the process, then counting up (a new runtime may take
    // the address of one gone before it).
    uint64_t serial() const { return serial_; }

    void setBackend(Backend* backend) { backend_ = backend; }
    Backend* backend() const { return backend_; }
    // The outside clients (ads, game services, events), chosen by the program as it chooses the backend;
    // the game's services ask for a fresh set when they start. Without a maker there are none.
    void setServiceClients(ServiceClientsMaker make) { makeClients_ = std::move(make); }
    ServiceClients makeServiceClients() const { return makeClients_ ? makeClients_() : ServiceClients{}; }

    // One frame of dt seconds (the backend's delta when not given). False once the game is quitting.
    bool frame(std::optional<double> dt = std::nullopt);
    // Frames until a quit (App::quit, the backend closing) or until maxSeconds of play time; then the quit
    // hooks.
    void run(std::optional<double> maxSeconds = std::nullopt);
    // Asks to quit at the end of this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Runs the quit hooks once: onApplicationQuit of every component, then the onQuit callbacks.
    void runQuitHooks();
    void onQuit(std::function<void()> callback) { quitCallbacks_.push_back(std::move(callback)); }
    // Going to the background (true) and back (false): onPause on every component.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Scenes and templates.
    void registerScene(std::string path, SceneBuilder builder);
    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasScene(std::string_view path) const;
    bool hasTemplate(std::string_view path) const;
    // Loads at the end of the frame: destroys every root not kept across loads, then runs the builder. Before
    // the first frame, the load happens at the start of the first frame. False when no such scene.
    bool loadScene(std::string_view path);
    // Loads now (for start-up and tests): same steps as the deferred load.
    bool loadSceneNow(std::string_view path);
    const std::string& activeScene() const { return activeScene_; }
    // A new object named after the template's last path element, under parent, built by the template.
    SceneObject* instantiate(std::string_view path, SceneObject* parent = nullptr);

    // Objects.
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // First object with that exact name, depth first in hierarchy order; only active ones unless asked.
    SceneObject* findObject(std::string_view name, bool includeInactive = false) const;
    // Every live component, in the order they were added.
    template <class F> void forEachComponent(F&& f) const {
        for (Component* c : components_)
            if (c) f(*c);
    }
    // Removes what was destroyed (normally at the end of the frame).
    void flushDestroyed();

    // Builders: creation steps of what is added inside run after the outermost builder returns.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // Services.
    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    LogService& log() { return log_; }
    FileStore& files() { return files_; }
    SettingsStore& settings() { return *settings_; }
    ClockService& clock() { return clock_; }
    RandomGenerator& random() { return random_; }
    RandomGenerator freshGenerator();
    ResourceStore& resources() { return resources_; }
    TextMeasure& textMeasure() { return *textMeasure_; }
    void setTextMeasure(std::unique_ptr<TextMeasure> measure) { textMeasure_ = std::move(measure); }
    EventDispatcher& events() { return *events_; }
    void setEventDispatcher(std::unique_ptr<EventDispatcher> events) { events_ = std::move(events); }
    // Runs in the layout phase of every frame (UI layout groups, size fitters).
    void setLayoutPass(std::function<void()> pass) { layoutPass_ = std::move(pass); }
    AudioOutput& audio();
    const RuntimeOptions& options() const { return options_; }
    SystemLanguage language() const { return language_; }
    std::vector<GuiLabel>& guiLabels() { return guiLabels_; }
    bool inGuiPass() const { return inGuiPass_; }
    int screenWidth() const;
    int screenHeight() const;
    // Camera::main()'s last answer.
    Ref<Camera>& mainCameraCache() { return mainCamera_; }

    // Timers (used through Component::schedule and friends).
    void addTimer(Component* owner, std::string name, double delay, double period, bool repeating,
                  std::function<void()> fn);
    void cancelTimers(const Component* owner, std::optional<std::string_view> name);
    bool hasTimer(const Component* owner, std::string_view name) const;

  private:
    friend class SceneObject;
    friend class Component;
    struct Timer {
        Ref<Component> owner;
        std::string name;
        double due;
        double period;
        bool repeating;
        uint64_t seq;
        int64_t lastFiredFrame;
        std::function<void()> fn;
        bool cancelled = false;
        bool addedInPhase = false;
    };

    void registerComponent(Component* c);
    // The lifecycle steps that activation brings to one component.
    void activateComponent(Component* c);
    void deactivateComponent(Component* c);
    void runPendingStarts();
    void runUpdates();
    void runTimers();
    void runGui();
    void applySceneLoad(const std::string& path);
    void destroyNow(SceneObject* object);
    std::vector<std::unique_ptr<SceneObject>>& rootList() { return roots_; }

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    Backend* backend_ = nullptr;
    ServiceClientsMaker makeClients_;
    std::unique_ptr<SilentAudioOutput> silentAudio_;

    TimeState time_;
    InputState input_;
    LogService log_;
    FileStore files_;
    std::unique_ptr<SettingsStore> settings_;
    ClockService clock_;
    RandomGenerator random_;
    uint64_t freshCounter_ = 0;
    ResourceStore resources_;
    std::unique_ptr<TextMeasure> textMeasure_;
    std::unique_ptr<EventDispatcher> events_;
    std::function<void()> layoutPass_;
    SystemLanguage language_ = SystemLanguage::English;
    std::vector<GuiLabel> guiLabels_;
    Ref<Camera> mainCamera_;
    bool flushing_ = false;
    bool inGuiPass_ = false;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    // One bit per registered component for each per-frame pass: live, started and with a step of its own.
    // The passes visit the set bits instead of every component, most of which sleep in pools.
    struct PassBits {
        std::vector<uint64_t> words;
        void set(size_t i, bool on) {
            if (i / 64 >= words.size()) words.resize(i / 64 + 1, 0);
            const uint64_t bit = uint64_t{1} << (i % 64);
            words[i / 64] = on ? words[i / 64] | bit : words[i / 64] & ~bit;
        }
        // The first set bit at or after `i`, or `end`.
        size_t next(size_t i, size_t end) const;
    };
    PassBits inUpdate_, inGui_;
    void refreshPasses(const Component* c);
    template <class Step> void runPass(const PassBits& bits, Step step);
    bool componentsHaveHoles_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> pendingCreation_;
    std::vector<SceneObject*> pendingDestroy_;
    int buildDepth_ = 0;

    std::vector<Timer> timers_;
    uint64_t timerSeq_ = 0;
    bool inTimerPhase_ = false;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::optional<std::string> pendingScene_;
    std::string activeScene_;
    bool started_ = false;

    std::vector<std::function<void()>> quitCallbacks_;
    bool quitRequested_ = false;
    bool quitHooksRun_ = false;
    bool paused_ = false;
    uint64_t serial_ = 0;
};

} // namespace platform
