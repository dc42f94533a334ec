/*
 * Builds the seasonal events' objects in code and hands each one a script must reach to a field of
 * its manager, popup or row. buildEventDecoration makes the lunar ornaments and lanterns;
 * buildEventPopups makes a shared holder for the event buttons, then the December workshop and the
 * autumn trades. In each event the component that owns the buttons is created before them, because
 * every button is given its owner as it is made. Numbered pieces go into lists in build order, so
 * a list position is what ties a label or cell to its place on screen. Siblings built later lie
 * over earlier ones, which makes the order of the calls part of the layout.
 */
#include "content/gamescene/SceneEvents.h"
#include "content/Widgets.h"

#include <string>

#include "battle/Engine.h"
#include "events/ChristmasManager.h"
#include "localization/TextLanguageTranslator.h"
#include "events/HalloweenManager.h"
#include "events/LunarNewYearManager.h"
#include "events/PopupHalloween.h"
#include "events/PrefabGlowLantern.h"
#include "events/PrefabHalloweenReward.h"
#include "events/PrefabRewardChristmasEvent.h"
#include "events/PrefabToysChristmasEvent.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace kit::names;

namespace {

const Color kEventWell{0.08f, 0.08f, 0.12f, 0.9f};
const Color kCell{0.24f, 0.22f, 0.32f, 1};
// Fully opaque, because the tier panel painted with it covers the workshop's contents; kEventWell,
// at 0.9, lets a little of what is behind show through.
const Color kOpaque{0.13f, 0.12f, 0.19f, 1};
const Color kHelp{0.27f, 0.45f, 0.8f, 1};
const Color kClose{0.75f, 0.22f, 0.2f, 1};
// In the battle field's "Game" layer: its background lies at -100, its figures and shadows from 4 up.
constexpr int kDecorationOrder = -50;

// ---- December workshop ----

void buildProduceChoices(ChristmasManager* m, SceneObject* top) {
    // The produce, process and reveal holders are all 480 by 190 at the centre of HolderTop, so
    // they occupy the same spot. They are left active here and overlap until something switches
    // between them.
    SceneObject* holder = kit::rect("HolderProduce", top, {.size = {480, 190}});
    m->HolderProduce = holder;
    m->TextProduceToys =
        kit::label("TextProduceToys", holder, {.at = {0, 66, 0}, .size = {480, 40}, .wrap = true});
    // The centres fall at -177, -59, 59 and 177. Buttons 110 wide at a step of 118 leave gaps of
    // 8, and the outer edges at -232 and 232 stay inside the 480 wide holder. A fifth button would
    // not fit.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "ButtonProduce" + std::to_string(i + 1);
        SceneObject* b = kit::button(name.c_str(), holder,
                                     {.at = {-177.0f + 118.0f * i, -22, 0},
                                      .size = {110, 110},
                                      .sprite = "UI/button_plain_green",
                                      .owner = m});
        // The labels have the same two names on every button, so only the list position tells them
        // apart: entry 2 of both lists belongs to ButtonProduce3.
        m->TextTimeProduce.push_back(kit::label(
            "TextTimeProduce", b, {.at = {0, 20, 0}, .size = {104, 36}, .fontSize = 19, .wrap = true}));
        m->TextToyProduce.push_back(kit::label(
            "TextToyProduce", b, {.at = {0, -22, 0}, .size = {104, 32}, .fontSize = 17, .wrap = true}));
    }
}

// Builds the view of a running production. The background is itself a button owned by the manager,
// and the texts and the bar are its children, so they move and hide with it.
void buildProcess(ChristmasManager* m, SceneObject* top) {
    SceneObject* holder = kit::rect("HolderProcess", top, {.size = {480, 190}});
    m->HolderProcess = holder;
    SceneObject* bg =
        kit::button("producing_bg", holder, {.size = {470, 170}, .color = kEventWell, .owner = m});
    m->TextProducing =
        kit::label("TextProducing", bg, {.at = {0, 48, 0}, .size = {440, 36}, .fontSize = 24, .wrap = true});
    platform::Image* barBg =
        kit::image("ProducingBarBg", bg, {.size = {400, 28}, .color = {0.2f, 0.2f, 0.25f, 1}});
    platform::Image* bar = kit::image("producing_bar", barBg->gameObject(), {.size = {400, 28}});
    // The picture keeps its full 400 by 28 rectangle and progress shows through its fill. The fill
    // amount is not set here, so it has to come from whoever drives producing_bar.
    bar->filled = true;
    bar->fillMethod = platform::Image::FillMethod::Horizontal;
    m->producing_bar = bar;
    m->TextTimeProcess = kit::label("TextTimeProcess", bg,
                                    {.at = {0, -48, 0}, .size = {440, 36}, .fontSize = 24, .wrap = true});
}

