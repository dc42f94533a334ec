// tessarine: reads the command line, starts a backend and runs the game.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "content/Content.h"
#include "platform/App.h"
#include "platform/DateTime.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/ScriptPlayer.h"
#include "platform/clients/LocalClients.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlAssetFiles.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextMeasure.h"

namespace {

// Turns the command line into settings, starts the game on one of two backends and returns an exit
// status. parse either returns complete settings or ends the process; main then reads the script,
// prepares the data folder, builds the Runtime, connects a headless or a window backend, registers
// the content and loads the scene. SIGINT and SIGTERM only set a flag, which the backend and the
// window's script player are given to watch. Status 2 stands for a bad command line or script, 1
// for a data folder, scene or screenshot that failed.
constexpr const char* usage =
    "usage: tessarine [--data-dir DIR] [--headless] [--seconds S] [--clock \"YYYY-MM-DD HH:MM:SS\"]\n"
    "                 [--seed N] [--script FILE] [--screenshot FILE] [--language en|id|de]\n"
    "  --script FILE  timed input, one action a line, T in seconds of game time:\n"
    "                 T tap NAME, T click X Y, T drag FROM TO, T key K, T pause, T resume,\n"
    "                 T away MINUTES, T screenshot FILE, T quit\n";

// An empty optional or an empty string means that the option was not given. That is why parse
// refuses empty values for the folder and the two files.
struct CommandLine {
    std::string dataDir;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<platform::DateTime> clock;
    std::optional<uint64_t> seed;
    std::string scriptFile;
    std::string screenshotFile;
    std::optional<platform::SystemLanguage> language;
};

// A signal handler may do very little, and storing to a lock-free atomic is among the things
// allowed. The flag is global because the handler gets no argument through which it could reach
// it.
std::atomic<bool> interrupted{false};
extern "C" void onInterrupt(int) {
    interrupted.store(true);
}

// Since this never returns, code after a failed check in parse can rely on the value being there.
[[noreturn]] void usageError(const std::string& message) {
    std::fprintf(stderr, "tessarine: %s\n%s", message.c_str(), usage);
    std::exit(2);
}

std::optional<double> parseSeconds(const std::string& s) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        // stod stops at the first character it cannot use, so "5s" gives used = 1 against a size
        // of 2 and is refused. Writing !(v >= 0) instead of v < 0 also refuses NaN, and the upper
        // limit refuses infinity. Text without a number makes stod throw, which ends in the catch
        // below.
        if (used != s.size() || !(v >= 0) || v > 1e12) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<uint64_t> parseSeed(const std::string& s) {
    if (s.empty()) return std::nullopt;
    try {
        size_t used = 0;
        if (s[0] == '-') {
            long long v = std::stoll(s, &used, 10);
            if (used != s.size()) return std::nullopt;
            // A negative seed wraps around to the top of the unsigned range: -1 becomes
            // 18446744073709551615.
            return static_cast<uint64_t>(v);
        }
        // stoull would itself skip leading spaces and accept a plus sign; this check refuses " 7"
        // and "+7".
        if (s[0] < '0' || s[0] > '9') return std::nullopt;
        unsigned long long v = std::stoull(s, &used, 10);
        if (used != s.size()) return std::nullopt;
        return static_cast<uint64_t>(v);
    } catch (...) {
        return std::nullopt;
    }
}

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path is accepted here; a relative or empty one falls through to HOME. With
    // neither, the folder is made in the current directory.
    if (xdg && *xdg == '/') return std::string(xdg) + "/tessarine";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/tessarine";
    return ".tessarine";
}

