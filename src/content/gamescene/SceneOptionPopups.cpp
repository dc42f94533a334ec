#include "content/gamescene/SceneOptionPopups.h"
#include "content/SceneBuild.h"

#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "localization/TextLanguageTranslator.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupDailyGift.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupLanguage.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupOption.h"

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

// Canvas pixels of the 540 x 960 portrait screen, origin at its centre, y up.
const Color kButtonBlue{0.27f, 0.45f, 0.8f, 1};
const Color kButtonGrey{0.42f, 0.42f, 0.48f, 1};
const Color kTrack{0.06f, 0.06f, 0.1f, 1};
const Color kKnob{0.3f, 0.7f, 0.35f, 1};
const Color kClear{1, 1, 1, 0};

using content::rect;

platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, Color color,
                       bool blocks = false, const char* sprite = nullptr, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* img = o->addComponent<platform::Image>();
    img->color = color;
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->raycastTarget = blocks;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      const std::string& words = "", Color color = Color::white(),
                      TextAnchor anchor = TextAnchor::MiddleCenter, bool wrap = true) {
    SceneObject* o = rect(name, parent, position, size);
    auto* t = content::addText(o, fontSize, color, anchor, wrap, true);
    t->text = words;
    return t;
}

// A label that looks its text up once, in the language of its first showing.
platform::Text* keyLabel(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                         const char* key, TextAnchor anchor = TextAnchor::MiddleCenter) {
    platform::Text* t = label(name, parent, position, size, fontSize, key, Color::white(), anchor);
    t->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = key;
    return t;
}

SceneObject* panel(const char* name, SceneObject* parent, Vec2 size) {
    SceneObject* o = rect(name, parent, {0, 0, 0}, size);
    image("Edge", o, {0, 0, 0}, {size.x + 6, size.y + 6}, kPanelEdge, true);
    image("ImageBg", o, {0, 0, 0}, size, kPanel, true);
    return o;
}

// A button whose object name is its command, sent to `owner`; its caption is the child "Text".
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size,
                    ClickableGenericButton* owner, platform::Text** text = nullptr, Color color = kButton,
                    int fontSize = 22) {
    SceneObject* o = image(name, parent, position, size, color, true)->gameObject();
    o->addComponent<GenericButtonBehaviour>()->clickable = owner;
    platform::Text* t = label("Text", o, {0, 0, 0}, size, fontSize);
    if (text) *text = t;
    return o;
}

SceneObject* closeButton(const char* name, SceneObject* parent, Vec3 position,
                         ClickableGenericButton* owner) {
    platform::Text* x = nullptr;
    SceneObject* o = button(name, parent, position, {52, 52}, owner, &x, Color{0.75f, 0.22f, 0.2f, 1}, 28);
    x->text = "X";
    return o;
}

// A switch track whose left edge is at `position`: a sliding knob behind two or three caption buttons
// placed at the knob's stops, in track coordinates.
struct Stop {
    const char* command;
    float x;
};
SceneObject* track(const char* knobName, SceneObject* parent, Vec3 position, const Stop* stops, int count,
                   float stopWidth, PopupOption* owner, platform::Text** captions) {
    const float width = stops[count - 1].x + stopWidth / 2 + 6;
    SceneObject* t =
        image("Track", parent, position, {width, 44}, kTrack, true, nullptr, {0, 0.5f})->gameObject();
    SceneObject* knob = image(knobName, t, {stops[0].x, 0, 0}, {stopWidth, 38}, kKnob)->gameObject();
    for (int i = 0; i < count; ++i)
        button(stops[i].command, t, {stops[i].x, 0, 0}, {stopWidth, 40}, owner, &captions[i], kClear, 18);
    return knob;
}

struct Row {
    float y;
    SceneObject* root;
};

Row row(const char* name, SceneObject* parent, float y) {
    return {y, rect(name, parent, {0, y, 0}, {460, 56})};
}

