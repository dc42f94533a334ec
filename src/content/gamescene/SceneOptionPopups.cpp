/*
 * Builds the options, language, daily offer and offline income popups as object trees out of kit
 * widgets. Each builder makes a root under the shared holder, attaches the popup's component,
 * stores the labels, knobs and buttons the component works with in its fields, and names the
 * component as owner of the buttons so that taps reach it. The options and offline income popups
 * are also published on the engine. The work has two phases: buildOptionPopups creates everything,
 * and linkOptionPopups joins the help buttons to the information notice, so it must run after both
 * the options popup and that notice exist.
 */
#include "content/gamescene/SceneOptionPopups.h"
#include "content/Widgets.h"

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

using namespace kit::names;

namespace {

// Canvas pixels of the 540 x 960 portrait screen, origin at its centre, y up.
const Color kButtonBlue{0.27f, 0.45f, 0.8f, 1};
const Color kButtonGrey{0.42f, 0.42f, 0.48f, 1};
// White with zero alpha: an image in this colour shows nothing but can still catch taps, as the
// switch under the version label does.
const Color kClear{1, 1, 1, 0};

// The red corner cross shared by the popups here. The owner gets the tap, so a caller needs the
// returned object only if its popup keeps a field for it; buildDailyGift drops it.
SceneObject* closeButton(const char* name, SceneObject* parent, Vec3 position,
                         ClickableGenericButton* owner) {
    return kit::corner(name, parent,
                       {.at = position,
                        .owner = owner,
                        .size = {52, 52},
                        .color = Color{0.75f, 0.22f, 0.2f, 1},
                        .fontSize = 28});
}

// One line of the options popup. Label, switch and help button hang under `root` with a y of 0 of
// their own, so moving the row moves them together.
struct Row {
    float y;
    SceneObject* root;
};

// The strip is 460 wide in a 500 panel, which leaves 20 at each side. It is 56 high and the rows
// are placed 60 apart, so 4 pixels stay free between neighbours: the row at 320 ends at 292 and
// the one at 260 starts at 288.
Row row(const char* name, SceneObject* parent, float y) {
    return {y, kit::rect(name, parent, {.at = {0, y, 0}, .size = {460, 56}})};
}

// A two-way switch: "<prefix>ON" / "<prefix>OFF", the knob named `knobName`.
SceneObject* onOff(Row r, const std::string& prefix, const char* knobName, PopupOption* owner) {
    // Named strings, because the stops below hold bare `c_str()` pointers that must stay valid for
    // the whole `toggle` call.
    const std::string on = prefix + "ON", off = prefix + "OFF";
    std::vector<platform::Text*> captions;
    SceneObject* knob = kit::toggle(
        knobName, r.root, {.at = {40, 0, 0}, .stops = {{on.c_str(), 47}, {off.c_str(), 120}}, .owner = owner},
        &captions);
    // The two arrays run in parallel: each call adds one entry to both, so an index means the same
    // switch in either. The index follows the order of the calls in buildOption: Music, SFX,
    // Particle, Number, Online, Offline. Moving a row's `onOff` call there shifts the indices.
    owner->arrayOnButton.push_back(captions[0]->gameObject());
    owner->arrayOffButton.push_back(captions[1]->gameObject());
    return knob;
}

// The row's left-hand label. With a key it is built with that key; without one it carries no key,
// and its text is left to the popup that holds the returned pointer. At x -125 and 210 wide it
// runs from the row's left edge at -230 to -20, just short of the help button, which covers -18 to
// 18.
platform::Text* rowLabel(Row r, const char* name, const char* key = nullptr) {
    // The branches differ only in `.key`, so a change to the layout has to be made in both.
    if (key)
        return kit::label(name, r.root,
                          {.at = {-125, 0, 0},
                           .size = {210, 50},
                           .fontSize = 18,
                           .key = key,
                           .anchor = TextAnchor::MiddleLeft,
                           .wrap = true});
    return kit::label(name, r.root,
                      {.at = {-125, 0, 0},
                       .size = {210, 50},
                       .fontSize = 18,
                       .anchor = TextAnchor::MiddleLeft,
                       .wrap = true});
}

// The "?" beside a row, answered by the information notice (linked once it exists).
void helpButton(Row r, const char* command) {
    // No owner is given, because the notice that answers is built later; linkOptionPopups sets the
    // receiver. It finds the button by row name and `command`, so renaming either means changing
    // the path there as well.
    kit::button(command, r.root, {.size = {36, 36}, .color = kButtonBlue}, {.text = "?", .wrap = true});
}

// Fills the options popup from top to bottom: nine rows in steps of 60 from y 320 down to -160,
// then the rating text, three buttons and the version. The engine's BlackScreenPopup has to be set
// before this runs, as its value is copied once.
void buildOption(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupOption", holder, {.size = {500, 860}});
    auto* popup = o->addComponent<PopupOption>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    // linkOptionPopups starts from this field; while it is empty the help buttons stay without a
    // receiver.
    engine->popupOption = popup;

    popup->TextTitle =
        kit::label("TextTitle", o,
                   {.at = {0, 392, 0}, .size = {360, 48}, .fontSize = 32, .color = kTitle, .wrap = true});
    // The 52 pixel button spans x 188 to 240 in a panel that ends at 250, so it keeps 10 pixels
    // from the edge and clears the title, which ends at 180.
    popup->ButtonClose = closeButton("ButtonClose", o, {214, 394, 0}, popup);

    Row music = row("RowMusic", o, 320);
    popup->TextMusic = rowLabel(music, "TextMusic", "Music");
    popup->SelectedMusic = onOff(music, "Music", "SelectedMusic", popup);

    Row sfx = row("RowSFX", o, 260);
    popup->TextSFX = rowLabel(sfx, "TextSFX", "SFX");
    popup->SelectedSFX = onOff(sfx, "SFX", "SelectedSFX", popup);

    Row particle = row("RowParticle", o, 200);
    // From this row down to the notation row the labels get no key, so the popup's fields are the
    // way to reach and fill them.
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
        // Three stops instead of two, so this switch does not go through `onOff` and adds nothing
        // to the on and off arrays. The stops are 50 apart and 48 wide, which leaves 2 pixels
        // between them.
        std::vector<platform::Text*> captions;
        popup->SelectedLevelup =
            kit::toggle("SelectedLevelup", levelup.root,
                        {.at = {40, 0, 0},
                         .stops = {{"Levelup_1", 42}, {"Levelup_2", 92}, {"Levelup_3", 142}},
                         .stopWidth = 48,
                         .owner = popup},
                        &captions);
        // The captions come back in the order of the stops, so index 0 belongs to Levelup_1 and
        // index 2 to Levelup_3. Reordering the stops means reordering these texts.
        captions[0]->text = "x1";
        captions[1]->text = "x5";
        captions[2]->text = "MAX";
    }