void buildReveal(ChristmasManager* m, SceneObject* top) {
    SceneObject* holder = kit::rect("HolderRewardToy", top, {.size = {480, 190}});
    m->HolderRewardToy = holder;
    kit::image("RevealBg", holder, {.size = {470, 186}, .color = kEventWell});
    // Twelve cells in two rows of six. For i = 7 the column is 1, so x is -180 + 72 = -108, and
    // the row is the lower one at y = -10. That row ends at -41, just above the button's top edge
    // at -46; a third row would run into the button.
    for (int i = 0; i < 12; ++i) {
        const std::string name = "RewardToy_" + std::to_string(i + 1);
        const Vec3 at{-180.0f + 72.0f * static_cast<float>(i % 6), i < 6 ? 56.0f : -10.0f, 0};
        platform::Image* cell =
            kit::image(name.c_str(), holder, {.at = at, .size = {62, 62}, .color = kCell});
        auto* toy = cell->gameObject()->addComponent<PrefabToysChristmasEvent>();
        // Each reveal cell starts with the same toy picture. Unlike in the collection, the number
        // of the cell says nothing about which toy it shows.
        toy->ImageToy =
            kit::image("ImageToy", cell->gameObject(), {.size = {54, 54}, .sprite = "toys/toy_1"});
        m->arrayRewardToys.push_back(toy);
    }
    SceneObject* okay =
        kit::button("ButtonOkayProduce", holder,
                    {.at = {0, -68, 0}, .size = {180, 44}, .sprite = "UI/button_plain_green", .owner = m},
                    {.fontSize = 20, .inset = {8, 4}})
            .button;
    // The caption is set directly as well as through the keyword, so the button already carries a
    // text before the translator has done anything.
    platform::Text* thanks = kit::captionOf(okay);
    thanks->text = "THANKS";
    thanks->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "THANKS";
}

void buildCollection(ChristmasManager* m, SceneObject* popup) {
    SceneObject* grid = kit::rect("HolderToys", popup, {.at = {0, -112, 0}, .size = {440, 440}});
    kit::image("ToysBg", grid, {.size = {440, 440}, .color = kEventWell});
    // Cells fill rows of six from the top left; i / 6 is an integer division that gives the row.
    // For i = 8 the column is 2 and the row 1, so the cell lands at x = -36, y = 108. The 440
    // square well holds six rows, 36 toys; a 37th would be centred at y = -252, below the well.
    for (int i = 0; i < ChristmasManager::toyKinds; ++i) {
        const std::string name = "PrefabToysChristmasEvent_" + std::to_string(i + 1);
        // Picture numbers start at 1 while list positions start at 0, so entry 8 shows toys/toy_9.
        // Raising toyKinds needs a picture for each new number.
        const std::string toy = "toys/toy_" + std::to_string(i + 1);
        const Vec3 at{-180.0f + 72.0f * static_cast<float>(i % 6), 180.0f - 72.0f * static_cast<float>(i / 6),
                      0};
        platform::Image* cell = kit::image(name.c_str(), grid, {.at = at, .size = {64, 64}, .color = kCell});
        auto* c = cell->gameObject()->addComponent<PrefabToysChristmasEvent>();
        c->ImageToy = kit::image("ImageToy", cell->gameObject(), {.size = {56, 56}, .sprite = toy.c_str()});
        m->arrayPrefabToysChristmasEvent.push_back(c);
    }
}

