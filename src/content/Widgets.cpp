/*
 * Builds the game's UI pieces and effects from small option structs, each builder resting on
 * simpler ones: `node` under `rect`, `rect` under `image` and `label`, and those under buttons,
 * panels, toggles and scroll views. Corner buttons and labels also adjust to each other: whichever
 * is made second triggers `keepClear`, so the order of creation does not matter. Particle options
 * can be prepared by the popup helpers, then applied by `particles` or `configure`.
 */
#include "content/Widgets.h"

#include <string_view>

#include "battle/Engine.h"
#include "core/Refs.h"
#include "localization/TextLanguageTranslator.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace kit {

namespace {
const Color kTrack{0.06f, 0.06f, 0.1f, 1};
const Color kKnob{0.2f, 0.5f, 0.25f, 1};
// Fully transparent, for the toggle's stops: they take taps while the track and knob stay visible.
const Color kClear{1, 1, 1, 0};

// Marks a corner button, so a centred label made after it still keeps clear of it.
class CornerMark : public platform::Component {};

constexpr float kCornerGap = 6; // between a corner button and the words beside it

// A centred label in the same row as a corner button is narrowed about its centre to end `kCornerGap`
// before the corner, so its words never run under the button; best fit then draws them smaller.
void keepClear(SceneObject* label, const SceneObject* corner) {
    auto* text = label->getComponent<platform::Text>();
    auto* rect = label->getComponent<platform::RectTransform>();
    const auto* cornerRect = corner->getComponent<platform::RectTransform>();
    // An object that is itself a button is left alone even if it carries a text, because narrowing
    // its rectangle would change the button's own size.
    if (!text || !rect || !cornerRect || label->getComponent<GenericButtonBehaviour>()) return;
    // Depends on the anchors being numbered three to a row as left, centre, right, so that
    // remainder 1 means centred. Reordering that enum would break the test.
    const int column = static_cast<int>(text->alignment) % 3;
    if (column != 1) return; // only centred words keep their place when their box narrows about its centre
    // The two local positions are compared directly, which is valid only when both objects share a
    // parent; the callers pass siblings.
    const Vec3 at = label->localPosition(), cornerAt = corner->localPosition();
    const Vec2 size = rect->size, cornerSize = cornerRect->size;
    // A position marks the pivot, so the lower edge lies pivot times height beneath it: y 0,
    // height 40 and pivot 0.5 give -20 to 20. Boxes that only touch count as separate rows.
    const float bottom = at.y - rect->pivot.y * size.y;
    const float cornerBottom = cornerAt.y - cornerRect->pivot.y * cornerSize.y;
    if (bottom >= cornerBottom + cornerSize.y || cornerBottom >= bottom + size.y) return; // another row
    const float centre = at.x + (0.5f - rect->pivot.x) * size.x;
    const float cornerLeft = cornerAt.x - cornerRect->pivot.x * cornerSize.x;
    // Half the width the label may keep, measured from its centre towards the side the corner is
    // on. With the centre at 0 and a corner spanning 150 to 190, room is 150 - 6 = 144, so a label
    // 400 wide shrinks to 288.
    const float room = cornerLeft + cornerSize.x / 2 > centre
                           ? cornerLeft - kCornerGap - centre
                           : centre - (cornerLeft + cornerSize.x) - kCornerGap;
    if (room <= 0 || 2 * room >= size.x) return; // the corner is inside the words' box, or clear of it
    rect->size.x = 2 * room;
    // Uses the width just set, so it must follow that assignment. Moving x holds the centre still
    // when the pivot is off-centre: with pivot 0, centre 0 and width 288, x becomes -144.
    label->setLocalPosition({centre - (0.5f - rect->pivot.x) * rect->size.x, at.y, at.z});
}
} // namespace

SceneObject* node(const char* name, SceneObject* parent, Vec3 at) {
    SceneObject* o = platform::createObject(name, parent);
    o->setLocalPosition(at);
    return o;
}