    Row notation = row("RowNotation", o, -100);
    popup->TextNotation = rowLabel(notation, "TextNotation");
    helpButton(notation, "ButtonInfoNotation");
    {
        // Left: letter suffixes; right: scientific.
        std::vector<platform::Text*> captions;
        // Built by hand because the captions are samples of the two number styles, and because the
        // second stop ends in "Off" where `onOff` would produce "OFF". The names differ by case,
        // so code that compares them must use this exact spelling.
        popup->SelectedNotation = kit::toggle(
            "SelectedNotation", notation.root,
            {.at = {40, 0, 0}, .stops = {{"NotationON", 47}, {"NotationOff", 120}}, .owner = popup},
            &captions);
        captions[0]->text = "1.2a";
        captions[1]->text = "1.2e3";
    }

    Row language = row("RowLanguage", o, -160);
    kit::label("TextLanguageLabel", language.root,
               {.at = {-125, 0, 0},
                .size = {210, 50},
                .fontSize = 18,
                .key = "Language",
                .anchor = TextAnchor::MiddleLeft,
                .wrap = true});
    // The popup keeps the button's caption as TextLanguage; the label to the left has a fixed key
    // and needs no field.
    platform::Text* code =
        kit::button("ButtonLanguage", language.root,
                    {.at = {113, 0, 0}, .size = {146, 44}, .color = kButtonBlue, .owner = popup},
                    {.wrap = true})
            .caption;
    popup->TextLanguage = code;

