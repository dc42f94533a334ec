/*
 * Assembles the game scene's popups under one screen-sized holder and builds the generic notices,
 * the reward list and the tutorial itself. Other scene modules add their popups to the same
 * holder, and the order of the calls in buildScenePopups settles both what draws over what and
 * which engine fields are ready for the later steps. Each builder here attaches a popup component,
 * fills its fields and, except for the reward list, publishes it on the engine. The reward list's
 * rows are not built with it: they come from a template registered separately.
 */
#include "content/gamescene/ScenePopups.h"
#include "content/Widgets.h"

#include <string>

#include "battle/Engine.h"
#include "content/gamescene/SceneEquipment.h"
#include "content/gamescene/SceneMedal.h"
#include "content/gamescene/SceneOptionPopups.h"
#include "managers/GenericButtonBehaviour.h"
#include "content/gamescene/SceneGuardian.h"
#include "content/gamescene/SceneRebirth.h"
#include "content/gamescene/SceneSquad.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupGetDiamond.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupRewardList.h"
#include "ui/PopupTutorial.h"

using namespace kit::names;

namespace {

// Positions are canvas pixels of the 540 x 960 portrait screen, origin at its centre, y up.
const Color kBubble{1.0f, 0.97f, 0.86f, 1};
// Dark text for the light bubble; the label that uses it has its outline turned off.
const Color kBubbleText{0.2f, 0.15f, 0.1f, 1};

// A plain notice of title and text, with no button of its own.
void buildFeatureLocked(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupFeatureLocked", holder, {.size = {440, 260}});
    auto* popup = o->addComponent<PopupFeatureLocked>();
    popup->engine = engine;
    // `kit::panel` has to supply a child named ImageBg with an Image on it; the result is used
    // without a check. buildInfoText relies on the same name.
    popup->ImageBg = o->findChild("ImageBg")->getComponent<platform::Image>();
    popup->TextTitle = kit::label(
        "TextTitle", o, {.at = {0, 90, 0}, .size = {400, 44}, .fontSize = 30, .color = kTitle, .wrap = true});
    popup->TextInfo =
        kit::label("TextInfo", o, {.at = {0, -20, 0}, .size = {400, 160}, .fontSize = 24, .wrap = true});
    engine->popupFeatureLocked = popup;
}

void buildGetDiamond(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupGetDiamond", holder, {.size = {440, 320}});
    auto* popup = o->addComponent<PopupGetDiamond>();
    popup->engine = engine;
    // The box is 90 high and anchored at the top, so a second line grows downwards from y 145. It
    // ends at 55, clear of the diamond picture, whose top is at 42.
    popup->TextTitle = kit::label("TextTitle", o,
                                  {.at = {0, 100, 0},
                                   .size = {400, 90},
                                   .fontSize = 24,
                                   .color = kTitle,
                                   .anchor = TextAnchor::UpperCenter,
                                   .wrap = true});
    popup->ImageDiamond =
        kit::image("ImageDiamond", o, {.at = {-50, 10, 0}, .size = {64, 64}, .sprite = "UI/ui_diamond"});
    popup->TextDiamond =
        kit::label("TextDiamond", o,
                   {.at = {40, 10, 0}, .size = {140, 56}, .fontSize = 34, .anchor = TextAnchor::MiddleLeft});
    platform::Text* thanks =
        kit::button("ButtonThanks", o,
                    {.at = {0, -105, 0}, .size = {200, 60}, .color = kButton, .owner = popup}, {.wrap = true})
            .caption;
    popup->TextThanks = thanks;
    engine->popupGetDiamond = popup;
}

// Builds the information notice, which the options popup's help buttons open as well. It must
// therefore be on the engine before linkOptionPopups runs.
void buildInfoText(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupInfoText", holder, {.size = {470, 460}});
    auto* popup = o->addComponent<PopupInfoText>();
    popup->engine = engine;
    popup->ImageBg = o->findChild("ImageBg")->getComponent<platform::Image>();
    popup->ImageIcon = kit::image("ImageIcon", o, {.at = {0, 178, 0}, .size = {72, 72}});
    popup->TextTitle =
        kit::label("TextTitle", o,
                   {.at = {0, 122, 0}, .size = {430, 40}, .fontSize = 28, .color = kTitle, .wrap = true});
    // The body grows downwards from under the title; its height follows the text, on a light card.
    popup->ImageBody = kit::image("ImageBody", o, {.at = {0, 0, 0}, .size = {446, 212}, .color = kPaper});
    // The pivot is at the top centre, so y 96 is the upper edge of the text and stays put when the
    // height changes. The card behind reaches up to 106, which leaves a margin of 10.
    // Paper-coloured ground with ink text needs no outline.
    popup->TextInfo = kit::label("TextInfo", o,
                                 {.at = {0, 96, 0},
                                  .size = {430, 200},
                                  .color = kInk,
                                  .anchor = TextAnchor::UpperCenter,
                                  .wrap = true,
                                  .outline = false,
                                  .pivot = {0.5f, 1}});

    // A slot for action buttons at the foot, spanning y -215 to -145: below the card's initial
    // lower edge at -106 and above the panel's at -230.
    SceneObject* layout = kit::rect("LayoutGroup", o, {.at = {0, -180, 0}, .size = {430, 70}});
    auto* group = layout->addComponent<platform::VerticalLayoutGroup>();
    group->childAlignment = TextAnchor::MiddleCenter;
    popup->LayoutGroup = group;
    SceneObject* refresh = kit::button("ButtonRefreshSideJob", layout,
                                       {.size = {300, 56}, .color = kButton, .owner = popup}, {.wrap = true})
                               .button;
    // Off by default, so that an ordinary notice shows no action; the popup turns it on through
    // its field.
    refresh->setActive(false);
    popup->ButtonRefreshSideJob = refresh;
    engine->popupInfoText = popup;
}

// The holder starts empty and is filled with rows of the "Prefabs/PrefabReward" template. Rows are
// 56 high with 6 between them, so five take 5 * 56 + 4 * 6 = 304 of the 360 available, while six
// would need 366.
void buildRewardList(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupRewardList", holder, {.size = {460, 540}});
    auto* popup = o->addComponent<PopupRewardList>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o,
                   {.at = {0, 228, 0}, .size = {420, 44}, .fontSize = 28, .color = kTitle, .wrap = true});
    SceneObject* rows = kit::rect("HolderRewardList", o, {.at = {0, 10, 0}, .size = {420, 360}});
    auto* group = rows->addComponent<platform::VerticalLayoutGroup>();
    group->spacing = 6;
    group->childAlignment = TextAnchor::UpperCenter;
    popup->HolderRewardList = rows;
    platform::Text* thanks =
        kit::button("ButtonThanks", o,
                    {.at = {0, -220, 0}, .size = {200, 60}, .color = kButton, .owner = popup}, {.wrap = true})
            .caption;
    popup->TextThanks = thanks;
}

