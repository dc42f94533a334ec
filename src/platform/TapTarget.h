#pragma once
// Which object a tap by name aims at: among the active objects of that name, the one drawn on top that a
// finger can aim at (its centre on the screen, not scrolled out of its list), else the one drawn on top.
// "Parent/Child" names a Child whose parent is called Parent (more steps name more ancestors), so one among
// equals can be picked. The tap itself lands where a finger would, at the centre of that object, and whatever
// is drawn on top there takes it.
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {

class Runtime;
class SceneObject;

SceneObject* findTapTarget(Runtime& runtime, std::string_view path);

// The screen point a finger aims at to press the object: the centre of its rectangle, or its position
// when it has none.
Vec2 tapPointOf(const SceneObject& object);

// A point in reference pixels (the game canvas's reference resolution, 540 x 960, origin at the upper-left
// corner as in a screenshot) as a screen point (origin lower-left, y up).
Vec2 referenceToScreen(Runtime& runtime, Vec2 reference);

// What takes a press at the screen point `at` aimed at `named`, when that is something else: the taker as
// "Parent/Child", or "nothing" when nothing there takes pointer input. Empty when the named object takes it,
// or the button it belongs to.
std::string tapTakenInstead(Runtime& runtime, SceneObject& named, Vec2 at);

} // namespace platform
