/*
 * Runs the game inside the test process on a headless backend and lets a test drive it frame by
 * frame. boot() builds a new runtime on the data folder and loads the scene; input is queued on
 * the backend and takes effect in the frames stepped afterwards. quit() and kill() both end the
 * runtime, but the folder and the carried clock time outlive it, so a later boot() continues from
 * them. Reads of data files first wait for the game's writers. The program itself can also be run
 * as a separate process, with its output and exit status collected.
 */
#include "support/GameHarness.h"

#include "platform/AssetGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

#include "battle/BossManager.h"
#include "content/Content.h"
#include "platform/DateTime.h"
#include "platform/TapTarget.h"
#include "platform/clients/LocalClients.h"
#include "platform/sdl/SdlTextMeasure.h"

namespace fs = std::filesystem;

namespace {
std::string makeTempDir() {
    // mkdtemp replaces the six X in place with a unique ending, so the string must be modifiable
    // and holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "tessarine-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}
} // namespace

platform::RuntimeOptions quietRuntimeOptions(const std::string& dataDir, std::string_view clock) {
    platform::RuntimeOptions o;
    o.dataDir = dataDir;
    o.logToStderr = false;
    o.captureLog = true;
    if (!clock.empty()) o.clockStart = platform::DateTime::parse(std::string(clock));
    return o;
}

TempDir::TempDir() : path_(makeTempDir()) {}
TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// Only a folder made here is owned and removed by the destructor; one passed in by the test stays,
// so that several harnesses can use it in turn.
GameHarness::GameHarness(GameHarnessOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        dataDir_ = makeTempDir();
        ownsDataDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
    }
}