// Builds the reward tiers on a panel with the same place and size as the workshop's Body, so that
// it covers it exactly. It has to be built after the workshop's other contents to lie over them.
void buildTierPanel(ChristmasManager* m, SceneObject* popup) {
    // The panel is its own backdrop: a tap on it, outside the claim buttons, closes it.
    SceneObject* panel = kit::button("PopupCheckReward", popup,
                                     {.at = {0, -22, 0}, .size = {510, 790}, .color = kOpaque, .owner = m});
    m->PopupCheckReward = panel;
    m->TextUnlockedReward =
        kit::label("TextUnlockedReward", panel,
                   {.at = {0, 364, 0}, .size = {480, 36}, .fontSize = 24, .color = kTitle, .wrap = true});
    platform::Image* barBg =
        kit::image("ProgressUnlockBg", panel, {.at = {0, 332, 0}, .size = {440, 18}, .color = kEventWell});
    // With its pivot on the left edge and x at -220, half the well's width, the bar starts flush
    // with the well. Changing its width or horizontal scale then moves only the right end.
    m->ProgressUnlockBar =
        kit::image(
            "ProgressUnlockBar", barBg->gameObject(),
            {.at = {-220, 0, 0}, .size = {440, 18}, .color = {0.35f, 0.8f, 0.35f, 1}, .pivot = {0, 0.5f}})
            ->gameObject();
    // Tiers count from 1, so tier 1 is entry 0 of the list. Rows 52 tall at a step of 56 run down
    // from y = 270. Twelve fit: the twelfth is centred at -346 and ends at -372, above the panel's
    // bottom at -395, which a thirteenth would cross.
    for (int tier = 1; tier <= ChristmasManager::tierCount; ++tier) {
        const std::string name = "PrefabRewardChristmasEvent_" + std::to_string(tier);
        SceneObject* o =
            kit::rect(name.c_str(), panel,
                      {.at = {0, 326.0f - 56.0f * static_cast<float>(tier), 0}, .size = {490, 52}});
        kit::image("RowBg", o, {.size = {490, 52}, .color = kCell});
        auto* row = o->addComponent<PrefabRewardChristmasEvent>();
        row->thisIndex = tier;
        const std::string sprite = PrefabRewardChristmasEvent::Picture(tier);
        // The picture is also a button, and its presses go to the row. ImageItem refers to the
        // Image on that same object, so a new sprite there changes what the button shows.
        SceneObject* item = kit::button(
            "ImageItem", o, {.at = {-216, 0, 0}, .size = {46, 46}, .sprite = sprite.c_str(), .owner = row});
        row->ImageItem = item->getComponent<platform::Image>();
        // The text box spans x from -185 to 125, between the picture's right edge at -193 and the
        // claim button's left edge at 125. Widening it would put text under the button.
        row->TextInfo = kit::label("TextInfo", o,
                                   {.at = {-30, 0, 0},
                                    .size = {310, 52},
                                    .fontSize = 17,
                                    .anchor = TextAnchor::MiddleLeft,
                                    .wrap = true});
        SceneObject* claim =
            kit::button(
                "ButtonClaim", o,
                {.at = {180, 0, 0}, .size = {110, 42}, .sprite = "UI/button_plain_gold", .owner = row},
                {.fontSize = 19, .inset = {8, 4}})
                .button;
        row->TextClaim = kit::captionOf(claim);
        m->arrayPrefabRewardChristmasEvent.push_back(row);
    }
}

