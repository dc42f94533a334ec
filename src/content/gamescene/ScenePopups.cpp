#include "content/gamescene/ScenePopups.h"
#include "content/SceneBuild.h"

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

using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;
using platform::Vec3;

namespace {

using content::kButton;
using content::kPanel;
using content::kPanelEdge;
using content::kTitle;

// Positions are canvas pixels of the 540 x 960 portrait screen, origin at its centre, y up.
const Color kBubble{1.0f, 0.97f, 0.86f, 1};
const Color kBubbleText{0.2f, 0.15f, 0.1f, 1};

using content::rect;

// A flat picture; `blocks` makes it catch taps, so nothing behind it is pressed.
platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, Color color,
                       bool blocks = false, const char* sprite = nullptr) {
    SceneObject* o = rect(name, parent, position, size);
    auto* img = o->addComponent<platform::Image>();
    img->color = color;
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->raycastTarget = blocks;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      Color color = Color::white(), TextAnchor anchor = TextAnchor::MiddleCenter,
                      bool wrap = true, bool outline = true, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* t = content::addText(o, fontSize, color, anchor, wrap, outline);
    return t;
}

// A panel with a thin light edge: the body of every notice.
SceneObject* panel(const char* name, SceneObject* parent, Vec2 size) {
    SceneObject* o = rect(name, parent, {0, 0, 0}, size);
    image("Edge", o, {0, 0, 0}, {size.x + 6, size.y + 6}, kPanelEdge, true);
    image("ImageBg", o, {0, 0, 0}, size, kPanel, true);
    return o;
}

// A button whose object name is its command, sent to `owner`; its label is the child "Text".
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size,
                    ClickableGenericButton* owner, platform::Text** text = nullptr, Color color = kButton) {
    platform::Image* face = image(name, parent, position, size, color, true);
    SceneObject* o = face->gameObject();
    auto* behaviour = o->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = owner;
    platform::Text* t = label("Text", o, {0, 0, 0}, size, 22);
    if (text) *text = t;
    return o;
}

void buildFeatureLocked(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupFeatureLocked", holder, {440, 260});
    auto* popup = o->addComponent<PopupFeatureLocked>();
    popup->engine = engine;
    popup->ImageBg = o->findChild("ImageBg")->getComponent<platform::Image>();
    popup->TextTitle = label("TextTitle", o, {0, 90, 0}, {400, 44}, 30, kTitle);
    popup->TextInfo = label("TextInfo", o, {0, -20, 0}, {400, 160}, 24);
    engine->popupFeatureLocked = popup;
}

void buildGetDiamond(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupGetDiamond", holder, {440, 320});
    auto* popup = o->addComponent<PopupGetDiamond>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 100, 0}, {400, 90}, 24, kTitle, TextAnchor::UpperCenter);
    popup->ImageDiamond =
        image("ImageDiamond", o, {-50, 10, 0}, {64, 64}, Color::white(), false, "UI/ui_diamond");
    popup->TextDiamond =
        label("TextDiamond", o, {40, 10, 0}, {140, 56}, 34, Color::white(), TextAnchor::MiddleLeft, false);
    platform::Text* thanks = nullptr;
    button("ButtonThanks", o, {0, -105, 0}, {200, 60}, popup, &thanks);
    popup->TextThanks = thanks;
    engine->popupGetDiamond = popup;
}

void buildInfoText(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupInfoText", holder, {470, 460});
    auto* popup = o->addComponent<PopupInfoText>();
    popup->engine = engine;
    popup->ImageBg = o->findChild("ImageBg")->getComponent<platform::Image>();
    popup->ImageIcon = image("ImageIcon", o, {0, 178, 0}, {72, 72}, Color::white());
    popup->TextTitle = label("TextTitle", o, {0, 122, 0}, {430, 40}, 28, kTitle);
    // The body grows downwards from under the title; its height follows the text.
    popup->TextInfo = label("TextInfo", o, {0, 96, 0}, {430, 200}, 20, Color::white(),
                            TextAnchor::UpperCenter, true, true, {0.5f, 1});

    SceneObject* layout = rect("LayoutGroup", o, {0, -180, 0}, {430, 70});
    auto* group = layout->addComponent<platform::VerticalLayoutGroup>();
    group->childAlignment = TextAnchor::MiddleCenter;
    popup->LayoutGroup = group;
    SceneObject* refresh = button("ButtonRefreshSideJob", layout, {0, 0, 0}, {300, 56}, popup);
    refresh->setActive(false);
    popup->ButtonRefreshSideJob = refresh;
    engine->popupInfoText = popup;
}

