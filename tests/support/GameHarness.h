#pragma once
// Boots the real game headless in a temporary data folder with a fixed clock and seed, steps frames, taps
// buttons by object name as a finger would, presses keys and reads the log.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/clients/ServiceClients.h"
#include "platform/headless/HeadlessBackend.h"

struct GameHarnessOptions {
    std::string clock = "2024-06-01 12:00:00"; // the device's local time at boot
    uint64_t seed = 12345;
    platform::SystemLanguage language = platform::SystemLanguage::English;
    std::optional<platform::SystemLanguage> forcedLanguage; // as --language gives it
    bool echoLog = false;                                   // also print the game's log on standard error
    std::string dataDir; // empty: a fresh temporary folder, removed at the end
    std::string scene = "Scenes/SceneGame";
    // Makes the outside clients each time the game's services start; empty: the clients of this machine
    // on the data folder, as the program uses.
    platform::ServiceClientsMaker clients;
};

class GameHarness {
  public:
    explicit GameHarness(GameHarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Starts the game: runtime, content, the game scene, and its first frame.
    void boot();
    bool running() const { return runtime_ != nullptr; }
    void step(int frames = 1);
    void runSeconds(double seconds);
    // A finger's tap at the centre of the active object with that name (the topmost drawn; "Parent/Child"
    // picks one): whatever is drawn on top there takes it, as a popup over the object would. Presses in one
    // frame and releases in the next (two frames run). False (and nothing happens) when there is no such
    // active object.
    bool tap(std::string_view objectName);
    // A finger's tap at a point in reference pixels (540 x 960, from the upper-left corner, as in a
    // screenshot); two frames run.
    void click(float x, float y);
    // A new game's first tutorial step: waits for the medal choice, taps `choice` ("ButtonRight" the
    // Dog, "ButtonLeft" the Cat), then taps the next bubble away once it accepts taps. False when the
    // choice never showed within 3 s of game time.
    bool pickFirstMedal(std::string_view choice = "ButtonRight");
    // Key down in one frame, up in the next (two frames run).
    void pressKey(platform::Key key);
    // Background and back, as the device would report.
    void pause();
    void resume();
    // Moves the device clock forward as if the player had been away.
    void away(double minutes);
    // The player quits: the quit hooks run (the game saves), then the runtime goes.
    void quit();
    // The process dies: the runtime goes without quit hooks.
    void kill();
    // quit() then boot() on the same data folder, with the clock where it was.
    void restart();

    platform::Runtime& runtime() { return *runtime_; }
    platform::HeadlessBackend& backend() { return *backend_; }
    platform::SceneObject* find(std::string_view name, bool includeInactive = false) const;

    // Texts of the log lines since boot (or the last clearLog).
    std::vector<std::string> logLines() const;
    bool logContains(std::string_view fragment) const;
    int logCount(std::string_view exactLine) const;
    void clearLog();

    const std::string& dataDir() const { return dataDir_; }
    std::string dataFilePath(std::string_view name) const;
    std::optional<std::string> readDataFile(std::string_view name) const;
    void writeDataFile(std::string_view name, std::string_view content) const;
    bool dataFileExists(std::string_view name) const;

  private:
    void waitForWriters() const;

    GameHarnessOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    double clockCarry_ = 0; // play and away time of earlier boots, so a restart keeps the clock going
    std::unique_ptr<platform::HeadlessBackend> backend_;
    std::unique_ptr<platform::Runtime> runtime_;
};

// Runs the tessarine program with the arguments; returns its exit status and everything it printed.
struct ProgramResult {
    int exitStatus = -1;
    std::string output;
};
ProgramResult runTessarine(const std::vector<std::string>& args);

// Options of a runtime on `dataDir` whose log the test reads (`platform::Log::lines()`) instead of
// the terminal; `clock`, when given, is the device clock at start.
platform::RuntimeOptions quietRuntimeOptions(const std::string& dataDir, std::string_view clock = {});

// A fresh temporary folder, removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

  private:
    std::string path_;
};