void buildTutorial(Engine* engine, SceneObject* holder) {
    // The bubble's first child is the black screen, so the bubble and its text draw over it; it is moved
    // per step to stay centred on the screen.
    SceneObject* o = kit::rect("PopupTutorial", holder, {.size = {400, 128}});
    auto* tutorial = o->addComponent<PopupTutorial>();
    tutorial->engine = engine;
    // Larger than the 540 x 960 screen by 80 at each side and 120 above and below, so small shifts
    // do not bare an edge. It catches taps, so it starts inactive; otherwise it would block the
    // scene before any step asks for it.
    platform::Image* black = kit::image(
        "BlackScreenPopup", o, {.size = {700, 1200}, .color = Color{0, 0, 0, 0.7f}, .catchesTaps = true});
    black->gameObject()->setActive(false);
    tutorial->BlackScreenPopup = black->gameObject();
    // The bubble lets taps through, so it never hides the button it points at.
    kit::image("Edge", o, {.size = {406, 134}, .color = Color{0.45f, 0.3f, 0.15f, 1}});
    kit::image("Bubble", o, {.size = {400, 128}, .color = kBubble});
    tutorial->TextTutorial = kit::label(
        "TextTutorial", o,
        {.size = {384, 120}, .fontSize = 17, .color = kBubbleText, .wrap = true, .outline = false});

    // Both buttons hang below the bubble: their top is at y -74 and the bubble ends at -64. At 95
    // to either side and 170 wide they leave 20 pixels between them. Buttons and captions are kept
    // separately, so a step can use one button or both with its own texts.
    const kit::Captioned left = kit::button(
        "ButtonLeft", o,
        {.at = {-95, -104, 0}, .size = {170, 60}, .color = Color{0.85f, 0.5f, 0.2f, 1}, .owner = tutorial},
        {.wrap = true});
    const kit::Captioned right = kit::button(
        "ButtonRight", o,
        {.at = {95, -104, 0}, .size = {170, 60}, .color = Color{0.3f, 0.5f, 0.85f, 1}, .owner = tutorial},
        {.wrap = true});
    tutorial->ButtonLeft = left.button;
    tutorial->ButtonRight = right.button;
    tutorial->TextLeft = left.caption;
    tutorial->TextRight = right.caption;

    // The highlight: a ring of sparks played over the button the step points at.
    SceneObject* spark = platform::createObject("TutorialHighlight", holder);
    // The sparks belong to the holder and not to the bubble, so moving the bubble for a step
    // leaves them where they are; the tutorial places them through ThisParticle.
    auto* p = spark->addComponent<platform::ParticleSystem>();
    p->looping = true;
    p->playOnAwake = true;
    p->duration = 1.0f;
    p->emissionRate = 24.0f;
    p->startLifetime = 0.6f;
    p->startSpeed = 0.6f;
    p->startSize = 0.09f;
    p->shapeRadius = 0.35f;
    p->spreadDegrees = 180.0f;
    p->startColor = Color{1.0f, 0.92f, 0.3f, 1};
    // At 24 sparks a second living 0.6 seconds, about 14 are alive at once, well below this cap.
    p->maxParticles = 40;
    tutorial->ThisParticle = p;
    engine->popupTutorial = tutorial;
}

