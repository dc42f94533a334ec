/*
 * Feeds scripted and queued actions into each frame's input as pointer samples, mouse state and
 * key presses. A press and its release need separate frames, so applying an action stores the
 * release in a list that the next frame's play works off first. Drags stay in a list of their own
 * and advance one step per frame until they let go. Actions that are not input, such as pausing or
 * skipping time, act on the runtime directly.
 */
#include "platform/ScriptPlayer.h"
#include "platform/TapTarget.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace platform {

namespace {

// Writes the press twice, as a pointer sample and as mouse button 0, so code reading either one
// sees it.
void pressPointer(InputState& input, const PointerSample& s) {
    input.pointers.push_back(s);
    input.mouseDown[0] = true;
    input.mouseHeld[0] = true;
    input.mousePosition = s.position;
}

void releasePointer(InputState& input, const PointerSample& s) {
    input.pointers.push_back(s);
    input.mouseUp[0] = true;
    input.mouseHeld[0] = false;
    input.mousePosition = s.position;
}

} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> script) : script_(std::move(script)) {}

void ScriptPlayer::queueTap(std::string objectName) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Tap;
    a.argument = std::move(objectName);
    queued_.push_back(std::move(a));
}

void ScriptPlayer::queueDrag(std::string from, std::string to) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Drag;
    a.argument = std::move(from);
    a.target = std::move(to);
    queued_.push_back(std::move(a));
}

void ScriptPlayer::queueKey(Key key) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Key;
    a.key = key;
    queued_.push_back(std::move(a));
}

void ScriptPlayer::queueAction(ScriptAction action) {
    queued_.push_back(std::move(action));
}

bool ScriptPlayer::play(Runtime& runtime, InputState& input) {
    // The interrupt is checked before anything else, so the ending frame gets no releases and
    // plays no actions.
    if (interrupt_ && interrupt_->load()) return false;
    // Releases of what went down last frame.
    for (Key k : releaseKeys_)
        input.releaseKey(k);
    // Must be emptied before the actions below run, because they fill the same lists with the
    // releases for the next frame.
    releaseKeys_.clear();
    for (PointerSample& s : releasePointers_)
        releasePointer(input, s);
    releasePointers_.clear();
    // Runs ahead of the new actions, so a drag begun in this frame makes its first move in the
    // next one.
    stepDrags(input);

    std::vector<ScriptAction> now;
    // Taking the queue out first means that an action queued while these are being applied waits
    // for the next frame. Queued actions also go ahead of script actions due in the same frame.
    now.swap(queued_);
    // The small allowance covers rounding in the clock: ten steps of 0.1 add up to slightly less
    // than 1, and an action set for 1 should still play on that frame.
    const double t = runtime.time().time + 1e-9;
    while (next_ < script_.size() && script_[next_].time <= t)
        now.push_back(script_[next_++]);
    for (const ScriptAction& a : now)
        apply(runtime, input, a);
    return true;
}

void ScriptPlayer::tapAt(InputState& input, Vec2 at) {
    PointerSample s;
    s.id = nextPointerId_++;
    s.phase = PointerPhase::Began;
    s.position = at;
    pressPointer(input, s);
    // The same sample, with the same pointer id, is kept as the release, so the dispatcher can
    // match it to the press.
    s.phase = PointerPhase::Ended;
    releasePointers_.push_back(s);
}

void ScriptPlayer::stepDrags(InputState& input) {
    for (auto it = drags_.begin(); it != drags_.end();) {
        Drag& d = *it;
        ++d.frame;
        PointerSample s;
        s.id = d.pointer;
        // With 8 move frames and 10 hold frames, frame 4 is halfway, frame 8 reaches the end,
        // frames 9 to 18 repeat the end position, and frame 19 releases.
        if (d.frame <= dragMoveFrames + dragHoldFrames) {
            // Moves are raycast like a finger's, so handlers see what is under the pointer.
            float k = std::min(1.0f, static_cast<float>(d.frame) / dragMoveFrames);
            s.phase = PointerPhase::Moved;
            s.position = d.from + (d.to - d.from) * k;
            input.pointers.push_back(s);
            input.mousePosition = s.position;
            ++it;
        } else {
            s.phase = PointerPhase::Ended;
            s.position = d.to;
            releasePointer(input, s);
            it = drags_.erase(it);
        }
    }
}

void ScriptPlayer::reportCover(Runtime& runtime, const std::string& what, SceneObject& named, Vec2 at) {
    // This only reports. The press is still sent to the same point, whoever receives it there.
    std::string taker = tapTakenInstead(runtime, named, at);
    if (!taker.empty()) runtime.log().write(LogLevel::Info, what + " was taken by " + taker);
}

void ScriptPlayer::apply(Runtime& runtime, InputState& input, const ScriptAction& a) {
    std::string where = a.line > 0 ? "script line " + std::to_string(a.line) + ": " : std::string();
    auto find = [&](const std::string& name, const char* what) -> SceneObject* {
        SceneObject* o = findTapTarget(runtime, name);
        // A script that keeps pressing a missing button would otherwise fill the log.
        if (!o && missingNames_.insert(name).second)
            runtime.log().write(LogLevel::Warning,
                                where + "no active object named '" + name + "' to " + what);
        return o;
    };
    switch (a.kind) {
    case ScriptAction::Kind::Tap: {
        SceneObject* target = find(a.argument, "tap");
        if (!target) return;
        const Vec2 at = tapPointOf(*target);
        reportCover(runtime, where + "tap " + a.argument, *target, at);
        tapAt(input, at);
        return;
    }
    case ScriptAction::Kind::Click:
        tapAt(input, referenceToScreen(runtime, a.point));
        return;
    case ScriptAction::Kind::Drag: {
        SceneObject* from = find(a.argument, "drag");
        // Both names are looked up before either is checked, so a drag with two missing objects
        // reports both.
        SceneObject* to = find(a.target, "drag onto");
        if (!from || !to) return;
        Drag d;
        d.pointer = nextPointerId_++;
        d.from = tapPointOf(*from);
        // The end point is fixed at the press. If the target object moves during the drag, the
        // pointer still goes to the old place.
        d.to = tapPointOf(*to);
        reportCover(runtime, where + "drag " + a.argument, *from, d.from);
        PointerSample s;
        s.id = d.pointer;
        s.phase = PointerPhase::Began;
        s.position = d.from;
        pressPointer(input, s);
        drags_.push_back(d);
        return;
    }
    case ScriptAction::Kind::Key:
        input.pressKey(a.key);
        releaseKeys_.push_back(a.key);
        return;
    case ScriptAction::Kind::Pause:
        runtime.setPaused(true);
        return;
    case ScriptAction::Kind::Resume:
        runtime.setPaused(false);
        return;
    case ScriptAction::Kind::Away:
        // The script gives minutes and the clock is advanced in seconds: 1.5 becomes 90.
        runtime.clock().advance(a.minutes * 60.0);
        return;
    case ScriptAction::Kind::Screenshot:
        if (!runtime.backend() || !runtime.backend()->writeScreenshot(runtime, a.argument))
            runtime.log().write(LogLevel::Warning, where + "cannot write screenshot " + a.argument);
        return;
    case ScriptAction::Kind::Quit:
        // The loop in play goes on after this, so other actions due in the same frame are still
        // applied.
        runtime.requestQuit();
        return;
    }
}

} // namespace platform
