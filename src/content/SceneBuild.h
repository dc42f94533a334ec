#pragma once
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace content {

// The popups' shared palette.
inline const platform::Color kPanel{0.13f, 0.12f, 0.19f, 0.97f};
inline const platform::Color kPanelEdge{0.93f, 0.78f, 0.35f, 1};
inline const platform::Color kTitle{1.0f, 0.86f, 0.35f, 1};
inline const platform::Color kButton{0.25f, 0.62f, 0.3f, 1};

// A UI object under `parent` with a rectangle of `size` canvas pixels, placed at `position`.
platform::SceneObject* rect(const char* name, platform::SceneObject* parent, platform::Vec3 position,
                            platform::Vec2 size, platform::Vec2 pivot = {0.5f, 0.5f});

// A text on `o` that lets taps through, with the dark outline every label here wears when `outline`.
platform::Text* addText(platform::SceneObject* o, int fontSize, platform::Color color,
                        platform::TextAnchor anchor, bool wrap, bool outline = true);

} // namespace content
