#pragma once
#include "platform/SceneObject.h"

namespace content {

// A UI object under `parent` with a rectangle of `size` canvas pixels, placed at `position`.
platform::SceneObject* rect(const char* name, platform::SceneObject* parent, platform::Vec3 position,
                            platform::Vec2 size, platform::Vec2 pivot = {0.5f, 0.5f});

} // namespace content