    // The rating invitation above its button, then the game-services screens.
    platform::Text* invite = kit::label(
        "textRateUs", o,
        {.at = {0, -230, 0}, .size = {470, 76}, .fontSize = 14, .key = "Rate and review", .wrap = true});
    popup->textRateUs = invite;
    // The three buttons are 136 wide and 150 apart, so 14 pixels separate them and the group spans
    // -218 to 218, inside the panel's 250 to either side.
    platform::Text* rate = kit::button("ButtonRateUs", o,
                                       {.at = {-150, -300, 0},
                                        .size = {136, 56},
                                        .color = Color{0.7f, 0.4f, 0.08f, 1},
                                        .owner = popup},
                                       {.fontSize = 18, .wrap = true})
                               .caption;
    // The translator sits on the caption's own object, beside the Text, and carries the keyword
    // for it. The two buttons that follow are set up the same way.
    rate->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "RATE US";
    platform::Text* board =
        kit::button("ButtonLeaderboard", o,
                    {.at = {0, -300, 0}, .size = {136, 56}, .color = kButtonBlue, .owner = popup},
                    {.fontSize = 18, .wrap = true})
            .caption;
    board->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "ServicesLeaderboard";
    platform::Text* trophies =
        kit::button("ButtonAchievement", o,
                    {.at = {150, -300, 0}, .size = {136, 56}, .color = kButtonBlue, .owner = popup},
                    {.fontSize = 18, .wrap = true})
            .caption;
    trophies->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "ServicesAchievements";

    // The version, with the frame-counter switch hidden under it.
    popup->textVersion = kit::label("textVersion", o,
                                    {.at = {0, -392, 0},
                                     .size = {200, 30},
                                     .fontSize = 16,
                                     .color = Color{0.8f, 0.8f, 0.85f, 1},
                                     .wrap = true});
    // A bare image with a button behaviour, since no caption is wanted. Its 40 pixel height covers
    // the 30 pixel version label with 5 to spare above and below, so a tap on the version lands
    // here and goes to the options popup.
    kit::image("HiddenButton", o,
               {.at = {0, -392, 0}, .size = {200, 40}, .color = kClear, .catchesTaps = true})
        ->gameObject()
        ->addComponent<GenericButtonBehaviour>()
        ->clickable = popup;
}

// The root is as large as the screen so that the backdrop can fill it, and the panel is drawn by
// hand on top. The order of creation is the order of drawing: backdrop, edge, panel, marker,
// buttons.
void buildLanguage(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::rect("PopupLanguage", holder, {.size = {540, 960}});
    auto* popup = o->addComponent<PopupLanguage>();
    popup->engine = engine;
    // A tap beside the panel closes it too.
    kit::image("ButtonClose_2", o, {.size = {540, 960}, .color = Color{0, 0, 0, 0.5f}, .catchesTaps = true})
        ->gameObject()
        ->addComponent<GenericButtonBehaviour>()
        ->clickable = popup;
    // Six pixels larger than the panel both ways, which shows as a border 3 wide. Edge and panel
    // catch taps themselves; otherwise a tap on an empty part of the panel would fall through to
    // the backdrop and close the popup.
    kit::image("Edge", o, {.size = {386, 426}, .color = kPanelEdge, .catchesTaps = true});
    kit::image("ImageBg", o, {.size = {380, 420}, .color = kPanel, .catchesTaps = true});
    popup->TextTitle =
        kit::label("TextTitle", o,
                   {.at = {0, 168, 0}, .size = {300, 44}, .fontSize = 30, .color = kTitle, .wrap = true});
    popup->ButtonClose = closeButton("ButtonClose", o, {160, 176, 0}, popup);

    // The marker sits behind the buttons, at the chosen one's y.
    popup->ImageSelectedLanguage =
        kit::image("ImageSelectedLanguage", o, {.at = {0, 70, 0}, .size = {300, 74}, .color = kPanelEdge})
            ->gameObject();
    struct Choice {
        const char* command;
        const char* caption;
        float y;
    };
    // The marker above starts at y 70, level with the first entry. It measures 300 x 74 against a
    // button's 280 x 60, so it shows as a frame of 10 pixels at the sides and 7 above and below.
    // The entries are 105 apart, which leaves room for it at any of them.
    const Choice choices[] = {{"LanguageEnglish", "English", 70},
                              {"LanguageIndonesia", "Bahasa Indonesia", -35},
                              {"LanguageGerman", "Deutsch", -140}};
    SceneObject* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        buttons[i] =
            kit::button(choices[i].command, o,
                        {.at = {0, choices[i].y, 0}, .size = {280, 60}, .color = kButtonGrey, .owner = popup},
                        {.fontSize = 24, .text = choices[i].caption, .wrap = true})
                .button;
    }
    // The fields are filled by position, so the order of `choices` and these three lines must
    // change together.
    popup->LanguageEnglish = buttons[0];
    popup->LanguageIndonesia = buttons[1];
    popup->LanguageGerman = buttons[2];
}

