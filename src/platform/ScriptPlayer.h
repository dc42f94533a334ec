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
// Pointer actions go where a finger would and reach whatever is drawn on top there. A tap presses at the
// centre of the named object (the topmost drawn of that name, see findTapTarget) in one frame and releases in
// the next (pointer button 0 included); when something else takes it (a popup over the object), the log says
// what. A click does the same at a point in reference pixels. A drag presses on one object, moves over a few
// frames to the other, stops there and releases; a key goes down in one frame and up in the next. Screenshots
// go to the runtime's backend.
class ScriptPlayer {
  public:
    // Frames a drag spends moving from its start to its end, then holding still there before the release
    // (a finger that stops before it lifts, so a dragged list stays where it was left instead of flinging
    // on).
    static constexpr int dragMoveFrames = 8;
    static constexpr int dragHoldFrames = 10;

    explicit ScriptPlayer(std::vector<ScriptAction> script = {});

    // Adds this frame's scripted input; false when the run is to end (an interrupt).
    bool play(Runtime& runtime, InputState& input);

    // Input for the next frame, for tests.
    void queueTap(std::string objectName);
    void queueDrag(std::string from, std::string to);
    void queueKey(Key key);
    void queueAction(ScriptAction action);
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
    // Press at a screen point now, release in the next frame.
    void tapAt(InputState& input, Vec2 at);
    // Logs what takes a press at `at` aimed at `named`, when that is not the named object's own receiver.
    void reportCover(Runtime& runtime, const std::string& what, SceneObject& named, Vec2 at);

    std::vector<ScriptAction> script_;
    size_t next_ = 0;
    std::vector<ScriptAction> queued_;
    std::vector<Key> releaseKeys_;
    std::vector<PointerSample> releasePointers_;
    std::vector<Drag> drags_;
    int nextPointerId_ = 1;
    std::set<std::string> missingNames_; // names already reported missing
    const std::atomic<bool>* interrupt_ = nullptr;
};

} // namespace platform
