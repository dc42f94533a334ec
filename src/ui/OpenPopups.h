#pragma once
#include <functional>

namespace platform {
class Canvas;
class SceneObject;
} // namespace platform

// The popups open on the screen: the objects drawn in a canvas of their own in the "UI" layer (every
// popup gets one as it opens), at most three levels under the scene's root. The bubble and the toast
// ask them what lies over them or where there is room.
namespace OpenPopups {

// The first open popup of the scene of `inScene` for which `match` holds, or nullptr. A popup's own
// children are not searched.
const platform::SceneObject*
find(const platform::SceneObject& inScene,
     const std::function<bool(const platform::SceneObject& popup, const platform::Canvas& canvas)>& match);

// Takes taps: it or one of its children or grandchildren is an active picture that catches them, as a
// popup's panel does.
bool catchesTaps(const platform::SceneObject& popup);

// The rectangles of the two objects share some of the screen (false when either has none).
bool overlap(const platform::SceneObject& a, const platform::SceneObject& b);

} // namespace OpenPopups