// Assembles the workshop. The manager sits on an object of its own directly under the canvas, not
// on the popup, so hiding the popup leaves the manager active.
void buildWorkshop(Engine* engine, SceneObject* canvas, SceneObject* buttons) {
    SceneObject* managerObject = platform::createObject("ChristmasManager", canvas);
    auto* m = managerObject->addComponent<ChristmasManager>();
    m->engine = engine;
    m->ButtonChristmasEvent =
        kit::button("ButtonChristmasEvent", buttons,
                    {.at = {228, 230, 0}, .size = {64, 64}, .sprite = "UI/button_christmas", .owner = m});
    // The Halloween button has the same place and size in the same holder. Both start hidden, and
    // showing both at once would put the Halloween one, built later, on top of this one.
    m->ButtonChristmasEvent->setActive(false);

    // At the origin, as the workshop places it, with its panel lowered under the banner it shows.
    SceneObject* popup = kit::rect("PopupChristmasEvent", canvas, {.size = {510, 790}});
    kit::panel("Body", popup, {.at = {0, -22, 0}, .size = {510, 790}});
    m->PopupChristmasEvent = popup;
    m->TextTitleChristmasEvent =
        kit::label("TextTitleChristmasEvent", popup,
                   {.at = {0, 344, 0}, .size = {380, 40}, .fontSize = 28, .color = kTitle, .wrap = true});
    kit::corner(
        "ButtonInfoChristmasEvent", popup,
        {.at = {-220, 344, 0}, .owner = m, .sign = "?", .size = {50, 50}, .color = kHelp, .fontSize = 28});
    kit::corner(
        "ButtonCloseChristmasEvent", popup,
        {.at = {220, 344, 0}, .owner = m, .sign = "X", .size = {50, 50}, .color = kClose, .fontSize = 28});
    // The popup is stacked in bands: this holder covers y from 309 down to 119, the toy grid from
    // 108 to -332, and the check button from -346 to -402. Making one taller means moving its
    // neighbours.
    SceneObject* top = kit::rect("HolderTop", popup, {.at = {0, 214, 0}, .size = {480, 190}});
    buildProduceChoices(m, top);
    buildProcess(m, top);
    buildReveal(m, top);
    buildCollection(m, popup);
    SceneObject* check =
        kit::button("ButtonCheckReward", popup,
                    {.at = {0, -374, 0}, .size = {240, 56}, .sprite = "UI/button_plain_gold", .owner = m},
                    {.inset = {8, 4}})
            .button;
    m->TextCheckReward = kit::captionOf(check);
    // Last of the popup's children, so that the panel covers the buttons and toys built before it.
    buildTierPanel(m, popup);
    // Hides the whole popup through its root. The children keep their own active flags and come
    // back with those when the root is shown.
    popup->setActive(false);
}

// ---- Autumn trades ----

const char* const kTrades[] = {"LittleWitchCostumeShop",    "GoldWeaponShop",
                               "PurpleWeaponShop",          "DiamondHalloweenShop",
                               "RebirthTokenHalloweenShop", "WhistleShop"};

// One price: the decoration's icon and "held/price".
SceneObject* price(const char* name, SceneObject* row, float x, const char* icon,
                   platform::Ref<platform::Text>& text) {
    // Icon and text share one group, which is returned so that the row can hide a price as a
    // whole. The text itself goes back through the reference parameter, straight into the row's
    // field.
    SceneObject* group = kit::rect(name, row, {.at = {x, -32, 0}, .size = {96, 26}});
    kit::image("Icon", group, {.at = {-34, 0, 0}, .size = {26, 26}, .sprite = icon});
    text = kit::label(
        "Text", group,
        {.at = {14, 0, 0}, .size = {70, 28}, .fontSize = 16, .anchor = TextAnchor::MiddleLeft, .wrap = true});
    return group;
}

PrefabHalloweenReward* buildTrade(SceneObject* list, const char* key) {
    // No position is given, because the layout group on the list places the rows.
    SceneObject* o = kit::rect(key, list, {.size = {490, 92}});
    kit::image("RowBg", o, {.size = {490, 92}, .color = kCell});
    auto* row = o->addComponent<PrefabHalloweenReward>();
    // The key is the only thing that sets one row apart from another here; the layout, the price
    // icons and the button are the same in all six.
    row->keywordItem = key;
    // Background and item picture are both created without a sprite. The item comes second to lie
    // on top, and at 62 against 72 it leaves a border of 5 on each side.
    row->BgItemImage = kit::image("BgItemImage", o, {.at = {-204, 0, 0}, .size = {72, 72}});
    row->ItemImage = kit::image("ItemImage", o, {.at = {-204, 0, 0}, .size = {62, 62}});
    row->TextItemInfo = kit::label("TextItemInfo", o,
                                   {.at = {-30, 14, 0},
                                    .size = {264, 60},
                                    .fontSize = 14,
                                    .anchor = TextAnchor::MiddleLeft,
                                    .wrap = true});
    // Every row gets all three prices, whatever its trade asks for. The groups are kept beside
    // their texts so that a price that does not apply can be switched off.
    row->PumpkinObject = price("PumpkinObject", o, -110, "UI/halloween_pumpkin", row->TextPumpkin);
    row->CandyObject = price("CandyObject", o, -16, "UI/halloween_candy", row->TextCandy);
    row->WitchHatObject = price("WitchHatObject", o, 78, "UI/halloween_witchHat", row->TextWitchHat);
    SceneObject* trade =
        kit::button("ButtonTrade", o,
                    {.at = {186, 0, 0}, .size = {104, 48}, .sprite = "UI/button_plain_green", .owner = row},
                    {.fontSize = 19, .inset = {8, 4}})
            .button;
    row->ButtonTrade = trade;
    row->TextTrade = kit::captionOf(trade);
    // The caption sits on a plate of its own that the tint of a closed trade leaves alone: white and the
    // tinted grey both read on its middle green.
    kit::image("Plate", trade, {.size = {96, 40}, .color = Color{0.23f, 0.64f, 0.29f, 1}});
    // The plate was added after the caption and would cover it, so the caption is moved to the end
    // of the button's children to be drawn over the plate.
    row->TextTrade->gameObject()->setAsLastSibling();
    return row;
}