CommandLine parse(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        // Only arguments starting with two dashes are split, and only at the first equals sign, so
        // "--data-dir=a=b" gives the folder "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        auto takeValue = [&]() -> std::string {
            if (hasInlineValue) return value;
            if (i + 1 >= argc) usageError("option " + arg + " needs a value");
            // i is captured by reference, so this moves the loop past the value, which would
            // otherwise be read as the next option. The value is taken as it stands, even with a
            // leading dash, which lets "--seed -5" work.
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        } else if (arg == "--headless") {
            // Without this check, "--headless=false" would switch headless mode on.
            if (hasInlineValue) usageError("option --headless takes no value");
            cl.headless = true;
        } else if (arg == "--data-dir") {
            cl.dataDir = takeValue();
            if (cl.dataDir.empty()) usageError("--data-dir needs a folder");
        } else if (arg == "--seconds") {
            std::string v = takeValue();
            cl.seconds = parseSeconds(v);
            if (!cl.seconds) usageError("--seconds needs a number of seconds >= 0, not '" + v + "'");
        } else if (arg == "--clock") {
            std::string v = takeValue();
            cl.clock = platform::DateTime::parse(v);
            if (!cl.clock) usageError("--clock needs a local time \"YYYY-MM-DD HH:MM:SS\", not '" + v + "'");
        } else if (arg == "--seed") {
            std::string v = takeValue();
            cl.seed = parseSeed(v);
            if (!cl.seed) usageError("--seed needs an integer, not '" + v + "'");
        } else if (arg == "--script") {
            cl.scriptFile = takeValue();
            if (cl.scriptFile.empty()) usageError("--script needs a file");
        } else if (arg == "--screenshot") {
            cl.screenshotFile = takeValue();
            if (cl.screenshotFile.empty()) usageError("--screenshot needs a file");
        } else if (arg == "--language") {
            std::string v = takeValue();
            cl.language = platform::languageFromCode(v);
            if (!cl.language) usageError("--language must be en, id or de, not '" + v + "'");
        } else {
            usageError("unknown option '" + arg + "'");
        }
    }
    return cl;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine cl = parse(argc, argv);

    std::vector<platform::ScriptAction> script;
    // The script is read before the data folder is made, so a bad script ends the run without
    // leaving a folder behind.
    if (!cl.scriptFile.empty()) {
        platform::ScriptParseResult parsed = platform::loadScriptFile(cl.scriptFile);
        if (!parsed.ok()) {
            std::fprintf(stderr, "tessarine: %s\n", parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.actions);
    }

    if (cl.dataDir.empty()) cl.dataDir = defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(cl.dataDir, ec);
    // The result of create_directories is not used, because it is also false when the folder
    // already exists. The second test catches a path that is something other than a folder.
    if (ec || !std::filesystem::is_directory(cl.dataDir, ec)) {
        std::fprintf(stderr, "tessarine: cannot use the data folder %s\n", cl.dataDir.c_str());
        return 1;
    }

    platform::RuntimeOptions options;
    options.dataDir = cl.dataDir;
    options.clockStart = cl.clock;
    options.seed = cl.seed;
    options.language = cl.language;
    options.forcedLanguage = cl.language;
    platform::Runtime runtime(options);
    // No network here: the ads, the account and the events are the placeholders of this machine.
    runtime.setServiceClients(
        [&runtime] { return platform::makeLocalClients(runtime.files().dataPath(), runtime.settings()); });

    // Pictures and sounds under assets/ take the place of the content's placeholders.
    platform::SdlAssetFiles::install(runtime.resources(), platform::SdlAssetFiles::defaultRoot(), 100);

    // Headless, the backend plays the script; with a window, a script player of its own feeds the window.
    platform::HeadlessBackend backend(cl.headless ? std::move(script)
                                                  : std::vector<platform::ScriptAction>{});
    backend.setInterruptFlag(&interrupted);
    // This is the same test as for the backend with its branches swapped, so the script is moved
    // from exactly once and the other player gets an empty list.
    platform::ScriptPlayer windowScript(cl.headless ? std::vector<platform::ScriptAction>{}
                                                    : std::move(script));
    windowScript.setInterruptFlag(&interrupted);
    // Both pointers are declared after the runtime, so what they hold is destroyed before it.
    std::unique_ptr<platform::SdlBackend> window;
    std::unique_ptr<platform::SdlBackend> offscreen;
    if (cl.headless) {
        runtime.setBackend(&backend);
        platform::useFontTextMeasure(runtime);
        // Screenshots of a headless run are drawn offscreen on demand.
        backend.setScreenshotWriter([&offscreen](platform::Runtime& rt, const std::string& path) {
            // Made at the first screenshot and kept for later ones, so a headless run that takes
            // none never builds an SdlBackend.
            if (!offscreen) {
                platform::SdlBackendOptions o;
                o.offscreen = true;
                o.audio = false;
                offscreen = std::make_unique<platform::SdlBackend>(o);
            }
            return offscreen->writeScreenshot(rt, path);
        });
    } else {
        window = std::make_unique<platform::SdlBackend>();
        window->attach(runtime);
        window->setScriptPlayer(&windowScript);
        runtime.setBackend(window.get());
    }
    // The handlers are set once the flag has been handed out; until then an interrupt ends the
    // process in the default way.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);

    std::optional<double> seconds = cl.seconds;

    registerContent();
    if (!runtime.loadScene("Scenes/SceneGame")) return 1;
    runtime.run(seconds);

    int status = 0;
    if (!cl.screenshotFile.empty()) {
        // window is null in a headless run, so it also tells which backend has to draw. This must
        // happen while the backend is still connected. A failure changes only the exit status, and
        // the disconnecting below still takes place.
        bool ok = window ? window->writeScreenshot(runtime, cl.screenshotFile)
                         : backend.writeScreenshot(runtime, cl.screenshotFile);
        if (!ok) {
            std::fprintf(stderr, "tessarine: cannot write the screenshot %s\n", cl.screenshotFile.c_str());
            status = 1;
        }
    }
    runtime.setBackend(nullptr); // the window goes before the runtime
    return status;
}