void buildRewardList(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupRewardList", holder, {460, 540});
    auto* popup = o->addComponent<PopupRewardList>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 228, 0}, {420, 44}, 28, kTitle);
    SceneObject* rows = rect("HolderRewardList", o, {0, 10, 0}, {420, 360});
    auto* group = rows->addComponent<platform::VerticalLayoutGroup>();
    group->spacing = 6;
    group->childAlignment = TextAnchor::UpperCenter;
    popup->HolderRewardList = rows;
    platform::Text* thanks = nullptr;
    button("ButtonThanks", o, {0, -220, 0}, {200, 60}, popup, &thanks);
    popup->TextThanks = thanks;
}

void buildTutorial(Engine* engine, SceneObject* holder) {
    // The bubble's first child is the black screen, so the bubble and its text draw over it; it is moved
    // per step to stay centred on the screen.
    SceneObject* o = rect("PopupTutorial", holder, {0, 0, 0}, {400, 128});
    auto* tutorial = o->addComponent<PopupTutorial>();
    tutorial->engine = engine;
    platform::Image* black = image("BlackScreenPopup", o, {0, 0, 0}, {700, 1200}, Color{0, 0, 0, 0.7f}, true);
    black->gameObject()->setActive(false);
    tutorial->BlackScreenPopup = black->gameObject();
    // The bubble lets taps through, so it never hides the button it points at.
    image("Edge", o, {0, 0, 0}, {406, 134}, Color{0.45f, 0.3f, 0.15f, 1});
    image("Bubble", o, {0, 0, 0}, {400, 128}, kBubble);
    tutorial->TextTutorial = label("TextTutorial", o, {0, 0, 0}, {384, 120}, 17, kBubbleText,
                                   TextAnchor::MiddleCenter, true, false);

    platform::Text* left = nullptr;
    platform::Text* right = nullptr;
    tutorial->ButtonLeft =
        button("ButtonLeft", o, {-95, -104, 0}, {170, 60}, tutorial, &left, Color{0.85f, 0.5f, 0.2f, 1});
    tutorial->ButtonRight =
        button("ButtonRight", o, {95, -104, 0}, {170, 60}, tutorial, &right, Color{0.3f, 0.5f, 0.85f, 1});
    tutorial->TextLeft = left;
    tutorial->TextRight = right;

    // The highlight: a ring of sparks played over the button the step points at.
    SceneObject* spark = platform::createObject("TutorialHighlight", holder);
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
    p->maxParticles = 40;
    tutorial->ThisParticle = p;
    engine->popupTutorial = tutorial;
}

void buildRewardRow(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {400, 56};
    image("Bg", &root, {0, 0, 0}, {400, 56}, Color{1, 1, 1, 0.08f});
    image("Image", &root, {-170, 0, 0}, {48, 48}, Color::white());
    label("Text", &root, {30, 0, 0}, {320, 50}, 20, Color::white(), TextAnchor::MiddleLeft, false);
}

} // namespace

void buildScenePopups(Engine* engine, SceneObject* canvas) {
    SceneObject* holder = rect("Popups", canvas, {0, 0, 0}, {540, 960});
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
    buildTutorial(engine, holder);
    buildRebirthScreen(engine, holder);
    linkOptionPopups(engine);
}

void registerPopupTemplates() {
    platform::registerTemplate("Prefabs/PrefabReward", buildRewardRow);
}
