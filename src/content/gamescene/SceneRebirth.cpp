/*
 * Builds the rebirth popup with its nested quick rebirth panel, the statistics popup and the
 * full-screen fade played on a rebirth. Widgets are stored in the popup components, which also own
 * the buttons, and both popups are published on the engine. The fade is made by a separate call,
 * buildRebirthScreen, which looks up the rebirth popup there, so buildRebirthPopups must come
 * first. The split lets other popups be built in between and still be covered by the fade.
 */
#include "content/gamescene/SceneRebirth.h"

#include "battle/Engine.h"
#include "content/Widgets.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/PopupRebirth.h"
#include "ui/PopupVessaStats.h"

using namespace kit::names;

namespace {

// Canvas pixels of the 540 x 960 portrait screen, origin at the centre, y up.

void buildQuickRebirth(PopupRebirth* popup, SceneObject* parent) {
    // Behind the panel a dim backdrop that closes it when tapped.
    SceneObject* bg = kit::button("BgCloseHidden", parent,
                                  {.size = {540, 960}, .color = Color{0, 0, 0, 0.5f}, .owner = popup});
    // A child of the backdrop, so the two appear and vanish together.
    SceneObject* o = kit::panel("PopupHiddenPanel", bg, {.size = {440, 380}});
    // A see-through button the size of the panel. It takes the taps that land on the panel, which
    // would otherwise reach the backdrop and close it.
    SceneObject* body =
        kit::button("PopupHidden", o, {.size = {440, 380}, .color = Color{0, 0, 0, 0}, .owner = popup});
    popup->TextTitleQuickRebirth =
        kit::label("TextTitleQuickRebirth", body,
                   {.at = {0, 140, 0}, .size = {380, 40}, .fontSize = 26, .color = kit::kTitle});
    popup->TextInfoQuickRebirth = kit::label(
        "TextInfoQuickRebirth", body, {.at = {0, 30, 0}, .size = {390, 150}, .fontSize = 18, .wrap = true});
    SceneObject* go =
        kit::button("ButtonQuickRebirth", body,
                    {.at = {0, -120, 0}, .size = {240, 64}, .color = kit::kButton, .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->TextContinue = kit::captionOf(go);
    kit::corner("ButtonCloseHidden", body, {.at = {198, 168, 0}, .owner = popup});
    // The popup keeps the backdrop, not the panel, because switching that one object shows or
    // hides the whole quick rebirth.
    popup->popupHidden = bg;
    bg->setActive(false);
}

// Builds the main rebirth popup and leaves it hidden. The engine's BlackScreenPopup is copied
// here, so it must already be set.
void buildRebirth(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupRebirth", holder, {.size = {480, 680}});
    auto* popup = o->addComponent<PopupRebirth>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    // The title is also the hidden door to the quick rebirth.
    SceneObject* title =
        kit::button("TextTitle", o,
                    {.at = {0, 290, 0}, .size = {360, 50}, .color = Color{0, 0, 0, 0}, .owner = popup},
                    {.fontSize = 30, .inset = {8, 4}})
            .button;
    popup->TextTitle = kit::captionOf(title);
    // The clear colour above belongs to the button's face; the caption is given the title colour
    // separately.
    popup->TextTitle->color = kit::kTitle;
    popup->TextInfo =
        kit::label("TextInfo", o, {.at = {0, 180, 0}, .size = {420, 150}, .fontSize = 18, .wrap = true});

    // Icon and number are centred as a group. With a number 60 wide the row takes 40 + 8 + 60 =
    // 108 pixels and begins 54 left of the centre.
    SceneObject* reward = kit::rect("HolderRebirthPoin", o, {.at = {0, 80, 0}, .size = {420, 50}});
    auto* row = reward->addComponent<platform::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = TextAnchor::MiddleCenter;
    kit::image("IconToken", reward, {.size = {40, 40}, .sprite = "UI/ui_token"});
    platform::Text* points =
        kit::label("TextRebirthPoin", reward,
                   {.size = {120, 46}, .fontSize = 32, .color = kGold, .anchor = TextAnchor::MiddleLeft});
    // Shrinks the label to its text. At the fixed width of 120, a short left-aligned number would
    // leave empty space on its right and pull the pair off centre.
    points->gameObject()->addComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    popup->TextRebirthPoin = points;
    popup->HolderRebirthPoin = reward;
    popup->TextBonus = kit::label(
        "TextBonus", o, {.at = {0, -5, 0}, .size = {420, 110}, .fontSize = 16, .color = kSoft, .wrap = true});

    SceneObject* rebirth =
        kit::button("ButtonRebirth", o,
                    {.at = {0, -115, 0}, .size = {280, 66}, .color = kit::kButton, .owner = popup},
                    {.fontSize = 24, .inset = {8, 4}})
            .button;
    popup->ButtonRebirth = rebirth;
    popup->TextRebirth = kit::captionOf(rebirth);
    // Both instant buttons share one place: the ticket's shows instead of the diamonds' when one is held.
    // Their faces are tinted (white when the diamonds suffice), so they carry a picture of their own.
    SceneObject* instant =
        kit::button("ButtonInstantRebirth", o,
                    {.at = {0, -205, 0}, .size = {280, 66}, .sprite = "UI/button_plain_sand", .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->ButtonInstantRebirth = instant;
    popup->TextInstantRebirth = kit::captionOf(instant);
    // A dark label on the gold face needs no outline.
    if (auto* edge = instant->findChild("Text")->getComponent<platform::Outline>()) edge->setEnabled(false);
    // Same position and size as the diamonds' button and created after it, so it lies on top when
    // both are active. The popup holds each in its own field to switch them.
    SceneObject* ticket =
        kit::button("ButtonRebirthTicket", o,
                    {.at = {0, -205, 0}, .size = {280, 66}, .sprite = "UI/button_plain_sky", .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->ButtonRebirthTicket = ticket;
    popup->TextRebirthTicket = kit::captionOf(ticket);
    // Stands beside the shared place, from x 158 to 202, clear of the buttons that end at 140, so
    // it serves whichever of them is showing.
    kit::corner("ButtonInfoInstant", o,
                {.at = {180, -205, 0}, .owner = popup, .sign = "?", .size = {44, 44}});
    popup->ButtonClose = kit::corner("ButtonClose", o, {.at = {208, 308, 0}, .owner = popup});
    // Built last so that its backdrop draws over everything else in the popup. It is wider and
    // taller than this panel and dims the screen around it too.
    buildQuickRebirth(popup, o);
    o->setActive(false);
    engine->popupRebirth = popup;
}

// Builds the statistics popup: a title, a close button and one large text block that holds all the
// figures.
void buildStats(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupVessaStats", holder, {.size = {460, 760}});
    auto* popup = o->addComponent<PopupVessaStats>();
    popup->engine = engine;
    popup->TextTitle = kit::label(
        "TextTitle", o, {.at = {0, 340, 0}, .size = {360, 44}, .fontSize = 28, .color = kit::kTitle});
    // The pivot is the upper left corner, so the position marks where the first line begins. The
    // block runs from x -205 to 205 and from y 305 down to -335, which leaves 25 pixels to each
    // side of the panel.
    popup->TextStats = kit::label("TextStats", o,
                                  {.at = {-205, 305, 0},
                                   .size = {410, 640},
                                   .fontSize = 17,
                                   .anchor = TextAnchor::UpperLeft,
                                   .wrap = true,
                                   .pivot = {0, 1}});
    kit::corner("ButtonClose", o, {.at = {198, 348, 0}, .owner = popup});
    // Left active: the popup hides itself when the scene starts, and starts its refresh timer then.
    engine->popupVessaStats = popup;
}

} // namespace

// Creates both popups; buildRebirthScreen depends on the field that the first call sets.
void buildRebirthPopups(Engine* engine, SceneObject* holder) {
    buildRebirth(engine, holder);
    buildStats(engine, holder);
}

// Adds the fade to the end of the holder, above the popups built so far. Without a rebirth popup
// on the engine nothing is created, since the screen would have no one to drive it.
void buildRebirthScreen(Engine* engine, SceneObject* holder) {
    PopupRebirth* popup = engine->popupRebirth.get();
    if (!popup) return;
    // Catches taps, so while it is shown nothing beneath it can be pressed.
    platform::Image* screen = kit::image("ScreenRebirth", holder, {.size = {540, 960}, .catchesTaps = true});
    // The burst lives on the screen, not on the popup that the rebirth closes, so it plays over the
    // fade; gold, to show on the white screen.
    popup->ParticleRebirth = kit::particles("ParticleRebirth", screen->gameObject(),
                                            {.color = Color{1, 0.72f, 0.1f, 1},
                                             .looping = true,
                                             .duration = 0.6f,
                                             .emissionRate = 30,
                                             .burstCount = 30,
                                             .lifetime = 0.8f,
                                             .speed = 1.8f,
                                             .maxParticles = 120,
                                             .playOnAwake = false,
                                             .onCanvas = true})
                                 ->getComponent<platform::ParticleSystem>();
    // Hidden until the rebirth. Showing the screen does not start the burst, as `playOnAwake` is
    // off; it has to be played through ParticleRebirth, and after the screen is active. It loops,
    // so it also has to be stopped or hidden with the screen.
    screen->gameObject()->setActive(false);
    popup->ScreenRebirth = screen;
}
