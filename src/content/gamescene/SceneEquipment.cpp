/*
 * Builds the hidden-detail-rich equipment, reroll, crafting and costume popups of the game scene,
 * plus the row and cell templates their lists are filled with. Each popup builder hangs a widget
 * tree under the given holder, attaches the popup's controller to it, hands that controller the
 * widgets it will drive, and ends by storing the controller in the engine. Buttons carry no
 * callbacks: a button's object name is the command sent to its owner, so renaming one changes
 * behaviour. Long lists name their template by path, which ties the list builders to the
 * registration function at the end. Most texts and item pictures are left blank here for the
 * controllers to fill.
 */
#include "content/gamescene/SceneEquipment.h"

#include <string>

#include "battle/Engine.h"
#include "content/Widgets.h"
#include "localization/TextLanguageTranslator.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/ListRowsWindow.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingChoice.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupEquipmentInventory.h"
#include "ui/PopupRerollEquipment.h"
#include "ui/PrefabCostumeInventory.h"
#include "ui/PrefabEquipmentInventory.h"
#include "ui/PrefabInventoryRefine.h"

using namespace kit::names;

namespace {

// Positions are canvas pixels, origin at the popup's centre, y up.
const Color kClose{0.7f, 0.25f, 0.25f, 1};
// Both "?" corners of these popups use this blue; without a colour kit::corner would give them the
// button green.
const Color kHelp{0.3f, 0.55f, 0.85f, 1};
const Color kPurple{0.55f, 0.3f, 0.75f, 1};
const Color kBlue{0.25f, 0.45f, 0.75f, 1};
const Color kRefinePanel{0.12f, 0.17f, 0.2f, 0.97f};
// Ink for texts lying on light plates. Every label using it also switches the outline off, since
// the usual dark edge would blur dark letters.
const Color kDarkText{0.25f, 0.16f, 0.04f, 1};

// A vertical scroll view clipping its content, which hangs from the view's top edge.
SceneObject* scrollView(const char* name, const char* contentName, SceneObject* parent, Vec3 at, Vec2 size) {
    SceneObject* view =
        kit::image(name, parent, {.at = at, .size = size, .color = kWell, .catchesTaps = true})
            ->gameObject(); // drags anywhere in the view scroll it
    // The mask cuts off whatever part of the content lies outside the view, which matters as soon
    // as the content is taller than the view.
    view->addComponent<platform::RectMask2D>();
    // The pivot is the middle of the top edge and sits half a view above the centre, so extra
    // height extends downwards. For a view 190 high the content hangs from y 95. It starts as
    // large as the view and is resized by whatever fills it.
    SceneObject* content =
        kit::rect(contentName, view, {.at = {0, size.y / 2, 0}, .size = size, .pivot = {0.5f, 1}});
    // The scroll component sits on the view, whose picture catches the drags, and moves the
    // content's rectangle. Only vertical movement is left on.
    auto* scroll = view->addComponent<platform::ScrollRect>();
    scroll->content = content->getComponent<platform::RectTransform>();
    scroll->horizontal = false;
    return content;
}

// The rows of a long list: only those in view exist, rebound as the view scrolls.
ListRowsWindow* rowsWindow(SceneObject* content, const char* templatePath, Vec2 pitch, Vec2 cell, int columns,
                           float viewHeight) {
    // The component goes on the view, not on the content, so the content passed in must be a
    // direct child of its view, as scrollView returns it.
    auto* rows = content->parent()->addComponent<ListRowsWindow>();
    rows->content = content;
    rows->templatePath = templatePath;
    // The pitch is the step from one cell to the next and the size is the cell alone: a pitch of
    // 88 with cells of 80 leaves gaps of 8. A single column passes 0 as its horizontal pitch.
    rows->cellPitch = pitch;
    rows->cellSize = cell;
    rows->columns = columns;
    // Has to repeat the height given to scrollView for the same list, because it is not read from
    // the view's rectangle here.
    rows->viewHeight = viewHeight;
    return rows;
}

// Builds the item popup in its two states, item alone and item with material picker. Everything of
// the second state is created now and switched off, so the controller only has to toggle and move
// existing objects.
void buildEquipmentInfo(Engine* engine, SceneObject* holder) {
    // Two backgrounds: the short one of the item alone, the tall one with the material picker.
    SceneObject* o = kit::rect("PopupEquipmentInfo", holder, {.at = {0, 20, 0}, .size = {500, 800}});
    auto* popup = o->addComponent<PopupEquipmentInfo>();
    popup->engine = engine;
    // Taken from the engine while building, so the engine's field must be set before this function
    // runs.
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    // The short background spans y -280 to 270 and the tall one -400 to 370. The action buttons,
    // at -245 to -185, fit on the short one, while the picker reaches down to -395 and needs the
    // tall one.
    popup->BgNormal = kit::panel("BgNormal", o, {.at = {0, -5, 0}, .size = {500, 550}});
    SceneObject* refine = kit::panel("BgRefine", o, {.at = {0, -15, 0}, .size = {500, 770}});
    // Relies on kit::panel giving its panel a child called "ImageBg" that carries an Image; a
    // rename there has to be followed here.
    refine->findChild("ImageBg")->getComponent<platform::Image>()->color = kRefinePanel;
    // The popup starts in its short form, with just one of the two backgrounds active.
    refine->setActive(false);
    popup->BgRefine = refine;

    // The item panel rises by 120 when the picker opens below it.
    SceneObject* item = kit::rect("HolderEquipment", o, {.size = {500, 580}});
    // Title, close button, picture and item texts are children of this holder, so moving it lifts
    // them all together. The three action buttons hang from the popup itself and stay where they
    // are.
    popup->HolderEquipment = item;
    popup->TextTitle = kit::label("TextTitle", item,
                                  {.at = {0, 232, 0}, .size = {360, 40}, .fontSize = 28, .color = kTitle});
    kit::corner("ButtonClose", item,
                {.at = {212, 232, 0}, .owner = popup, .sign = "X", .size = {46, 44}, .color = kClose});
    // Frame and picture share one centre; 110 against 90 pixels leaves a rim of 10 on each side.
    // The picture names no sprite, so it is a plain white rectangle until the controller assigns
    // one.
    popup->BgItem = kit::image("BgItem", item,
                               {.at = {-170, 140, 0}, .size = {110, 110}, .sprite = "UI/equipment_slot_bg"});
    popup->ImageItem = kit::image("ImageItem", item, {.at = {-170, 140, 0}, .size = {90, 90}});
    // With the pivot on the left edge, x is where the text begins: -105, ten pixels right of the
    // frame, which ends at -170 + 55 = -115. Longer names wrap instead of running on.
    popup->TextNama = kit::label("TextNama", item,
                                 {.at = {-105, 166, 0},
                                  .size = {330, 40},
                                  .fontSize = 22,
                                  .anchor = TextAnchor::MiddleLeft,
                                  .wrap = true,
                                  .pivot = {0, 0.5f}});
    // Placed by its centre, unlike the text on it: 60 - 165 = -105 is the same left edge that
    // TextLevel gets from its left pivot. Move or resize the two together.
    kit::image("LevelPlate", item,
               {.at = {60, 116, 0}, .size = {330, 54}, .color = Color{1, 0.93f, 0.75f, 0.9f}});
    popup->TextLevel = kit::label("TextLevel", item,
                                  {.at = {-105, 116, 0},
                                   .size = {330, 52},
                                   .fontSize = 18,
                                   .color = kDarkText,
                                   .anchor = TextAnchor::MiddleLeft,
                                   .wrap = true,
                                   .outline = false,
                                   .pivot = {0, 0.5f}});
    // Hangs from its top edge at y 74 and ends at 74 - 240 = -166, above the action buttons, whose
    // tops are at -215 + 30 = -185. A taller box would run into them.
    popup->TextStatus = kit::label("TextStatus", item,
                                   {.at = {0, 74, 0},
                                    .size = {450, 240},
                                    .fontSize = 17,
                                    .anchor = TextAnchor::UpperLeft,
                                    .wrap = true,
                                    .pivot = {0.5f, 1}});

    // The caption is created empty, 8 by 4 pixels smaller than the button, and kept separately so
    // that the controller can write its wording. The same pattern repeats for the next two
    // buttons.
    popup->ButtonRefine =
        kit::button("ButtonRefine", o,
                    {.at = {-160, -215, 0}, .size = {146, 60}, .color = kit::kButton, .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->TextRefine = kit::captionOf(popup->ButtonRefine.get());
    // The three buttons stand 160 apart and are 146 wide, which leaves gaps of 14.
    popup->ButtonReroll =
        kit::button("ButtonReroll", o,
                    {.at = {0, -215, 0}, .size = {146, 60}, .color = kPurple, .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->TextReroll = kit::captionOf(popup->ButtonReroll.get());
    popup->ButtonChange =
        kit::button("ButtonChange", o,
                    {.at = {160, -215, 0}, .size = {146, 60}, .color = kBlue, .owner = popup},
                    {.inset = {8, 4}})
            .button;
    popup->TextChange = kit::captionOf(popup->ButtonChange.get());
    // The attention sparkle of an empty slot plays whenever it is shown.
    platform::ParticleSystem* sparkle =
        kit::particles("ParticleChange", popup->ButtonChange.get(), kit::popupStream({}, kTitle))
            ->getComponent<platform::ParticleSystem>();
    // kit::popupStream describes an effect that waits to be played, so the flag is turned back on
    // after the component is built. The object itself still stays hidden until it is shown.
    sparkle->playOnAwake = true;
    sparkle->shapeRadius = 0.6f;
    popup->ParticleChange = sparkle->gameObject();

    // The material picker: five cells a line, the stone selector and the start and cancel buttons.
    SceneObject* picker = kit::rect("HolderRefine", o, {.at = {0, -200, 0}, .size = {480, 390}});
    // In the popup's coordinates the picker covers y -395 to -5, which includes the row of action
    // buttons at -215. The two therefore cannot be used at the same time, and the picker is
    // switched off at the end of this function.
    popup->HolderRefine = picker;
    popup->TextTitleRefine = kit::label(
        "TextTitleRefine", picker, {.at = {0, 168, 0}, .size = {440, 32}, .fontSize = 22, .color = kTitle});
    SceneObject* cells = scrollView("ScrollRefine", "ContentRefine", picker, {0, 52, 0}, {460, 190});
    popup->ContentRefine = cells;
    // Five columns need 4 x 88 + 80 = 432 of the view's 460 pixels, so a sixth would not fit. The
    // last argument repeats the view height of 190.
    popup->RefineCells = rowsWindow(cells, "Prefabs/PrefabInventoryRefine", {88, 88}, {80, 80}, 5, 190);
    // Shares its centre with the cell list and is worded through the key "RefineNoMaterial", so it
    // follows the current language. It starts hidden so as not to cover the cells.
    popup->TextNoMaterial = kit::label("TextNoMaterial", picker,
                                       {.at = {0, 52, 0},
                                        .size = {420, 150},
                                        .fontSize = 20,
                                        .key = "RefineNoMaterial",
                                        .color = kPale,
                                        .wrap = true});
    popup->TextNoMaterial->gameObject()->setActive(false);
    SceneObject* selector =
        kit::rect("HolderSelectRefineStone", picker, {.at = {0, -80, 0}, .size = {460, 52}});
    popup->HolderSelectRefineStone = selector;
    // One line per amount button. A line has either a fixed text or a key; with a key the text
    // stays empty here and the translator supplies it.
    const struct {
        const char* name;
        const char* text;
        const char* key; // a word to look up, or none for a number
        float x, width;
    } kSelect[] = {{"ButtonSelect20", "20", nullptr, -170, 90},
                   {"ButtonSelect50", "50", nullptr, -70, 90},
                   {"ButtonSelectAll", "", "ALL", 45, 120}};
    // The icon and caption positions follow from the width. At 90 wide the icon is centred at 18 -
    // 45 = -27 and ends at -12, and the caption, 90 - 38 = 52 wide around 16, runs from -10 to 42,
    // inside the edge at 45. At 120 wide the icon ends at -27 and the caption runs from -25 to 57.
    for (const auto& s : kSelect) {
        SceneObject* b = kit::button(s.name, selector,
                                     {.at = {s.x, 0, 0},
                                      .size = {s.width, 48},
                                      .color = Color{0.5f, 0.5f, 0.55f, 1},
                                      .owner = popup},
                                     {.inset = {8, 4}})
                             .button;
        kit::image("IconStone", b,
                   {.at = {18 - s.width / 2, 0, 0}, .size = {30, 30}, .sprite = "equipment/refine_stone"});
        platform::Text* text = kit::captionOf(b);
        text->text = s.text;
        // A number reads the same in every language, so only the line with a key gets a
        // translator.
        if (s.key) text->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = s.key;
        // kit::button lays the caption over the whole button; moving and narrowing it makes room
        // for the stone icon on the left.
        text->gameObject()->setLocalPosition({16, 0, 0});
        text->gameObject()->getComponent<platform::RectTransform>()->size = {s.width - 38, 44};
    }
    kit::corner("ButtonInfoRefineStone", selector,
                {.at = {170, 0, 0}, .owner = popup, .sign = "?", .size = {46, 44}, .color = kHelp});
    // Only the caption is kept: its wording is the controller's to set, while the press arrives as
    // the command "ButtonStartRefine".
    popup->TextStartRefine = kit::captionOf(
        kit::button("ButtonStartRefine", picker,
                    {.at = {-110, -150, 0}, .size = {190, 60}, .color = kit::kButton, .owner = popup},
                    {.inset = {8, 4}})
            .button);
    popup->TextCancel =
        kit::captionOf(kit::button("ButtonCancelRefine", picker,
                                   {.at = {110, -150, 0}, .size = {190, 60}, .color = kClose, .owner = popup},
                                   {.inset = {8, 4}})
                           .button);
    // Switched off once all its children are in place, matching the hidden tall background.
    picker->setActive(false);
    engine->popupEquipmentInfo = popup;
}

// Builds the equipment list popup. Here the panel itself is the popup's root and carries the
// controller, without a separate holder.
void buildEquipmentInventory(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupEquipmentInventory", holder, {.size = {480, 720}});
    auto* popup = o->addComponent<PopupEquipmentInventory>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o, {.at = {0, 322, 0}, .size = {420, 40}, .fontSize = 28, .color = kTitle});
    SceneObject* content = scrollView("ScrollInventory", "InventoryContent", o, {0, 0, 0}, {456, 580});
    popup->InventoryContent = content;
    // One column, so the horizontal pitch is 0. Rows of 100 at a pitch of 106 leave gaps of 6, and
    // the 580 pixel view shows about five and a half of them. The cell size must agree with the
    // size buildInventoryRow gives its root.
    popup->Rows = rowsWindow(content, "Prefabs/PrefabEquipmentInventory", {0, 106}, {440, 100}, 1, 580);
    // Centred on the popup like the list itself, so it is hidden at first and the controller
    // decides when to show it.
    popup->TextEmpty =
        kit::label("TextEmpty", o,
                   {.size = {420, 120}, .fontSize = 22, .color = Color{0.85f, 0.85f, 0.9f, 1}, .wrap = true});
    popup->TextEmpty->gameObject()->setActive(false);
    // The sign is written straight into the caption, without a word key, so it is the same in
    // every language.
    kit::captionOf(kit::button("ButtonClose", o,
                               {.at = {0, -322, 0}, .size = {200, 52}, .color = kClose, .owner = popup},
                               {.inset = {8, 4}})
                       .button)
        ->text = "X";
    engine->popupEquipmentInventory = popup;
}

void buildRerollEquipment(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupRerollEquipment", holder, {.size = {460, 560}});
    auto* popup = o->addComponent<PopupRerollEquipment>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o, {.at = {0, 242, 0}, .size = {360, 40}, .fontSize = 26, .color = kTitle});
    // The title reaches from -180 to 180, but the corner buttons begin at 196 - 23 = 173 from the
    // centre on either side. kit::corner narrows the title about its centre to keep clear of them,
    // so its real width is less than the 360 asked for.
    kit::corner("ButtonInfoReroll", o,
                {.at = {-196, 242, 0}, .owner = popup, .sign = "?", .size = {46, 44}, .color = kHelp});
    kit::corner("ButtonClose", o,
                {.at = {196, 242, 0}, .owner = popup, .sign = "X", .size = {46, 44}, .color = kClose});
    popup->ImageBg =
        kit::image("ImageBg", o, {.at = {0, 150, 0}, .size = {120, 120}, .sprite = "UI/equipment_slot_bg"});
    popup->ImageItem = kit::image("ImageItem", o, {.at = {0, 150, 0}, .size = {96, 96}});
    // A burst of 30 sparks at the centre of the item picture; it stays silent until the controller
    // plays it.
    popup->ParticleEffect =
        kit::particles("ParticleEffect", o, kit::popupBurst({0, 150, 0}, Color{0.8f, 0.5f, 1, 1}, 30))
            ->getComponent<platform::ParticleSystem>();
    popup->TextNama =
        kit::label("TextNama", o, {.at = {0, 68, 0}, .size = {420, 36}, .fontSize = 22, .wrap = true});
    // Upper-centre text under a top pivot: the first line stays at y 44 and further lines grow
    // downwards, whatever their number.
    popup->TextInfo = kit::label("TextInfo", o,
                                 {.at = {0, 44, 0},
                                  .size = {420, 200},
                                  .fontSize = 17,
                                  .anchor = TextAnchor::UpperCenter,
                                  .wrap = true,
                                  .pivot = {0.5f, 1}});
    // Diamond and figure form a pair: the icon ends at -40 + 15 = -25 and the left-aligned text
    // starts at -20, so a longer figure grows to the right, away from the icon.
    kit::image("IconDiamond", o, {.at = {-40, -178, 0}, .size = {30, 30}, .sprite = "UI/ui_diamond"});
    popup->TextDiamond = kit::label("TextDiamond", o,
                                    {.at = {-20, -178, 0},
                                     .size = {160, 32},
                                     .fontSize = 22,
                                     .color = kTitle,
                                     .anchor = TextAnchor::MiddleLeft,
                                     .pivot = {0, 0.5f}});
    SceneObject* roll = kit::button("ButtonReroll", o,
                                    {.at = {0, -234, 0}, .size = {220, 62}, .color = kPurple, .owner = popup},
                                    {.inset = {8, 4}})
                            .button;
    popup->TextReroll = kit::captionOf(roll);
    // Left of the price, with a gap before its diamond.
    popup->TextReroll->gameObject()->setLocalPosition({-26, 0, 0});
    // The caption now covers -26 - 68 = -94 to 42, and the diamond starts at 70 - 12 = 58, which
    // leaves 16 pixels between them. Both the shift and the smaller size are needed, as the
    // caption was made as wide as the button.
    popup->TextReroll->gameObject()->getComponent<platform::RectTransform>()->size = {136, 56};
    kit::image("IconCost", roll, {.at = {70, 0, 0}, .size = {24, 24}, .sprite = "UI/ui_diamond"});
    // The price comes from the controller's own constant, so the label follows when that is
    // changed. It is written once, while building.
    kit::label("TextCost", roll, {.at = {96, 0, 0}, .size = {40, 30}, .fontSize = 18, .color = kTitle})
        ->text = std::to_string(PopupRerollEquipment::rerollCost);
    popup->TextNotEnough = kit::label("TextNotEnough", o, {.at = {0, -142, 0}, .size = {420, 32}});
    popup->TextNotEnough->gameObject()->setActive(false);
    engine->popupRerollEquipment = popup;
}

// Builds the choice of crafting time: three rows, each with a wide start button and a small "%"
// button that sends its own command.
void buildCraftingChoice(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupCraftingChoice", holder, {.size = {460, 560}});
    auto* popup = o->addComponent<PopupCraftingChoice>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o, {.at = {0, 242, 0}, .size = {360, 40}, .fontSize = 28, .color = kTitle});
    kit::corner("ButtonClose", o,
                {.at = {196, 242, 0}, .owner = popup, .sign = "X", .size = {46, 44}, .color = kClose});
    popup->TextInfo =
        kit::label("TextInfo", o, {.at = {0, 160, 0}, .size = {420, 100}, .fontSize = 18, .wrap = true});
    // The third column is a pointer to member, which lets the loop below store each caption in a
    // different field of the controller.
    const struct {
        const char* start;
        const char* odds;
        platform::Ref<platform::Text> PopupCraftingChoice::*text;
        Color color;
    } kRows[] = {
        {"ButtonHour1", "ButtonPercentage_1hour", &PopupCraftingChoice::TextHour1, kButton},
        {"ButtonHour4", "ButtonPercentage_4hour", &PopupCraftingChoice::TextHour4, kBlue},
        {"ButtonHour8", "ButtonPercentage_8hour", &PopupCraftingChoice::TextHour8, kPurple},
    };
    // The rows are centred at y 50, -50 and -150; 76 high at a step of 100, they are 24 apart. The
    // count must match the number of lines in the table.
    for (int i = 0; i < 3; ++i) {
        const float y = 50.0f - 100.0f * i;
        // The member access and index bind tighter than ->*, so this reads as
        // popup->*(kRows[i].text), the caption field chosen by the row.
        popup->*kRows[i].text = kit::captionOf(
            kit::button(kRows[i].start, o,
                        {.at = {-40, y, 0}, .size = {280, 76}, .color = kRows[i].color, .owner = popup},
                        {.fontSize = 24, .inset = {8, 4}})
                .button);
        // Starts at 155 - 38 = 117, 17 pixels right of the start button's edge at -40 + 140 = 100.
        // Its text is a fixed sign, so no reference is kept.
        kit::captionOf(
            kit::button(
                kRows[i].odds, o,
                {.at = {155, y, 0}, .size = {76, 76}, .color = Color{0.62f, 0.42f, 0.08f, 1}, .owner = popup},
                {.fontSize = 26, .inset = {8, 4}})
                .button)
            ->text = "%";
    }
    engine->popupCraftingChoice = popup;
}

// Builds the popup for a finished craft. ButtonThanks is the one button made here, so its command
// is the only one this popup's widgets send.
void buildCraftingComplete(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupCraftingComplete", holder, {.size = {460, 560}});
    auto* popup = o->addComponent<PopupCraftingComplete>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o, {.at = {0, 242, 0}, .size = {420, 40}, .fontSize = 28, .color = kTitle});
    popup->ImageBg =
        kit::image("ImageBg", o, {.at = {0, 136, 0}, .size = {140, 140}, .sprite = "UI/equipment_slot_bg"});
    popup->ImageItem = kit::image("ImageItem", o, {.at = {0, 136, 0}, .size = {112, 112}});
    popup->TextNama =
        kit::label("TextNama", o, {.at = {0, 42, 0}, .size = {420, 36}, .fontSize = 22, .wrap = true});
    // Runs from y 18 down to 18 - 210 = -192, nine pixels above the button's top edge at -232 + 31
    // = -201; a taller box would reach into the button.
    popup->TextInfo = kit::label("TextInfo", o,
                                 {.at = {0, 18, 0},
                                  .size = {420, 210},
                                  .fontSize = 18,
                                  .anchor = TextAnchor::UpperCenter,
                                  .wrap = true,
                                  .pivot = {0.5f, 1}});
    popup->TextThanks = kit::captionOf(
        kit::button("ButtonThanks", o,
                    {.at = {0, -232, 0}, .size = {220, 62}, .color = kit::kButton, .owner = popup},
                    {.inset = {8, 4}})
            .button);
    engine->popupCraftingComplete = popup;
}

// Builds the costume popup. Unlike the equipment list it has no ListRowsWindow: its content is
// arranged by a layout group, so rows are ordinary children of InventoryContent.
void buildCostumeInventory(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupCostumeInventory", holder, {.size = {480, 740}});
    auto* popup = o->addComponent<PopupCostumeInventory>();
    popup->engine = engine;
    popup->TextTitle =
        kit::label("TextTitle", o, {.at = {0, 334, 0}, .size = {420, 40}, .fontSize = 28, .color = kTitle});
    popup->TextCostumeOwned = kit::label("TextCostumeOwned", o, {.at = {0, 290, 0}, .size = {420, 30}});
    popup->TextCostumeATK = kit::label(
        "TextCostumeATK", o, {.at = {0, 260, 0}, .size = {420, 30}, .color = Color{0.5f, 1, 0.55f, 1}});
    SceneObject* content = scrollView("ScrollCostume", "InventoryContent", o, {0, -22, 0}, {456, 520});
    // Stacks the rows 6 apart inside a margin of 8. Five rows of 112 take 8 + 560 + 24 + 8 = 600
    // pixels and exceed the 520 pixel view, while four take 482 and fit.
    auto* rows = content->addComponent<platform::VerticalLayoutGroup>();
    rows->spacing = 6;
    rows->padding = {8, 8, 8, 8};
    rows->childAlignment = TextAnchor::UpperCenter;
    // Lets the content's height follow its rows. Without it the content would keep the view's own
    // height and there would be nothing to scroll to.
    content->addComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    popup->InventoryContent = content;
    kit::captionOf(kit::button("ButtonClose", o,
                               {.at = {0, -330, 0}, .size = {200, 52}, .color = kClose, .owner = popup},
                               {.inset = {8, 4}})
                       .button)
        ->text = "X";
    // The engine's field has its words in another order than the controller's class, unlike the
    // other popups stored here.
    engine->popupInventoryCostume = popup;
}

// Fills one row of the equipment list. The root arrives without a rectangle, so that is added
// first, and its size must stay equal to the cell size used in buildEquipmentInventory.
void buildInventoryRow(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {440, 100};
    auto* row = root.addComponent<PrefabEquipmentInventory>();
    // Does not catch taps, like every kit picture by default, so a drag that starts on the row
    // reaches the scroll view behind it.
    kit::image("Bg", &root, {.size = {440, 100}, .color = kRow});
    kit::image("ItemBg", &root, {.at = {-175, 0, 0}, .size = {80, 80}, .color = Color{1, 1, 1, 0.15f}});
    row->ImageItem = kit::image("ImageItem", &root, {.at = {-175, 0, 0}, .size = {72, 72}});
    row->TextNama = kit::label("TextNama", &root,
                               {.at = {-125, 29, 0},
                                .size = {340, 30},
                                .fontSize = 19,
                                .anchor = TextAnchor::MiddleLeft,
                                .pivot = {0, 0.5f}});
    // Ends at -125 + 179 = 54, clear of the button that starts at 150 - 62 = 88. The name above
    // spans to 215 and passes over the button, whose top edge is at 5 while the name's box ends at
    // 14.
    row->TextLevel = kit::label("TextLevel", &root,
                                {.at = {-125, -16, 0},
                                 .size = {179, 62},
                                 .fontSize = 16,
                                 .color = Color{0.85f, 0.85f, 0.9f, 1},
                                 .anchor = TextAnchor::MiddleLeft,
                                 .wrap = true,
                                 .pivot = {0, 0.5f}});
    // Below the name, which may run across the whole row; a drag on it scrolls the list.
    row->ButtonEquip =
        kit::button(
            "ButtonEquip", &root,
            {.at = {150, -20, 0}, .size = {124, 50}, .color = kit::kButton, .owner = row, .onRelease = true},
            {.fontSize = 17, .inset = {8, 4}})
            .button;
    row->TextChange = kit::captionOf(row->ButtonEquip.get());
}

// Fills one cell of the material picker; its 80 by 80 size must match the cell size passed in
// buildEquipmentInfo.
void buildRefineCell(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {80, 80};
    auto* cell = root.addComponent<PrefabInventoryRefine>();
    // A fully transparent button over the whole cell: it takes the press while the pictures, its
    // children, provide the look. Counting the press on release lets a drag across the cells
    // scroll the list.
    SceneObject* face = kit::button(
        "Face", &root, {.size = {80, 80}, .color = Color{0, 0, 0, 0}, .owner = cell, .onRelease = true});
    cell->ImageBg = kit::image("ImageBg", face, {.size = {80, 80}, .sprite = "UI/equipment_slot_bg"});
    cell->ImageItem = kit::image("ImageItem", face, {.size = {64, 64}});
}

void buildCostumeRow(SceneObject& root) {
    // The width of 430 fits the 440 pixels that the 456 wide list leaves between its side margins
    // of 8.
    root.addComponent<platform::RectTransform>()->size = {430, 112};
    auto* row = root.addComponent<PrefabCostumeInventory>();
    auto* bg = root.addComponent<platform::Image>();
    // This picture is added directly to the root and not through kit::image, so tap catching has
    // to be turned off by hand to let drags through to the scroll view.
    bg->raycastTarget = false;
    kit::image("PictureBg", &root, {.at = {-160, 0, 0}, .size = {96, 96}, .color = Color{0, 0, 0, 0.15f}});
    row->ImageItem = kit::image("ImageItem", &root, {.at = {-160, 0, 0}, .size = {90, 90}});
    row->TextNama = kit::label("TextNama", &root,
                               {.at = {-104, 30, 0},
                                .size = {200, 30},
                                .fontSize = 19,
                                .color = kDarkText,
                                .anchor = TextAnchor::MiddleLeft,
                                .outline = false,
                                .pivot = {0, 0.5f}});
    // The box covers y -48 to 16, just under the name, and ends at x -104 + 200 = 96, three pixels
    // before the button at 155 - 56 = 99. Wrapping keeps long descriptions out of the button.
    row->TextDesc = kit::label("TextDesc", &root,
                               {.at = {-104, -16, 0},
                                .size = {200, 64},
                                .fontSize = 14,
                                .color = kDarkText,
                                .anchor = TextAnchor::UpperLeft,
                                .wrap = true,
                                .outline = false,
                                .pivot = {0, 0.5f}});
    row->ButtonChange =
        kit::button(
            "ButtonChange", &root,
            {.at = {155, 0, 0}, .size = {112, 56}, .color = kit::kButton, .owner = row, .onRelease = true},
            {.fontSize = 18, .inset = {8, 4}})
            .button;
    row->TextChange = kit::captionOf(row->ButtonChange.get());
    // Has the same centre and width as ButtonChange, so the row's controller has to show one of
    // the two at a time.
    row->TextActive = kit::label("TextActive", &root,
                                 {.at = {155, 0, 0},
                                  .size = {112, 40},
                                  .fontSize = 18,
                                  .color = Color{0.6f, 0.05f, 0.2f, 1},
                                  .outline = false});
}

} // namespace

// Entry point for the popups; engine and holder must both exist. No builder uses another's result,
// so the order only sets the order of the popups under the holder.
void buildEquipmentPopups(Engine* engine, SceneObject* holder) {
    buildEquipmentInfo(engine, holder);
    buildEquipmentInventory(engine, holder);
    buildRerollEquipment(engine, holder);
    buildCraftingChoice(engine, holder);
    buildCostumeInventory(engine, holder);
    buildCraftingComplete(engine, holder);
}

// Ties each template path to the function that fills its root. The first two paths must match the
// strings given to rowsWindow letter for letter, and all must be registered before a list asks for
// its first row.
void registerEquipmentTemplates() {
    platform::registerTemplate("Prefabs/PrefabEquipmentInventory", buildInventoryRow);
    platform::registerTemplate("Prefabs/PrefabInventoryRefine", buildRefineCell);
    platform::registerTemplate("Prefabs/PrefabCostumeInventory", buildCostumeRow);
}