// Assembles the trades. Unlike the workshop's manager, the PopupHalloween component sits on the
// popup's own panel, and it is made before HalloweenManager because the event button built with
// the manager needs it as owner.
void buildHalloween(Engine* engine, SceneObject* canvas, SceneObject* buttons) {
    SceneObject* popupObject = kit::panel("PopupHalloween", canvas, {.size = {510, 860}});
    auto* popup = popupObject->addComponent<PopupHalloween>();
    popup->engine = engine;
    // The link goes both ways: the popup reaches the controller through its engine field, and the
    // controller reaches the popup through this one.
    engine->popupHalloween = popup;
    popup->TextTitle =
        kit::label("TextTitle", popupObject,
                   {.at = {0, 398, 0}, .size = {380, 40}, .fontSize = 28, .color = kTitle, .wrap = true});
    kit::corner("ButtonInfo", popupObject,
                {.at = {-220, 398, 0},
                 .owner = popup,
                 .sign = "?",
                 .size = {50, 50},
                 .color = kHelp,
                 .fontSize = 28});
    kit::corner("ButtonClose", popupObject,
                {.at = {220, 398, 0},
                 .owner = popup,
                 .sign = "X",
                 .size = {50, 50},
                 .color = kClose,
                 .fontSize = 28});
    popup->TextInfo = kit::label("TextInfo", popupObject,
                                 {.at = {0, 350, 0}, .size = {480, 48}, .fontSize = 18, .wrap = true});
    // Pairs each icon with the popup field that will hold its count. The field is held by
    // reference, so although the array is const, assigning to held[i].text writes the popup's own
    // member.
    const struct {
        const char* icon;
        platform::Ref<platform::Text>& text;
    } held[] = {{"UI/halloween_pumpkin", popup->TextPumpkin},
                {"UI/halloween_candy", popup->TextCandy},
                {"UI/halloween_witchHat", popup->TextWitchHat}};
    for (int i = 0; i < 3; ++i) {
        // The pairs are centred at -150, 0 and 150. For i = 2 the icon stands at 120 and the count
        // at 176, so the icon ends at 140 and the text box starts at 141.
        const float x = -150.0f + 150.0f * static_cast<float>(i);
        kit::image("IconHeld", popupObject,
                   {.at = {x - 30, 300, 0}, .size = {40, 40}, .sprite = held[i].icon});
        held[i].text = kit::label("TextHeld", popupObject,
                                  {.at = {x + 26, 300, 0},
                                   .size = {70, 36},
                                   .fontSize = 22,
                                   .anchor = TextAnchor::MiddleLeft,
                                   .wrap = true});
    }
    SceneObject* list = kit::rect("HolderTrades", popupObject, {.at = {0, -22, 0}, .size = {490, 580}});
    auto* layout = list->addComponent<platform::VerticalLayoutGroup>();
    // Six rows of 92 with five gaps of 4 take 572 of the list's 580. A seventh trade would need
    // 668, so the list and the popup would have to grow or the rows shrink.
    layout->spacing = 4;
    layout->childAlignment = TextAnchor::UpperCenter;
    for (const char* key : kTrades)
        popup->arrayPrefabHalloweenReward.push_back(buildTrade(list, key));
    SceneObject* watch =
        kit::button("ButtonWatchHalloween", popupObject,
                    {.at = {0, -370, 0}, .size = {320, 60}, .sprite = "UI/button_plain_gold", .owner = popup},
                    {.fontSize = 18, .inset = {8, 4}})
            .button;
    popup->ButtonWatchHalloween = watch;
    popup->TextWatchHalloween = kit::captionOf(watch);

    SceneObject* managerObject = platform::createObject("HalloweenManager", canvas);
    auto* manager = managerObject->addComponent<HalloweenManager>();
    manager->engine = engine;
    // The event button sends its command to the popup.
    manager->ButtonHalloween =
        kit::button("ButtonHalloween", buttons,
                    {.at = {228, 230, 0}, .size = {64, 64}, .sprite = "UI/button_halloween", .owner = popup});
    manager->ButtonHalloween->setActive(false);
}

} // namespace

