#pragma once
// The widget kit of the scene builders: every maker takes the object's name, its parent and one options
// struct filled with designated initialisers, for example
//
//     kit::image("Bg", row, {.at = {0, 4, 0}, .size = {528, 68}, .color = kRowBg});
//     kit::label("TextGold", top, {.at = {-165, 450, 0}, .size = {120, 32}, .fontSize = 22, .text = "5",
//                                  .anchor = TextAnchor::MiddleLeft});
//     kit::button("ButtonClose", o, {.at = {214, 394, 0}, .size = {52, 52}, .owner = popup});
//
// Designators must follow the order the fields are declared in, so a swapped option does not compile, and
// whatever is left out keeps its default. Positions and sizes are canvas pixels of the 540 x 960 portrait
// screen (origin at the parent's centre, y up) for UI objects, world units for sprites and particles.
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

class ClickableGenericButton;
class Engine;
class GenericButtonBehaviour;

namespace platform {
class ParticleSystem;
}

namespace kit {

// A yes/no option that only a bool sets: a text or a pointer given in its place does not compile.
struct Flag {
    bool value = false;
    constexpr Flag(bool v) : value(v) {}
    template <class T> Flag(T*) = delete;
    constexpr operator bool() const { return value; }
};

// The popups' shared palette.
inline const platform::Color kPanel{0.13f, 0.12f, 0.19f, 0.97f};
inline const platform::Color kPanelEdge{0.93f, 0.78f, 0.35f, 1};
inline const platform::Color kTitle{1.0f, 0.86f, 0.35f, 1};
inline const platform::Color kButton{0.25f, 0.62f, 0.3f, 1};
// Figures (gold, tokens, costs) and the softer secondary lines of a popup.
inline const platform::Color kGold{1.0f, 0.9f, 0.45f, 1};
inline const platform::Color kSoft{0.8f, 0.95f, 0.8f, 1};
// A list row's face and the dark well behind bars and lists.
inline const platform::Color kRow{0.24f, 0.21f, 0.3f, 1};
inline const platform::Color kWell{0.08f, 0.07f, 0.1f, 0.9f};
// The paler secondary lines of the tabs and the shop.
inline const platform::Color kPale{0.85f, 0.85f, 0.95f, 1};
// A light card for texts whose figures the word tables colour dark, and the ink written on it.
inline const platform::Color kPaper{0.94f, 0.92f, 0.85f, 1};
inline const platform::Color kInk{0.16f, 0.12f, 0.22f, 1};

// An object without a rectangle, placed at `at`.
platform::SceneObject* node(const char* name, platform::SceneObject* parent, platform::Vec3 at = {});

struct Box {
    platform::Vec3 at{};
    platform::Vec2 size{};
    platform::Vec2 pivot{0.5f, 0.5f};
};
// A UI object with a rectangle.
platform::SceneObject* rect(const char* name, platform::SceneObject* parent, const Box& box);

struct Picture {
    platform::Vec3 at{};
    platform::Vec2 size{};
    const char* sprite = nullptr; // none: a flat rectangle in `color`
    platform::Color color = platform::Color::white();
    platform::Vec2 pivot{0.5f, 0.5f};
    Flag catchesTaps = false; // true: nothing behind it is pressed
};
// A UI picture.
platform::Image* image(const char* name, platform::SceneObject* parent, const Picture& picture);

struct TextStyle {
    int fontSize = 20;
    platform::Color color = platform::Color::white();
    platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter;
    Flag wrap = false;
    Flag outline = true; // the dark edge every label of the game wears
};
// A text on an existing object; it lets taps through.
platform::Text* addText(platform::SceneObject* object, const TextStyle& style);

struct Words {
    platform::Vec3 at{};
    platform::Vec2 size{};
    int fontSize = 20;
    std::string text{};
    const char* key = nullptr; // a word-table key: the label shows its wording in the current language
    platform::Color color = platform::Color::white();
    platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter;
    Flag wrap = false;
    Flag outline = true;
    platform::Vec2 pivot{0.5f, 0.5f};
};
// A label: a UI object with a text. With a key its text starts as the key and is looked up once shown.
// Centred in the row of a corner button beside it, it is narrowed to keep clear of it (see `corner`).
platform::Text* label(const char* name, platform::SceneObject* parent, const Words& words);

struct Press {
    platform::Vec3 at{};
    platform::Vec2 size{};
    const char* sprite = nullptr;
    platform::Color color = platform::Color::white();
    platform::Vec2 pivot{0.5f, 0.5f};
    ClickableGenericButton* owner = nullptr; // receives the command; none: the controller's own button
    Engine* engine = nullptr;                // set: the button is one of the controller's command buttons
    Flag onRelease = false; // the press counts when released, so a drag over it scrolls instead
};
// A button: a picture catching taps whose object name is the command it sends.
platform::SceneObject* button(const char* name, platform::SceneObject* parent, const Press& press);

struct Caption {
    int fontSize = 22;
    std::string text{};
    const char* key = nullptr;
    Flag wrap = false;
    platform::Vec2 inset{}; // the caption is this much smaller than the button
};
// The child "Text" of a button, over the whole button.
platform::Text* caption(platform::SceneObject* button, const Caption& caption);
// The caption of a button made with one, or none.
platform::Text* captionOf(platform::SceneObject* button);

struct Captioned {
    platform::SceneObject* button;
    platform::Text* caption;
    // Keeps the caption in `where` (a text pointer or reference) and gives the button.
    template <class T> platform::SceneObject* storeCaption(T& where) const {
        where = caption;
        return button;
    }
};
// A button with its caption.
Captioned button(const char* name, platform::SceneObject* parent, const Press& press, const Caption& words);

struct Corner {
    platform::Vec3 at{};
    ClickableGenericButton* owner = nullptr;
    const char* sign = "X"; // "X" closes, "?" helps
    platform::Vec2 size{48, 48};
    std::optional<platform::Color> color{}; // by default red to close, the button green to help
    int fontSize = 22;
};
// A small square button in a popup's corner that carries a sign instead of words. A centred label in
// its row, made before or after it (a popup's title), is narrowed about its centre to end short of it.
platform::SceneObject* corner(const char* name, platform::SceneObject* parent, const Corner& corner);

// A popup body: a light edge around a dark panel, both catching taps.
platform::SceneObject* panel(const char* name, platform::SceneObject* parent, const Box& box);

struct Stop {
    const char* command;
    float x; // in track coordinates, from its left edge
};
struct Switch {
    platform::Vec3 at{}; // the left edge of the track
    std::vector<Stop> stops{};
    float stopWidth = 70;
    ClickableGenericButton* owner = nullptr;
};
// A switch: a knob named `knobName` sliding on a dark track behind clear caption buttons at its stops.
// The captions, in stop order, are `captions`; the knob is returned.
platform::SceneObject* toggle(const char* knobName, platform::SceneObject* parent, const Switch& options,
                              std::vector<platform::Text*>* captions = nullptr);

enum class Layout {
    None,   // the builder places the content's children
    Column, // a column of rows, `spacing` apart
    Grid,   // a grid of `cell`s, `columns` wide, `spacing` apart
};
struct Scroll {
    platform::Vec3 at{};
    platform::Vec2 size{};
    platform::Color background = platform::Color::white();
    Layout layout = Layout::None;
    float spacing = 0;
    float padding = 0;
    platform::Vec2 cell{};
    int columns = 1;
};
// A vertical scroll view catching drags, whose content, named `contentName`, hangs from the view's top
// edge and grows downwards with its layout; the content is returned.
platform::SceneObject* scrollView(const char* name, const char* contentName, platform::SceneObject* parent,
                                  const Scroll& scroll);

struct Figure {
    platform::Vec3 at{};
    const char* sprite = nullptr;
    int order = 0; // in the "Game" sorting layer
};
// A sprite of the battle field.
platform::SceneObject* sprite(const char* name, platform::SceneObject* parent, const Figure& figure);

struct Particles {
    platform::Vec3 at{};
    platform::Color color = platform::Color::white();
    Flag looping = false;
    float duration = 1;
    float emissionRate = 10;
    int burstCount = 0;
    float lifetime = 1;
    float speed = 2;
    float size = 0.1f;
    int maxParticles = 200;
    float shapeRadius = 0;
    Flag playOnAwake = true; // false: it waits for its owner to play it
    Flag onCanvas = false;   // a small rectangle of the canvas instead of an object of the field
};
// The popups' sparks, waiting to be played: one burst of `count`, or a steady stream.
Particles popupBurst(platform::Vec3 at, platform::Color color, int count);
Particles popupStream(platform::Vec3 at, platform::Color color);

// Gives a particle system the options' look and timing (the placement options aside).
void configure(platform::ParticleSystem& system, const Particles& options);
// A particle effect, hidden until its owner shows it.
platform::SceneObject* particles(const char* name, platform::SceneObject* parent, const Particles& options);

// What every scene builder names unqualified: `using namespace kit::names;`.
namespace names {
using kit::kButton;
using kit::kGold;
using kit::kPale;
using kit::kPanel;
using kit::kInk;
using kit::kPanelEdge;
using kit::kPaper;
using kit::kRow;
using kit::kSoft;
using kit::kTitle;
using kit::kWell;
using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;
using platform::Vec3;
} // namespace names

} // namespace kit