// A two-way switch: "<prefix>ON" / "<prefix>OFF", the knob named `knobName`.
SceneObject* onOff(Row r, const std::string& prefix, const char* knobName, PopupOption* owner) {
    const std::string on = prefix + "ON", off = prefix + "OFF";
    const Stop stops[] = {{on.c_str(), 47}, {off.c_str(), 120}};
    platform::Text* captions[2] = {};
    SceneObject* knob = track(knobName, r.root, {40, 0, 0}, stops, 2, 70, owner, captions);
    owner->arrayOnButton.push_back(captions[0]->gameObject());
    owner->arrayOffButton.push_back(captions[1]->gameObject());
    return knob;
}

platform::Text* rowLabel(Row r, const char* name, const char* key = nullptr) {
    if (key) return keyLabel(name, r.root, {-125, 0, 0}, {210, 50}, 18, key, TextAnchor::MiddleLeft);
    return label(name, r.root, {-125, 0, 0}, {210, 50}, 18, "", Color::white(), TextAnchor::MiddleLeft);
}

// The "?" beside a row, answered by the information notice (linked once it exists).
void helpButton(Row r, const char* command) {
    platform::Text* q = nullptr;
    button(command, r.root, {0, 0, 0}, {36, 36}, nullptr, &q, kButtonBlue, 22);
    q->text = "?";
}

void buildOption(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupOption", holder, {500, 860});
    auto* popup = o->addComponent<PopupOption>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    engine->popupOption = popup;

    popup->TextTitle = label("TextTitle", o, {0, 392, 0}, {360, 48}, 32, "", kTitle);
    popup->ButtonClose = closeButton("ButtonClose", o, {214, 394, 0}, popup);

    Row music = row("RowMusic", o, 320);
    popup->TextMusic = rowLabel(music, "TextMusic", "Music");
    popup->SelectedMusic = onOff(music, "Music", "SelectedMusic", popup);

    Row sfx = row("RowSFX", o, 260);
    popup->TextSFX = rowLabel(sfx, "TextSFX", "SFX");
    popup->SelectedSFX = onOff(sfx, "SFX", "SelectedSFX", popup);

    Row particle = row("RowParticle", o, 200);
    popup->TextParticle = rowLabel(particle, "TextParticle");
    popup->SelectedParticle = onOff(particle, "Particle", "SelectedParticle", popup);

    Row number = row("RowNumber", o, 140);
    popup->TextNumber = rowLabel(number, "TextNumber");
    popup->SelectedNumber = onOff(number, "Number", "SelectedNumber", popup);

    Row online = row("RowOnlineSave", o, 80);
    popup->TextOnlineSave = rowLabel(online, "TextOnlineSave");
    helpButton(online, "ButtonInfoOnlineSave");
    popup->SelectedOnline = onOff(online, "Online", "SelectedOnline", popup);

    Row offline = row("RowOffline", o, 20);
    popup->TextOffline = rowLabel(offline, "TextOffline");
    helpButton(offline, "ButtonInfoOffline");
    popup->SelectedOffline = onOff(offline, "Offline", "SelectedOffline", popup);

    Row levelup = row("RowMedalLevelup", o, -40);
    popup->TextMedalLevelup = rowLabel(levelup, "TextMedalLevelup");
    helpButton(levelup, "ButtonBulkLevelup");
    {
        const Stop stops[] = {{"Levelup_1", 42}, {"Levelup_2", 92}, {"Levelup_3", 142}};
        platform::Text* captions[3] = {};
        popup->SelectedLevelup =
            track("SelectedLevelup", levelup.root, {40, 0, 0}, stops, 3, 48, popup, captions);
        captions[0]->text = "x1";
        captions[1]->text = "x5";
        captions[2]->text = "MAX";
    }

    Row notation = row("RowNotation", o, -100);
    popup->TextNotation = rowLabel(notation, "TextNotation");
    helpButton(notation, "ButtonInfoNotation");
    {
        // Left: letter suffixes; right: scientific.
        const Stop stops[] = {{"NotationON", 47}, {"NotationOff", 120}};
        platform::Text* captions[2] = {};
        popup->SelectedNotation =
            track("SelectedNotation", notation.root, {40, 0, 0}, stops, 2, 70, popup, captions);
        captions[0]->text = "1.2a";
        captions[1]->text = "1.2e3";
    }

    Row language = row("RowLanguage", o, -160);
    keyLabel("TextLanguageLabel", language.root, {-125, 0, 0}, {210, 50}, 18, "Language",
             TextAnchor::MiddleLeft);
    platform::Text* code = nullptr;
    button("ButtonLanguage", language.root, {113, 0, 0}, {146, 44}, popup, &code, kButtonBlue, 22);
    popup->TextLanguage = code;

    // The rating invitation above its button, then the game-services screens.
    platform::Text* invite = keyLabel("textRateUs", o, {0, -230, 0}, {470, 76}, 14, "Rate and review");
    popup->textRateUs = invite;
    platform::Text* rate = nullptr;
    button("ButtonRateUs", o, {-150, -300, 0}, {136, 56}, popup, &rate, Color{0.85f, 0.55f, 0.15f, 1}, 18);
    rate->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "RATE US";
    platform::Text* board = nullptr;
    button("ButtonLeaderboard", o, {0, -300, 0}, {136, 56}, popup, &board, kButtonBlue, 18);
    board->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "ServicesLeaderboard";
    platform::Text* trophies = nullptr;
    button("ButtonAchievement", o, {150, -300, 0}, {136, 56}, popup, &trophies, kButtonBlue, 18);
    trophies->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "ServicesAchievements";

    // The version, with the frame-counter switch hidden under it.
    popup->textVersion =
        label("textVersion", o, {0, -392, 0}, {200, 30}, 16, "", Color{0.8f, 0.8f, 0.85f, 1});
    image("HiddenButton", o, {0, -392, 0}, {200, 40}, kClear, true)
        ->gameObject()
        ->addComponent<GenericButtonBehaviour>()
        ->clickable = popup;
}