// Builds the daily offer and makes it the receiver of the HUD's offer button. The HUD must exist
// by then: if engine->ButtonDailyOffer is empty or has no button behaviour, the link is skipped
// without a message. The popup itself is not stored on the engine here.
void buildDailyGift(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupDailyGift", holder, {.size = {460, 480}});
    auto* popup = o->addComponent<PopupDailyGift>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o,
                   {.at = {0, 200, 0}, .size = {360, 44}, .fontSize = 30, .color = kTitle, .wrap = true});
    closeButton("ButtonClose", o, {194, 204, 0}, popup);
    popup->TextInfo = kit::label("TextInfo", o, {.at = {0, 128, 0}, .size = {420, 70}, .wrap = true});

    kit::image("IconDiamond", o, {.at = {-60, 40, 0}, .size = {56, 56}, .sprite = "UI/ui_diamond"});
    popup->TextDiamond =
        kit::label("TextDiamond", o,
                   {.at = {40, 40, 0}, .size = {160, 50}, .fontSize = 30, .anchor = TextAnchor::MiddleLeft});
    kit::image("IconGold", o, {.at = {-60, -30, 0}, .size = {56, 56}, .sprite = "UI/ui_gold"});
    popup->TextGold =
        kit::label("TextGold", o,
                   {.at = {40, -30, 0}, .size = {160, 50}, .fontSize = 30, .anchor = TextAnchor::MiddleLeft});

    // Just the captions are kept, for their texts; the taps reach the popup through the owner.
    platform::Text* yes =
        kit::button("ButtonWatch", o,
                    {.at = {-105, -170, 0}, .size = {180, 64}, .color = kButton, .owner = popup},
                    {.wrap = true})
            .caption;
    platform::Text* no =
        kit::button("ButtonNo", o,
                    {.at = {105, -170, 0}, .size = {180, 64}, .color = kButtonGrey, .owner = popup},
                    {.wrap = true})
            .caption;
    popup->TextYes = yes;
    popup->TextNo = no;

    // The HUD button names this popup as its receiver.
    if (SceneObject* hud = engine->ButtonDailyOffer.get())
        if (auto* b = hud->getComponent<GenericButtonBehaviour>()) b->clickable = popup;
}