SceneObject* rect(const char* name, SceneObject* parent, const Box& box) {
    SceneObject* o = node(name, parent, box.at);
    auto* r = o->addComponent<platform::RectTransform>();
    r->size = box.size;
    r->pivot = box.pivot;
    return o;
}

platform::Image* image(const char* name, SceneObject* parent, const Picture& picture) {
    SceneObject* o = rect(name, parent, {.at = picture.at, .size = picture.size, .pivot = picture.pivot});
    auto* img = o->addComponent<platform::Image>();
    img->color = picture.color;
    // With no path nothing is loaded and the sprite stays null, leaving the picture only its
    // colour.
    img->sprite = picture.sprite ? platform::Resources::loadSprite(picture.sprite) : nullptr;
    img->raycastTarget = picture.catchesTaps;
    return img;
}

platform::Text* addText(SceneObject* object, const TextStyle& style) {
    auto* t = object->addComponent<platform::Text>();
    t->fontSize = style.fontSize;
    t->color = style.color;
    t->alignment = style.anchor;
    t->wrap = style.wrap;
    // Keeps words from catching taps, so a tap on a caption is left to the button face behind it.
    t->raycastTarget = false;
    if (style.outline) {
        auto* edge = object->addComponent<platform::Outline>();
        edge->effectColor = Color{0, 0, 0, 0.75f};
        edge->effectDistance = 2;
    }
    return t;
}

platform::Text* label(const char* name, SceneObject* parent, const Words& words) {
    SceneObject* o = rect(name, parent, {.at = words.at, .size = words.size, .pivot = words.pivot});
    platform::Text* t = addText(o, {.fontSize = words.fontSize,
                                    .color = words.color,
                                    .anchor = words.anchor,
                                    .wrap = words.wrap,
                                    .outline = words.outline});
    // A key takes precedence over `words.text`: the key itself is put in as the first text and
    // also handed to the translator.
    t->text = words.key ? std::string(words.key) : words.text;
    if (words.key) o->addComponent<TextLanguageTranslator>()->TextKeyword = words.key;
    // Covers corner buttons made before this label; `corner` covers the opposite order. It has to
    // run after the text is added, as `keepClear` ignores objects without one.
    if (parent)
        for (int i = 0; i < parent->childCount(); ++i)
            if (const SceneObject* sibling = parent->getChild(i); sibling->getComponent<CornerMark>())
                keepClear(o, sibling);
    return t;
}

SceneObject* button(const char* name, SceneObject* parent, const Press& press) {
    // The face must catch taps, because the caption put on it does not.
    platform::Image* face = image(name, parent,
                                  {.at = press.at,
                                   .size = press.size,
                                   .sprite = press.sprite,
                                   .color = press.color,
                                   .pivot = press.pivot,
                                   .catchesTaps = true});
    SceneObject* o = face->gameObject();
    auto* behaviour = o->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = press.owner;
    behaviour->clickOnMouseUp = press.onRelease;
    // Registration is optional: a button enters the engine's list only when `press` names an
    // engine.
    if (press.engine) press.engine->arrayButtons.push_back(behaviour);
    return o;
}

platform::Text* caption(SceneObject* button, const Caption& caption) {
    const auto* r = button->getComponent<platform::RectTransform>();
    // `captionOf` finds the caption by the name "Text", so the two must change together. The inset
    // is the total taken off each dimension, not a margin per side: a 60 by 40 button with inset
    // {8, 4} gets a 52 by 36 label.
    return label("Text", button,
                 {.size = r ? Vec2{r->size.x - caption.inset.x, r->size.y - caption.inset.y} : Vec2{},
                  .fontSize = caption.fontSize,
                  .text = caption.text,
                  .key = caption.key,
                  .wrap = caption.wrap});
}

platform::Text* captionOf(SceneObject* button) {
    return button ? refs::textOf(button->findChild("Text")) : nullptr;
}

