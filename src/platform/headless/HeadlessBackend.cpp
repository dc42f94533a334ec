#include "platform/headless/HeadlessBackend.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace platform {

HeadlessBackend::HeadlessBackend(std::vector<ScriptAction> script) : script_(std::move(script)) {}

void HeadlessBackend::queueTap(std::string objectName) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Tap;
    a.argument = std::move(objectName);
    queued_.push_back(std::move(a));
}

void HeadlessBackend::queueKey(Key key) {
    ScriptAction a;
    a.kind = ScriptAction::Kind::Key;
    a.key = key;
    queued_.push_back(std::move(a));
}

void HeadlessBackend::queueAction(ScriptAction action) {
    queued_.push_back(std::move(action));
}

bool HeadlessBackend::beginFrame(Runtime& runtime, InputState& input) {
    if (interrupt_ && interrupt_->load()) return false;
    // Releases of what went down last frame.
    for (Key k : releaseKeys_)
        input.releaseKey(k);
    releaseKeys_.clear();
    for (PointerSample& s : releasePointers_) {
        input.pointers.push_back(s);
        input.mouseUp[0] = true;
        input.mouseHeld[0] = false;
        input.mousePosition = s.position;
    }
    releasePointers_.clear();

    std::vector<ScriptAction> now;
    now.swap(queued_);
    const double t = runtime.time().time + 1e-9;
    while (next_ < script_.size() && script_[next_].time <= t)
        now.push_back(script_[next_++]);
    for (const ScriptAction& a : now)
        apply(runtime, input, a);
    return true;
}

void HeadlessBackend::apply(Runtime& runtime, InputState& input, const ScriptAction& a) {
    std::string where = a.line > 0 ? "script line " + std::to_string(a.line) + ": " : std::string();
    switch (a.kind) {
    case ScriptAction::Kind::Tap: {
        SceneObject* target = runtime.findObject(a.argument);
        if (!target) {
            runtime.log().write(LogLevel::Warning,
                                where + "no active object named '" + a.argument + "' to tap");
            return;
        }
        Vec3 w = target->worldPosition();
        Vec2 pos = {w.x, w.y};
        if (Camera* cam = Camera::main()) pos = cam->worldToScreenPoint(w);
        PointerSample s;
        s.id = nextPointerId_++;
        s.phase = PointerPhase::Began;
        s.position = pos;
        s.target = target;
        input.pointers.push_back(s);
        input.mouseDown[0] = true;
        input.mouseHeld[0] = true;
        input.mousePosition = pos;
        s.phase = PointerPhase::Ended;
        releasePointers_.push_back(s);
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
        runtime.clock().advance(a.minutes * 60.0);
        return;
    case ScriptAction::Kind::Screenshot:
        if (!writeScreenshot(runtime, a.argument))
            runtime.log().write(LogLevel::Warning, where + "cannot write screenshot " + a.argument);
        return;
    case ScriptAction::Kind::Quit:
        runtime.requestQuit();
        return;
    }
}

bool HeadlessBackend::writeScreenshot(Runtime& runtime, const std::string& path) {
    return screenshotWriter_ && screenshotWriter_(runtime, path);
}

} // namespace platform