// Fills the root object it is given. The rect is added by hand because the root does not come from
// the kit. Picture and text are left empty for whoever creates the row. The icon ends at x -146
// and the text starts at -130.
void buildRewardRow(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {400, 56};
    kit::image("Bg", &root, {.size = {400, 56}, .color = Color{1, 1, 1, 0.08f}});
    kit::image("Image", &root, {.at = {-170, 0, 0}, .size = {48, 48}});
    kit::label("Text", &root, {.at = {30, 0, 0}, .size = {320, 50}, .anchor = TextAnchor::MiddleLeft});
}

} // namespace

// The HUD and the engine's own scene fields must be ready before this call, because several
// builders read them. Later siblings draw over earlier ones, so a new popup's place in this list
// matters.
void buildScenePopups(Engine* engine, SceneObject* canvas) {
    SceneObject* holder = kit::rect("Popups", canvas, {.size = {540, 960}});
    buildOptionPopups(engine, holder);
    buildEquipmentPopups(engine, holder);
    buildSquadPopups(engine, holder);
    buildRebirthPopups(engine, holder);
    buildGuardianPopups(engine, holder);
    buildFeatureLocked(engine, holder);
    buildGetDiamond(engine, holder);
    buildInfoText(engine, holder);
    buildRewardList(engine, holder);
    buildMedalPopups(engine, holder);
    // After the other popups, so that its black screen and bubble can cover any of them.
    buildTutorial(engine, holder);
    // Needs engine->popupRebirth, which buildRebirthPopups has set above, and comes after the
    // tutorial so that the full-screen fade covers that too.
    buildRebirthScreen(engine, holder);
    // Both ends of the link exist by now: the options popup from the first call and the notice
    // from buildInfoText.
    linkOptionPopups(engine);
}

// Hands over the builder without running it; a row is made when the template is used by this name,
// so the registration has to come first.
void registerPopupTemplates() {
    platform::registerTemplate("Prefabs/PrefabReward", buildRewardRow);
}