Captioned button(const char* name, SceneObject* parent, const Press& press, const Caption& words) {
    SceneObject* o = button(name, parent, press);
    return {o, caption(o, words)};
}

SceneObject* corner(const char* name, SceneObject* parent, const Corner& corner) {
    // Compares the characters, not the pointers, so `sign` must not be null. An explicit colour
    // wins over both defaults; otherwise "X" gets the red one and any other sign the shared button
    // colour.
    const bool closes = std::string_view(corner.sign) == "X";
    SceneObject* o = button(name, parent,
                            {.at = corner.at,
                             .size = corner.size,
                             .color = corner.color.value_or(closes ? Color{0.72f, 0.3f, 0.36f, 1} : kButton),
                             .owner = corner.owner},
                            {.fontSize = corner.fontSize, .text = corner.sign, .inset = {8, 4}})
                         .button;
    // The mark lets labels made later find this button; the loop below then narrows the labels
    // already there.
    o->addComponent<CornerMark>();
    if (parent)
        for (int i = 0; i < parent->childCount(); ++i)
            if (SceneObject* sibling = parent->getChild(i); sibling != o) keepClear(sibling, o);
    return o;
}

SceneObject* panel(const char* name, SceneObject* parent, const Box& box) {
    const Vec2 size = box.size;
    SceneObject* o = rect(name, parent, {.at = box.at, .size = size});
    // Six units larger than the background in both directions, so a rim of three shows on each
    // side when they share a centre. It is made first so that the background can cover its middle.
    image("Edge", o, {.size = {size.x + 6, size.y + 6}, .color = kPanelEdge, .catchesTaps = true});
    image("ImageBg", o, {.size = size, .color = kPanel, .catchesTaps = true});
    return o;
}

SceneObject* toggle(const char* knobName, SceneObject* parent, const Switch& options,
                    std::vector<platform::Text*>* captions) {
    // Must hold at least one stop, since `front` and `back` are read unchecked, and the last must
    // be the rightmost because it sets the track's width.
    const std::vector<Stop>& stops = options.stops;
    const float w = options.stopWidth;
    // Stops are measured from the track's left edge, where its pivot lies. Stops at 50 and 150
    // with a width of 88 give 150 + 44 + 6 = 200, which leaves a margin of 6 at both ends.
    const float width = stops.back().x + w / 2 + 6;
    SceneObject* track =
        image(
            "Track", parent,
            {.at = options.at, .size = {width, 44}, .color = kTrack, .pivot = {0, 0.5f}, .catchesTaps = true})
            ->gameObject();
    // Starts at the first stop and is returned because nothing here moves it afterwards; placing
    // it on the chosen stop is up to the caller. It is made before the buttons so that their
    // captions can lie over it.
    SceneObject* knob =
        image(knobName, track, {.at = {stops.front().x, 0, 0}, .size = {w, 38}, .color = kKnob})
            ->gameObject();
    for (const Stop& stop : stops) {
        SceneObject* b =
            button(stop.command, track,
                   {.at = {stop.x, 0, 0}, .size = {w, 40}, .color = kClear, .owner = options.owner});
        platform::Text* t = caption(b, {.fontSize = 18, .wrap = true});
        // Captions are appended in the order of the stops, after anything the vector already
        // holds. Their text is left for the caller to fill in.
        if (captions) captions->push_back(t);
    }
    return knob;
}