// Builds the offline income popup, publishes it on the engine and leaves it hidden. The sum of the
// extra rewards can be shown as one text or as up to three separate strips in the same area.
void buildOfflineIncome(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupOfflineIncome", holder, {.size = {460, 500}});
    auto* popup = o->addComponent<PopupOfflineIncome>();
    popup->engine = engine;
    engine->popupOfflineIncome = popup;
    popup->TextTitle =
        kit::label("TextTitle", o,
                   {.at = {0, 210, 0}, .size = {400, 44}, .fontSize = 30, .color = kTitle, .wrap = true});
    popup->TextInfo = kit::label("TextInfo", o, {.at = {0, 145, 0}, .size = {420, 70}, .wrap = true});
    kit::image("IconGold", o, {.at = {-110, 75, 0}, .size = {52, 52}, .sprite = "UI/ui_gold"});
    popup->TextGoldReward =
        kit::label("TextGoldReward", o,
                   {.at = {30, 75, 0}, .size = {200, 56}, .fontSize = 34, .anchor = TextAnchor::MiddleLeft});
    popup->TextPlus = kit::label(
        "TextPlus", o, {.at = {0, 25, 0}, .size = {60, 36}, .fontSize = 28, .color = kTitle, .wrap = true});
    popup->TextAdditionalReward = kit::label(
        "TextAdditionalReward", o, {.at = {0, -35, 0}, .size = {420, 80}, .fontSize = 18, .wrap = true});
    // The strips lie at y -8, -36 and -64, 26 high in steps of 28, over the area of
    // TextAdditionalReward. The popup's list holds the labels, but it is their parent strip that
    // is switched off, so showing a line means activating the label's parent.
    for (int k = 0; k < 3; ++k) {
        const std::string strip = "LineAdditionalReward_" + std::to_string(k + 1);
        platform::Image* back = kit::image(strip.c_str(), o, {.at = {0, -8.0f - 28.0f * k, 0}, .size = {420, 26}});
        popup->LinesAdditionalReward.push_back(
            kit::label("Text", back->gameObject(), {.size = {410, 26}, .fontSize = 17, .outline = false}));
        back->gameObject()->setActive(false);
    }

    // The ad offer above the thanks button; without an ad ready only the thanks button shows.
    const kit::Captioned watch = kit::button(
        "ButtonWatchAds", o, {.at = {0, -122, 0}, .size = {260, 64}, .color = kButton, .owner = popup},
        {.fontSize = 17, .wrap = true});
    // Button and caption are stored apart, so the offer can be hidden as a whole or just given
    // another text.
    popup->ButtonWatchAds = watch.button;
    popup->TextWatchAds = watch.caption;
    const kit::Captioned thanks = kit::button(
        "ButtonThanks", o, {.at = {0, -200, 0}, .size = {200, 60}, .color = kButtonGrey, .owner = popup},
        {.wrap = true});
    popup->ButtonThanks = thanks.button;
    popup->TextThanks = thanks.caption;
    // Hidden last, when the tree is complete; the pointer on the engine is what brings it back.
    o->setActive(false);
}

} // namespace

// The engine's BlackScreenPopup and ButtonDailyOffer must be in place before this call, since the
// builders read them once. The order of the calls decides which popup covers which.
void buildOptionPopups(Engine* engine, SceneObject* holder) {
    // The offline income may open on a resume while the options are open: it draws over them.
    buildOption(engine, holder);
    // After the options, so that the language choice draws over them.
    buildLanguage(engine, holder);
    buildDailyGift(engine, holder);
    buildOfflineIncome(engine, holder);
}

// Second phase, run once the information notice has been built. The notice is read from the engine
// at this moment, so an earlier call would hand the buttons whatever the field held then.
void linkOptionPopups(Engine* engine) {
    PopupOption* option = engine->popupOption.get();
    if (!option) return;
    // Each path is a row's name and the command given to `helpButton`, looked up from the popup's
    // root. A path that matches nothing is passed over, so a misspelt name shows up as a help
    // button that does nothing.
    for (const char* help : {"RowOnlineSave/ButtonInfoOnlineSave", "RowOffline/ButtonInfoOffline",
                             "RowMedalLevelup/ButtonBulkLevelup", "RowNotation/ButtonInfoNotation"})
        if (SceneObject* b = option->gameObject()->findChild(help))
            if (auto* behaviour = b->getComponent<GenericButtonBehaviour>())
                behaviour->clickable = engine->popupInfoText.get();
}