void buildLanguage(Engine* engine, SceneObject* holder) {
    SceneObject* o = rect("PopupLanguage", holder, {0, 0, 0}, {540, 960});
    auto* popup = o->addComponent<PopupLanguage>();
    popup->engine = engine;
    // A tap beside the panel closes it too.
    image("ButtonClose_2", o, {0, 0, 0}, {540, 960}, Color{0, 0, 0, 0.5f}, true)
        ->gameObject()
        ->addComponent<GenericButtonBehaviour>()
        ->clickable = popup;
    image("Edge", o, {0, 0, 0}, {386, 426}, kPanelEdge, true);
    image("ImageBg", o, {0, 0, 0}, {380, 420}, kPanel, true);
    popup->TextTitle = label("TextTitle", o, {0, 168, 0}, {300, 44}, 30, "", kTitle);
    popup->ButtonClose = closeButton("ButtonClose", o, {160, 176, 0}, popup);

    // The marker sits behind the buttons, at the chosen one's y.
    popup->ImageSelectedLanguage =
        image("ImageSelectedLanguage", o, {0, 70, 0}, {300, 74}, kPanelEdge)->gameObject();
    struct Choice {
        const char* command;
        const char* caption;
        float y;
    };
    const Choice choices[] = {{"LanguageEnglish", "English", 70},
                              {"LanguageIndonesia", "Bahasa Indonesia", -35},
                              {"LanguageGerman", "Deutsch", -140}};
    SceneObject* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        platform::Text* t = nullptr;
        buttons[i] =
            button(choices[i].command, o, {0, choices[i].y, 0}, {280, 60}, popup, &t, kButtonGrey, 24);
        t->text = choices[i].caption;
    }
    popup->LanguageEnglish = buttons[0];
    popup->LanguageIndonesia = buttons[1];
    popup->LanguageGerman = buttons[2];
}