SceneObject* scrollView(const char* name, const char* contentName, SceneObject* parent,
                        const Scroll& scroll) {
    SceneObject* view = rect(name, parent, {.at = scroll.at, .size = scroll.size});
    view->addComponent<platform::RectMask2D>();
    auto* viewImage = view->addComponent<platform::Image>();
    viewImage->color = scroll.background;
    viewImage->raycastTarget = true; // drags anywhere in the view scroll it
    // Pivoted at its top edge and placed at the view's top, so added rows extend it downwards. In
    // a view 600 high its top stays at 300 while growth to 900 moves the bottom from -300 to -600.
    SceneObject* content =
        rect(contentName, view, {.at = {0, scroll.size.y / 2, 0}, .size = scroll.size, .pivot = {0.5f, 1}});
    const float pad = scroll.padding;
    if (scroll.layout == Layout::Grid) {
        auto* grid = content->addComponent<platform::GridLayoutGroup>();
        grid->cellSize = scroll.cell;
        grid->spacing = {scroll.spacing, scroll.spacing};
        grid->padding = {pad, pad, pad, pad};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = scroll.columns;
        grid->childAlignment = platform::TextAnchor::UpperCenter;
    } else if (scroll.layout == Layout::Column) {
        auto* column = content->addComponent<platform::VerticalLayoutGroup>();
        column->spacing = scroll.spacing;
        column->padding = {pad, pad, pad, pad};
        column->childAlignment = platform::TextAnchor::UpperCenter;
    }
    // The fitter takes its height from the layout group, so without a layout the content keeps the
    // view's size until the caller changes it.
    if (scroll.layout != Layout::None)
        content->addComponent<platform::ContentSizeFitter>()->verticalFit =
            platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scrollRect = view->addComponent<platform::ScrollRect>();
    scrollRect->content = content->getComponent<platform::RectTransform>();
    scrollRect->horizontal = false;
    // Hands back the content rather than the view, because items have to go under it to be laid
    // out and scrolled.
    return content;
}

SceneObject* sprite(const char* name, SceneObject* parent, const Figure& figure) {
    // Uses a plain node without a rectangle, since this is drawn by a sprite renderer and not as a
    // canvas image.
    SceneObject* o = node(name, parent, figure.at);
    auto* r = o->addComponent<platform::SpriteRenderer>();
    r->sprite = figure.sprite ? platform::Resources::loadSprite(figure.sprite) : nullptr;
    r->sortingLayer = "Game";
    r->sortingOrder = figure.order;
    return o;
}

// With an emission rate of 0, particles come only from the burst. It does not play on awake, so it
// has to be started explicitly.
Particles popupBurst(Vec3 at, Color color, int count) {
    return {.at = at,
            .color = color,
            .duration = 0.6f,
            .emissionRate = 0,
            .burstCount = count,
            .lifetime = 0.8f,
            .speed = 1.8f,
            .maxParticles = 120,
            .playOnAwake = false,
            .onCanvas = true};
}

Particles popupStream(Vec3 at, Color color) {
    // Reuses the burst's look with a burst of 0 and a steady rate instead. At 30 a second living
    // 0.8 s, about 24 are alive at once, well under the limit of 120.
    Particles p = popupBurst(at, color, 0);
    p.looping = true;
    p.emissionRate = 30;
    return p;
}

SceneObject* particles(const char* name, SceneObject* parent, const Particles& options) {
    SceneObject* o = options.onCanvas ? rect(name, parent, {.at = options.at, .size = {10, 10}})
                                      : node(name, parent, options.at);
    configure(*o->addComponent<platform::ParticleSystem>(), options);
    // Left inactive after setup, so the caller must activate the object before the effect can
    // show.
    o->setActive(false);
    return o;
}

// Does not touch position or the canvas choice, so it can also retune a system that already exists
// without moving it.
void configure(platform::ParticleSystem& p, const Particles& options) {
    p.looping = options.looping;
    p.playOnAwake = options.playOnAwake;
    p.duration = options.duration;
    p.emissionRate = options.emissionRate;
    p.burstCount = options.burstCount;
    p.startColor = options.color;
    p.startLifetime = options.lifetime;
    p.startSpeed = options.speed;
    p.startSize = options.size;
    p.maxParticles = options.maxParticles;
    p.shapeRadius = options.shapeRadius;
}

} // namespace kit
