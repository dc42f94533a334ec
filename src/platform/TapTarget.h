#pragma once
// Which object a tap by name presses: among the active objects of that name, the one drawn on top, as a
// finger would reach it. "Parent/Child" names a Child whose parent is called Parent (more steps name more
// ancestors), so one among equals can be picked.
#include <string_view>

namespace platform {

class Runtime;
class SceneObject;

SceneObject* findTapTarget(Runtime& runtime, std::string_view path);

} // namespace platform