GameHarness::~GameHarness() {
    // The runtime goes before its folder is removed, and without quit hooks: a test that wants the
    // save made on quitting calls quit() itself.
    kill();
    // The placeholder pictures and sounds that boot() installed go with the game.
    platform::AssetGenerator::install(nullptr);
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

void GameHarness::boot() {
    // A game still running is ended first, which also adds its time to clockCarry_ before the new
    // start time is worked out.
    kill();
    platform::RuntimeOptions ro;
    ro.dataDir = dataDir_;
    auto start = platform::DateTime::parse(options_.clock);
    if (!start) throw std::invalid_argument("bad harness clock: " + options_.clock);
    // With a clock of 12:00:00 and 150 s carried from earlier boots, this one starts at 12:02:30.
    ro.clockStart = start->plusSeconds(clockCarry_);
    ro.seed = options_.seed;
    ro.language = options_.language;
    ro.forcedLanguage = options_.forcedLanguage;
    ro.logToStderr = options_.echoLog;
    ro.captureLog = true;
    runtime_ = std::make_unique<platform::Runtime>(ro);
    backend_ = std::make_unique<platform::HeadlessBackend>();
    runtime_->setBackend(backend_.get());
    if (options_.clients) {
        runtime_->setServiceClients(options_.clients);
    } else {
        // The maker is called when services start, not here, so it takes the runtime's pointer and
        // asks for the path and settings at that time.
        platform::Runtime* rt = runtime_.get();
        runtime_->setServiceClients(
            [rt] { return platform::makeLocalClients(rt->files().dataPath(), rt->settings()); });
    }
    platform::useFontTextMeasure(*runtime_);
    registerContent();
    if (!runtime_->loadScene(options_.scene)) throw std::runtime_error("no scene " + options_.scene);
    step(1);
}

void GameHarness::step(int frames) {
    for (int i = 0; i < frames && runtime_; ++i)
        runtime_->frame();
}

void GameHarness::runSeconds(double seconds) {
    if (!runtime_) return;
    // The small margin absorbs rounding in the summed frame times; without it, a sum a hair below
    // the target would cost one extra frame.
    double end = runtime_->time().unscaledTime + seconds - 1e-9;
    while (runtime_->time().unscaledTime < end)
        runtime_->frame();
}

bool GameHarness::tap(std::string_view objectName) {
    // Looked up before anything is queued, so a missing target returns false with no frame run and
    // no tap left waiting.
    if (!platform::findTapTarget(*runtime_, objectName)) return false;
    backend_->queueTap(std::string(objectName));
    step(2);
    return true;
}

void GameHarness::click(float x, float y) {
    platform::ScriptAction a;
    a.kind = platform::ScriptAction::Kind::Click;
    a.point = {x, y};
    backend_->queueAction(a);
    step(2);
}

bool GameHarness::pickFirstMedal(std::string_view choice) {
    // At most 180 frames, 3 s of game time, and it stops as soon as the choice exists.
    for (int i = 0; i < 180 && !find(choice); ++i)
        step();
    if (!tap(choice)) return false;
    // The bubble does not take taps at once. The result is also false when there is no bubble to
    // tap after this wait.
    runSeconds(0.6);
    return tap("PopupTutorial");
}

void GameHarness::pressKey(platform::Key key) {
    backend_->queueKey(key);
    step(2);
}

void GameHarness::pause() {
    runtime_->setPaused(true);
}
void GameHarness::resume() {
    runtime_->setPaused(false);
}
void GameHarness::away(double minutes) {
    runtime_->clock().advance(minutes * 60.0);
}

void GameHarness::quit() {
    if (!runtime_) return;
    runtime_->runQuitHooks();
    kill();
}

void GameHarness::kill() {
    if (!runtime_) return;
    // Read before the runtime is reset, since both values go with it. 30 s of play and a clock
    // offset of 120 s add 150 s to the carry.
    clockCarry_ += runtime_->time().unscaledTime + runtime_->clock().offsetSeconds();
    // The runtime holds a plain pointer to the backend, so it must be destroyed first.
    runtime_.reset();
    backend_.reset();
}

void GameHarness::restart() {
    quit();
    boot();
}

platform::SceneObject* GameHarness::find(std::string_view name, bool includeInactive) const {
    return runtime_ ? runtime_->findObject(name, includeInactive) : nullptr;
}

std::vector<std::string> GameHarness::logLines() const {
    std::vector<std::string> out;
    if (!runtime_) return out;
    for (auto& l : runtime_->log().captured())
        out.push_back(l.text);
    return out;
}

// The fragment must lie within a single log line; text that spans two lines is not found.
bool GameHarness::logContains(std::string_view fragment) const {
    for (auto& l : logLines())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

int GameHarness::logCount(std::string_view exactLine) const {
    int n = 0;
    for (auto& l : logLines())
        if (l == exactLine) ++n;
    return n;
}

void GameHarness::clearLog() {
    if (runtime_) runtime_->log().clearCaptured();
}

std::string GameHarness::dataFilePath(std::string_view name) const {
    return dataDir_ + "/" + std::string(name);
}

// Saves and settings are written by threads of their own: what the game wrote so far is read, not a
// file on its way.
void GameHarness::waitForWriters() const {
    // Null when no game is up, and then there are no saves to wait for.
    if (BossManager* root = BossManager::sharedBossManager.get()) root->WaitForSaves();
    if (runtime_) runtime_->settings().flush();
}

// nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> GameHarness::readDataFile(std::string_view name) const {
    waitForWriters();
    std::ifstream in(dataFilePath(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole content. Folders in `name` must already exist, as the stream does not create
// them, and the game's writers are not waited for.
void GameHarness::writeDataFile(std::string_view name, std::string_view content) const {
    std::ofstream out(dataFilePath(name), std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

bool GameHarness::dataFileExists(std::string_view name) const {
    waitForWriters();
    // An error while looking counts as no file instead of throwing.
    std::error_code ec;
    return fs::exists(dataFilePath(name), ec);
}

ProgramResult runTessarine(const std::vector<std::string>& args) {
    std::string cmd = shellQuote(TESSARINE_BINARY);
    for (auto& a : args)
        cmd += " " + shellQuote(a);
    cmd += " 2>&1";
    ProgramResult r;
    FILE* p = popen(cmd.c_str(), "r");
    // exitStatus keeps its default of -1 when the shell could not be started.
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.output.append(buf, n);
    int status = pclose(p);
    // The wait status packs more than the exit code, so the code is extracted: a program ending
    // with 3 gives 3, and an end other than a normal exit gives -1.
    r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
