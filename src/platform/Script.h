#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Input.h"

namespace platform {

// One timed action of a scripted run: "T tap NAME", "T click X Y", "T drag FROM TO", "T key K", "T pause",
// "T resume", "T away MINUTES", "T screenshot FILE", "T quit", with T in seconds of game time.
struct ScriptAction {
    enum class Kind { Tap, Click, Drag, Key, Pause, Resume, Away, Screenshot, Quit };
    double time = 0;
    Kind kind = Kind::Quit;
    std::string argument; // object name for Tap and the start of Drag, file for Screenshot
    std::string target;   // where a Drag ends
    Vec2 point;           // where a Click lands, in reference pixels from the upper-left corner
    Key key = Key::Escape;
    double minutes = 0;
    int line = 0;
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions; // in time order (ties keep the file's order)
    std::string error;                 // "FILE:LINE: problem: text of the line" when the script is bad
    bool ok() const { return error.empty(); }
};

// Blank lines and lines starting with '#' are skipped.
ScriptParseResult parseScript(std::string_view text, std::string_view fileName);
// Reads and parses a script file given on the command line.
ScriptParseResult loadScriptFile(const std::string& path);

} // namespace platform
