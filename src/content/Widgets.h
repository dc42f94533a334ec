#pragma once
// Widgets for the scene builders, with named options so that a swapped argument cannot compile:
//   content::image("Bg", popup, {.at = {0, 40, 0}, .size = {400, 80}, .color = content::kPanel});
#include "content/SceneBuild.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

class ClickableGenericButton;
namespace platform {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

namespace content {

// Figures (gold, tokens, costs) and the softer secondary lines of a popup.
inline const platform::Color kGold{1.0f, 0.9f, 0.45f, 1};
inline const platform::Color kSoft{0.8f, 0.95f, 0.8f, 1};

struct ImageOptions {
    platform::Vec3 at{};
    platform::Vec2 size{100, 100};
    platform::Color color = platform::Color::white();
    const char* sprite = nullptr;
    bool blocksTaps = false; // catches taps, so nothing behind it is pressed
    platform::Vec2 pivot{0.5f, 0.5f};
};
platform::Image* image(const char* name, platform::SceneObject* parent, const ImageOptions& o);

struct LabelOptions {
    platform::Vec3 at{};
    platform::Vec2 size{100, 30};
    int fontSize = 20;
    platform::Color color = platform::Color::white();
    platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter;
    bool wrap = false;
    bool outline = true;
    platform::Vec2 pivot{0.5f, 0.5f};
};
platform::Text* label(const char* name, platform::SceneObject* parent, const LabelOptions& o);

struct ButtonOptions {
    platform::Vec3 at{};
    platform::Vec2 size{200, 60};
    ClickableGenericButton* owner = nullptr; // receives the object's name as its command
    platform::Color color = kButton;
    const char* sprite = nullptr;
    int fontSize = 22;      // of the child label "Text"
    bool withLabel = true;  // without, the button has no child label
    bool onRelease = false; // sends on release (a tap that barely moved) instead of on press
};
// The button's object; its label, when it has one, is the child "Text".
platform::SceneObject* button(const char* name, platform::SceneObject* parent, const ButtonOptions& o);
// The label of a button made above, or nullptr.
platform::Text* buttonLabel(platform::SceneObject* button);

// A small square button in a popup's corner that carries a sign instead of words: "X" closes, "?" helps.
struct CornerOptions {
    platform::Vec3 at{};
    ClickableGenericButton* owner = nullptr;
    const char* sign = "X";
    float size = 48;
};
platform::SceneObject* corner(const char* name, platform::SceneObject* parent, const CornerOptions& o);

// A panel with a thin light edge: the body of every popup. Catches taps.
platform::SceneObject* panel(const char* name, platform::SceneObject* parent, platform::Vec2 size,
                             platform::Vec3 at = {});

struct BurstOptions {
    platform::Vec3 at{};
    platform::Color color = platform::Color::white();
    int burst = 30;
    bool looping = false;
};
// A particle effect that starts inactive.
platform::ParticleSystem* burst(const char* name, platform::SceneObject* parent, const BurstOptions& o);

} // namespace content
