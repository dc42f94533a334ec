/*
 * Turns script text into a list of timed actions, or into one error that names the file and line.
 * The text is cut into lines, and each line is eaten word by word from the front: first the time,
 * then the verb, then whatever that verb takes. The first bad line ends the parse and drops the
 * actions read so far, so a caller gets a whole script or none. Good actions are sorted by time at
 * the end, so lines may stand in any order in the file.
 */
#include "platform/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Stripping the carriage return lets files with CRLF line ends parse like those with plain
// newlines, since lines are split at the newline alone.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first whitespace-separated word.
std::string_view nextWord(std::string_view& rest) {
    rest = trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // With no words left, the returned word and the rest are both empty, so callers can keep
    // asking and check for emptiness afterwards.
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return word;
}

std::optional<double> parseNonNegative(std::string_view s) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up, so "5s" fails although it starts with a number. from_chars
    // also reads "inf" and "nan", which the finite check turns away, and it reports an error for
    // an empty word.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

} // namespace

ScriptParseResult parseScript(std::string_view text, std::string_view fileName) {
    ScriptParseResult result;
    int lineNo = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view raw =
            text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        // Going one past the end stops the loop after a last line without a newline. Text that
        // ends in a newline gets one more pass over an empty line, which is skipped.
        start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank lines and '#' lines are skipped, so the number matches what an
        // editor shows.
        ++lineNo;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& problem) {
            result.error = std::string(fileName) + ":" + std::to_string(lineNo) + ": " + problem + ": " +
                           std::string(line);
            result.actions.clear();
            return result;
        };
        std::string_view rest = line;
        std::string_view timeWord = nextWord(rest);
        auto time = parseNonNegative(timeWord);
        if (!time) return fail("expected a time in seconds (a number >= 0) first");
        std::string_view verb = nextWord(rest);
        ScriptAction a;
        a.time = *time;
        a.line = lineNo;
        if (verb == "tap") {
            // The rest of the line is the name, so a tapped object's name may contain spaces. A
            // drag splits its two names at whitespace, so there neither may.
            if (rest.empty()) return fail("tap needs an object name");
            a.kind = ScriptAction::Kind::Tap;
            a.argument = std::string(rest);
        } else if (verb == "click") {
            // A missing number arrives as an empty word and fails to parse, so "click 5" is caught
            // by the check on y, and "click 5 6 7" by the leftover rest.
            auto x = parseNonNegative(nextWord(rest));
            auto y = parseNonNegative(nextWord(rest));
            if (!x || !y || !rest.empty())
                return fail("click needs a point in reference pixels from the upper-left corner: click X Y");
            a.kind = ScriptAction::Kind::Click;
            a.point = Vec2{static_cast<float>(*x), static_cast<float>(*y)};
        } else if (verb == "drag") {
            std::string_view from = nextWord(rest);
            std::string_view to = nextWord(rest);
            if (from.empty() || to.empty() || !rest.empty())
                return fail("drag needs two object names: drag FROM TO");
            a.kind = ScriptAction::Kind::Drag;
            a.argument = std::string(from);
            a.target = std::string(to);
        } else if (verb == "key") {
            std::string_view k = nextWord(rest);
            auto key = keyFromName(k);
            if (k.empty() || !key || !rest.empty())
                return fail("unknown key (Escape, E, R, Q, D, A, S, O, K, L, P, T, Y)");
            a.kind = ScriptAction::Kind::Key;
            a.key = *key;
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (!rest.empty()) return fail(std::string(verb) + " takes nothing after it");
            a.kind = verb == "pause"    ? ScriptAction::Kind::Pause
                     : verb == "resume" ? ScriptAction::Kind::Resume
                                        : ScriptAction::Kind::Quit;
        } else if (verb == "away") {
            std::string_view m = nextWord(rest);
            auto minutes = parseNonNegative(m);
            if (!minutes || !rest.empty()) return fail("away needs minutes (a number >= 0)");
            a.kind = ScriptAction::Kind::Away;
            a.minutes = *minutes;
        } else if (verb == "screenshot") {
            if (rest.empty()) return fail("screenshot needs a file name");
            a.kind = ScriptAction::Kind::Screenshot;
            a.argument = std::string(rest);
        } else {
            return fail(verb.empty()
                            ? std::string("missing action")
                            : "unknown action '" + std::string(verb) +
                                  "' (tap, click, drag, key, pause, resume, away, screenshot, quit)");
        }
        result.actions.push_back(std::move(a));
    }
    // The player walks this list with an index that only moves forward, so an action left out of
    // time order would hold up those behind it.
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScriptAction& x, const ScriptAction& y) { return x.time < y.time; });
    return result;
}

ScriptParseResult loadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParseResult r;
        r.error = path + ": cannot read the script file";
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // The views handed over point into a temporary string that lives until the call returns. The
    // actions keep their own string copies, so nothing refers to it later.
    return parseScript(ss.str(), path);
}

} // namespace platform