void buildDailyGift(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupDailyGift", holder, {460, 480});
    auto* popup = o->addComponent<PopupDailyGift>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 200, 0}, {360, 44}, 30, "", kTitle);
    closeButton("ButtonClose", o, {194, 204, 0}, popup);
    popup->TextInfo = label("TextInfo", o, {0, 128, 0}, {420, 70}, 20);

    image("IconDiamond", o, {-60, 40, 0}, {56, 56}, Color::white(), false, "UI/ui_diamond");
    popup->TextDiamond = label("TextDiamond", o, {40, 40, 0}, {160, 50}, 30, "", Color::white(),
                               TextAnchor::MiddleLeft, false);
    image("IconGold", o, {-60, -30, 0}, {56, 56}, Color::white(), false, "UI/ui_gold");
    popup->TextGold =
        label("TextGold", o, {40, -30, 0}, {160, 50}, 30, "", Color::white(), TextAnchor::MiddleLeft, false);

    platform::Text* yes = nullptr;
    platform::Text* no = nullptr;
    button("ButtonWatch", o, {-105, -170, 0}, {180, 64}, popup, &yes);
    button("ButtonNo", o, {105, -170, 0}, {180, 64}, popup, &no, kButtonGrey);
    popup->TextYes = yes;
    popup->TextNo = no;

    // The HUD button names this popup as its receiver.
    if (SceneObject* hud = engine->ButtonDailyOffer.get())
        if (auto* b = hud->getComponent<GenericButtonBehaviour>()) b->clickable = popup;
}

void buildOfflineIncome(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupOfflineIncome", holder, {460, 500});
    auto* popup = o->addComponent<PopupOfflineIncome>();
    popup->engine = engine;
    engine->popupOfflineIncome = popup;
    popup->TextTitle = label("TextTitle", o, {0, 210, 0}, {400, 44}, 30, "", kTitle);
    popup->TextInfo = label("TextInfo", o, {0, 145, 0}, {420, 70}, 20);
    image("IconGold", o, {-110, 75, 0}, {52, 52}, Color::white(), false, "UI/ui_gold");
    popup->TextGoldReward = label("TextGoldReward", o, {30, 75, 0}, {200, 56}, 34, "", Color::white(),
                                  TextAnchor::MiddleLeft, false);
    popup->TextPlus = label("TextPlus", o, {0, 25, 0}, {60, 36}, 28, "", kTitle);
    popup->TextAdditionalReward = label("TextAdditionalReward", o, {0, -35, 0}, {420, 80}, 18);

    // The ad offer above the thanks button; without an ad ready only the thanks button shows.
    platform::Text* watch = nullptr;
    popup->ButtonWatchAds = button("ButtonWatchAds", o, {0, -122, 0}, {260, 64}, popup, &watch, kButton, 17);
    popup->TextWatchAds = watch;
    platform::Text* thanks = nullptr;
    popup->ButtonThanks = button("ButtonThanks", o, {0, -200, 0}, {200, 60}, popup, &thanks, kButtonGrey);
    popup->TextThanks = thanks;
    o->setActive(false);
}

} // namespace

void buildOptionPopups(Engine* engine, SceneObject* holder) {
    // The offline income may open on a resume while the options are open: it draws over them.
    buildOption(engine, holder);
    buildLanguage(engine, holder);
    buildDailyGift(engine, holder);
    buildOfflineIncome(engine, holder);
}

void linkOptionPopups(Engine* engine) {
    PopupOption* option = engine->popupOption.get();
    if (!option) return;
    for (const char* help : {"RowOnlineSave/ButtonInfoOnlineSave", "RowOffline/ButtonInfoOffline",
                             "RowMedalLevelup/ButtonBulkLevelup", "RowNotation/ButtonInfoNotation"})
        if (SceneObject* b = option->gameObject()->findChild(help))
            if (auto* behaviour = b->getComponent<GenericButtonBehaviour>())
                behaviour->clickable = engine->popupInfoText.get();
}