// Builds the lunar decoration under one holder, so that a single switch shows or hides the
// ornaments and lanterns together.
void buildEventDecoration(Engine* engine, SceneObject* canvas) {
    SceneObject* managerObject = platform::createObject("LunarNewYearManager", canvas);
    auto* m = managerObject->addComponent<LunarNewYearManager>();
    m->engine = engine;
    SceneObject* holder = kit::rect("HolderLunarDecoration", canvas, {.size = {540, 960}});
    m->HolderLunarDecoration = holder;
    // Hung in the scenery: over the background, behind the heroine, the monsters and their shadows.
    auto* behind = holder->addComponent<platform::Canvas>();
    // A canvas of its own gives the holder its own sorting layer and order, so its place among the
    // main canvas's children does not decide what it covers.
    behind->followCamera = false;
    behind->sortingLayer = "Game";
    behind->sortingOrder = kDecorationOrder;
    // Hung by their tops, so they swing about the string.
    m->LunarDecoration_1 =
        kit::image(
            "LunarDecoration_1", holder,
            {.at = {-130, 340, 0}, .size = {56, 110}, .sprite = "UI/lunar_ornament", .pivot = {0.5f, 1}})
            ->gameObject();
    // Mirrors the first ornament across the centre. With the pivot at the top edge, y = 340 is
    // where it hangs from, and the picture reaches down to 230.
    m->LunarDecoration_2 =
        kit::image(
            "LunarDecoration_2", holder,
            {.at = {130, 340, 0}, .size = {56, 110}, .sprite = "UI/lunar_ornament", .pivot = {0.5f, 1}})
            ->gameObject();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "PrefabGlowLantern_" + std::to_string(i + 1);
        // Right of the monster in front of the heroine, so they show between the figures and the scenery.
        const Vec3 at{120.0f + 50.0f * static_cast<float>(i), i == 1 ? 180.0f : 196.0f, 0};
        // The lantern picture is built before its glow, so the glow lies over it, reaching 6
        // further on each side. They are siblings, so scaling, fading or hiding the glow leaves
        // the lantern as it is.
        kit::image("Lantern", holder, {.at = at, .size = {44, 60}, .sprite = "UI/lunar_lantern"});
        platform::Image* glow =
            kit::image(name.c_str(), holder,
                       {.at = at, .size = {56, 72}, .sprite = "UI/lunar_lantern_glow", .catchesTaps = true});
        // The component goes on the glow, the object that catches taps; the numbered name belongs
        // to the glow too, not to the lantern picture.
        glow->gameObject()->addComponent<PrefabGlowLantern>();
    }
    holder->setActive(false);
}

void buildEventPopups(Engine* engine, SceneObject* canvas) {
    // The event buttons under the popups they open.
    SceneObject* buttons = kit::rect("EventButtons", canvas, {.size = {540, 960}});
    // Both builders put their button in the shared holder but hang their popup directly on the
    // canvas. The Halloween popup is built second and so lies over the workshop should both be
    // open.
    buildWorkshop(engine, canvas, buttons);
    buildHalloween(engine, canvas, buttons);
}
