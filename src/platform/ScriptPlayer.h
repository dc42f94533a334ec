#pragma once
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace platform {

class Runtime;
class SceneObject;

// Plays timed script actions (and input queued by tests) into the frame's input, for either backend.
// A tap presses on the named object (the topmost drawn of that name, see findTapTarget) in one frame and
// releases in the next (pointer button 0 included); a drag presses on one object, moves over a few frames and
// releases over the other; a key goes down in one frame and up in the next. Screenshots go to the runtime's
// backend.
class ScriptPlayer {
  public:
    // Frames a drag spends moving from its start to its end, before the release.
    static constexpr int dragMoveFrames = 8;

    explicit ScriptPlayer(std::vector<ScriptAction> script = {});

    // Adds this frame's scripted input; false when the run is to end (an interrupt).
    bool play(Runtime& runtime, InputState& input);

    // Input for the next frame, for tests.
    void queueTap(std::string objectName);
    void queueDrag(std::string from, std::string to);
    void queueKey(Key key);
    void queueAction(ScriptAction action);
    // A finger's tap at a screen point: whatever is drawn on top there takes it.
    void queueTapAt(Vec2 screenPosition);
    // Every action played and no drag still under way.
    bool finished() const { return next_ >= script_.size() && queued_.empty() && drags_.empty(); }

    // When set and true, the next frame ends the run (an interrupt from the terminal).
    void setInterruptFlag(const std::atomic<bool>* flag) { interrupt_ = flag; }

  private:
    struct Drag {
        int pointer = 0;
        Vec2 from, to;
        int frame = 0; // frames since the press
    };
    void apply(Runtime& runtime, InputState& input, const ScriptAction& action);
    void stepDrags(InputState& input);

    std::vector<ScriptAction> script_;
    size_t next_ = 0;
    std::vector<ScriptAction> queued_;
    std::vector<Key> releaseKeys_;
    std::vector<PointerSample> releasePointers_;
    std::vector<Drag> drags_;
    std::vector<Vec2> tapsAt_;
    int nextPointerId_ = 1;
    std::set<std::string> missingNames_; // names already reported missing
    const std::atomic<bool>* interrupt_ = nullptr;
};

} // namespace platform
