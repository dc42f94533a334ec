/*
 * Builds the shop's rows, the item shop's three slots, the achievement popup and the clear toast,
 * and leaves each where the Engine can find it, in a pointer or a list. The builders share one
 * pattern: make an object, add its controller component, give that the engine, then store the
 * widgets in its fields. The two shop builders take their parents from tabs already set on the
 * engine and build nothing when one is absent, while the popup and the toast go under the holder
 * passed in. The achievement tile stands apart: its builder is registered under a resource path
 * and fills a root object it is given.
 */
#include "content/gamescene/SceneShopAchievement.h"
#include "content/Widgets.h"
#include "core/Refs.h"

#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "data/Costume.h"
#include "localization/TextLanguageTranslator.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/PopupAchievement.h"
#include "ui/PopupAchievementClear.h"
#include "ui/PrefabAchievement.h"
#include "ui/PrefabShop.h"
#include "ui/PrefabShopItem.h"
#include "ui/ShopItemManager.h"

using namespace kit::names;

namespace {

const Color kBar{0.3f, 0.85f, 0.35f, 1};

// A label that shows the word of `key` in the player's language.
void caption(platform::Text* text, const char* key) {
    // Stores just the key; no wording is written to the text here.
    text->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = key;
}

// A buy button: the diamond and the price beside it.
platform::Text* priceTag(platform::Image* buy) {
    // The icon spans x -49 to -23 and the price -21 to 53, so the pair fits the 124-wide button.
    // The text is returned without a number, for the row's component to keep.
    SceneObject* o = buy->gameObject();
    kit::image("IconDiamond", o, {.at = {-36, 0, 0}, .size = {26, 26}, .sprite = "UI/ui_diamond"});
    return kit::label("TextHarga", o, {.at = {16, 0, 0}, .size = {74, 30}, .anchor = TextAnchor::MiddleLeft});
}

// The green buy button at the right of a shop row, pressed on release so a drag scrolls the list.
template <typename Row> void buyButton(SceneObject* o, float x, Row* row) {
    // Works for any row type with `ButtonBuy` and `TextHarga` fields, which is how the diamond
    // rows and the item slots share it. The row is also the button's owner, so its component has
    // to exist before this call.
    platform::Image* buy = refs::imageOf(kit::button("ButtonBuy", o,
                                                     {.at = {x, 0, 0},
                                                      .size = {124, 58},
                                                      .sprite = "UI/button_plain_green",
                                                      .owner = row,
                                                      .onRelease = true}));
    row->ButtonBuy = buy;
    row->TextHarga = priceTag(buy);
}

// ---- Achievements ----------------------------------------------------------------------------------

void buildAchievementTile(SceneObject& root) {
    // The components go straight onto the given root, not onto a child, so the picture, the tile
    // and the click behaviour share one object.
    root.addComponent<platform::RectTransform>()->size = {96, 96};
    auto* picture = root.addComponent<platform::Image>();
    picture->raycastTarget = true;
    auto* tile = root.addComponent<PrefabAchievement>();
    auto* behaviour = root.addComponent<GenericButtonBehaviour>();
    // Tied to the tile by hand, because this object does not come from kit::button, where an owner
    // would be named.
    behaviour->clickable = tile;
    behaviour->clickOnMouseUp = true; // a drag over the grid scrolls it instead
}

void buildPopupAchievement(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::rect("PopupAchievement", holder, {.size = {460, 430}});
    // Its own black screen as its first child, so it comes to the front with the popup, over the
    // battle's numbers and effects.
    platform::Image* black =
        kit::image("BlackScreenPopup", o,
                   {.size = {700, 1200}, .color = platform::Color{0, 0, 0, 0.6f}, .catchesTaps = true});
    // Just the black screen is switched off here; the popup object itself is left active.
    black->gameObject()->setActive(false);
    // Six larger than the background each way, so a border of 3 shows on every side. It has to be
    // added before the background to lie behind it.
    kit::image("Edge", o, {.size = {466, 436}, .color = kPanelEdge, .catchesTaps = true});
    kit::image("ImageBg", o, {.size = {460, 430}, .color = kPanel, .catchesTaps = true});
    auto* popup = o->addComponent<PopupAchievement>();
    popup->engine = engine;
    popup->BlackScreenPopup = black->gameObject();
    popup->ImageAchievement = kit::image("ImageAchievement", o, {.at = {0, 130, 0}, .size = {120, 120}});
    popup->TextTitle = kit::label(
        "TextTitle", o, {.at = {0, 45, 0}, .size = {420, 40}, .fontSize = 28, .color = kTitle, .wrap = true});
    popup->TextInfo =
        kit::label("TextInfo", o, {.at = {0, -20, 0}, .size = {420, 80}, .color = kPale, .wrap = true});
    kit::image("ProgressBg", o, {.at = {0, -95, 0}, .size = {360, 34}, .color = kWell});
    // The pivot sits on the left edge, and x -180 is the left end of the 360-wide trough, so a
    // change of width moves the right end alone: at half width the bar covers -180 to 0. The
    // progress text is added afterwards so that it lies over the bar.
    popup->ImageProgress =
        kit::image("ImageProgress", o,
                   {.at = {-180, -95, 0}, .size = {360, 34}, .color = kBar, .pivot = {0, 0.5f}})
            ->gameObject();
    popup->TextProgress = kit::label("TextProgress", o, {.at = {0, -95, 0}, .size = {350, 32}});
    platform::Image* close = refs::imageOf(kit::button(
        "ButtonClose", o,
        {.at = {0, -170, 0}, .size = {200, 56}, .color = kButton, .owner = popup, .onRelease = true}));
    caption(kit::label("Text", close->gameObject(), {.size = {190, 50}, .fontSize = 22, .wrap = true}),
            "CLOSE");
    engine->popupAchievement = popup;
}

// Slides in over the top of the battle field, or, when an open popup lies there, over the HUD under the
// strip of the banner ad, or over the tab bar; it never catches a tap.
void buildToast(Engine* engine, SceneObject* holder) {
    // The toast hangs at the centre of a holder that carries the position, so its own offset is
    // zero when it rests in place.
    SceneObject* place = kit::rect("HolderAchievementClear", holder, {.at = {0, 250, 0}, .size = {500, 120}});
    SceneObject* o = kit::rect("PopupAchievementClear", place, {.size = {500, 120}});
    auto* toast = o->addComponent<PopupAchievementClear>();
    toast->engine = engine;
    // Heights in the order given above the function: battle field, HUD, tab bar. The first equals
    // the holder's starting y. At 360 the 120-high toast reaches up to 420, just under the banner
    // strip, whose lower edge is at 422, so a taller toast or strip needs a new value here.
    toast->placesY = {250, 360, -420};
    toast->ImageBg =
        kit::image("ImageBg", o, {.size = {500, 120}, .color = Color{0.1f, 0.09f, 0.16f, 1}}); // opaque
    toast->ImageAchievement = kit::image("ImageAchievement", o, {.at = {-195, 0, 0}, .size = {90, 90}});
    toast->TextTitle = kit::label("TextTitle", o,
                                  {.at = {10, 38, 0},
                                   .size = {300, 30},
                                   .fontSize = 22,
                                   .color = kTitle,
                                   .anchor = TextAnchor::MiddleLeft});
    toast->TextNamaAchievement = kit::label("TextNamaAchievement", o,
                                            {.at = {10, -14, 0},
                                             .size = {300, 72},
                                             .fontSize = 15,
                                             .anchor = TextAnchor::UpperLeft,
                                             .wrap = true});
    toast->ImageReward =
        kit::image("ImageReward", o, {.at = {190, 12, 0}, .size = {40, 40}, .sprite = "UI/ui_diamond"});
    toast->TextReward = kit::label("TextReward", o, {.at = {190, -28, 0}, .size = {90, 30}, .fontSize = 22});
    engine->popupAchievementClear = toast;
}

// ---- Diamond shop ----------------------------------------------------------------------------------

// The rows, top to bottom, with their price in diamonds and the highest stage that opens them. The
// diamonds come from achievements (10 to 50 each), the daily offer and videos, so medal boxes and gold
// are everyday buys, the costumes and multipliers the goals of many days. The refine stone costs what
// one costs in the item shop and waits for the first equipment slot; the later costumes wait for the
// stages where the equipment and the rebirth open up. Pinky Soldier shows a price but is given away.
struct ShopRow {
    // Serves as the row object's name, as the `desc` of its PrefabShop and as the lookup for a
    // costume's picture. A new spelling has to be carried into kPairs and into the attack
    // multiplier test in buildShopRow.
    const char* desc;
    int price;
    int levelReq;
    // Null marks a costume row. That one fact sends the row to the costume list, takes its picture
    // from the costume data and adds a change button, so a row that sells anything else must name
    // an icon.
    const char* icon;
};
// Table order is also the order of `arrayPrefabShop`, which runs across both lists. The 14 rows
// split into 8 with an icon and 6 costumes, and each list keeps its rows in the order they have
// here.
constexpr ShopRow kShopRows[] = {
    {"ShopLotsGold", 30, 1, "UI/store_gold"},
    {"Shop2Medals", 20, 1, "UI/store_medal_2"},
    {"Shop12Medals", 100, 1, "UI/store_medal_12"},
    {"Shop60Medals", 450, 1, "UI/store_medal_60"},
    {"ShopRefineStone", 30, 80, "UI/store_refinestone"},
    {"PinkySoldierShop", 300, 1, nullptr},
    {"BeaterShop", 500, 1, nullptr},
    {"LastGirlsShop", 800, 50, nullptr},
    {"YamabukiShop", 800, 50, nullptr},
    {"RedCellShop", 1200, 100, nullptr},
    {"SmallNinjaShop", 1500, 150, nullptr},
    {"ShopGoldMultiplier", 750, 1, "UI/store_gold_double"},
    {"ShopAtkMultiplier", 1000, 1, "UI/store_attack_double"},
    {"ShopRebornMultiplier", 1200, 100, "UI/store_reborntoken_double"},
};

// The costume rows show the costume they sell.
std::string costumeIcon(const std::string& desc) {
    struct Pair {
        const char* desc;
        Costume::enumCostumeName kind;
    };
    // Ties a row's `desc` to the costume kind, so every table row with a null icon needs an entry
    // here too.
    static const Pair kPairs[] = {{"BeaterShop", Costume::enumCostumeName::Beater},
                                  {"LastGirlsShop", Costume::enumCostumeName::LastGirlsUniform},
                                  {"YamabukiShop", Costume::enumCostumeName::YamabukiUniform},
                                  {"PinkySoldierShop", Costume::enumCostumeName::PinkySoldier},
                                  {"RedCellShop", Costume::enumCostumeName::RedCell},
                                  {"SmallNinjaShop", Costume::enumCostumeName::SmallNinja}};
    for (const Pair& p : kPairs) {
        if (desc == p.desc) {
            // A temporary costume is filled in by `ctr` just to read its sprite name, so the shop
            // picture follows the costume data instead of repeating it. `ctr` has to run before
            // the name is read.
            Costume c;
            c.ctr(p.kind);
            return c.SpriteName;
        }
    }
    // A `desc` without an entry gives an empty name, which buildShopRow then passes on as the
    // sprite.
    return {};
}

// A sub-panel's list of rows, filled by `buildShopRow`.
SceneObject* shopList(const char* name, SceneObject* tab) {
    // Rows 496 wide fit the 510 of the view less 5 of padding on each side. The eight diamond
    // rows, 88 high with gaps of 6, need 746, about twice the 376 on view, so the list has to
    // scroll.
    return kit::scrollView(name, "Content", tab,
                           {.at = {0, 0, 0},
                            .size = {510, 376},
                            .background = kWell,
                            .layout = kit::Layout::Column,
                            .spacing = 6,
                            .padding = 5});
}

void buildShopRow(Engine* engine, SceneObject* list, const ShopRow& spec) {
    SceneObject* o = kit::rect(spec.desc, list, {.size = {496, 88}});
    kit::image("Bg", o, {.size = {496, 88}, .color = kRow});
    // The component comes before the buttons, since they name it as their owner.
    auto* row = o->addComponent<PrefabShop>();
    row->engine = engine;
    row->desc = spec.desc;
    row->price = spec.price;
    row->levelReq = spec.levelReq;
    // Kept in a named string because the image call below is given a pointer into it, which must
    // stay valid until that call ends.
    const std::string icon = spec.icon ? std::string(spec.icon) : costumeIcon(spec.desc);
    kit::image("Icon", o, {.at = {-206, 0, 0}, .size = {70, 70}, .sprite = icon.c_str()});
    row->TextTitle = kit::label("TextTitle", o,
                                {.at = {-30, 0, 0},
                                 .size = {270, 80},
                                 .fontSize = 16,
                                 .anchor = TextAnchor::MiddleLeft,
                                 .wrap = true});
    buyButton(o, 178, row);
    if (!spec.icon) { // a costume row
        // Lies exactly over the buy button, with the same place and size, and starts hidden. Code
        // that shows one of the two should hide the other, or they cover each other.
        platform::Image* change = refs::imageOf(kit::button("ButtonCostumeChange", o,
                                                            {.at = {178, 0, 0},
                                                             .size = {124, 58},
                                                             .sprite = "UI/button_plain_blue",
                                                             .owner = row,
                                                             .onRelease = true}));
        caption(kit::label("Text", change->gameObject(), {.size = {118, 50}, .fontSize = 18, .wrap = true}),
                "CHANGE");
        change->gameObject()->setActive(false);
        // Holds the click behaviour, whereas `ButtonBuy` holds an image. It is assigned on costume
        // rows alone, so code that walks all the rows must allow for those without it.
        row->ButtonCostumeChange = change->getComponent<GenericButtonBehaviour>();
    }
    // The controller words the attack multiplier's title itself.
    if (row->desc == "ShopAtkMultiplier") engine->TextAtkMultiplier = row->TextTitle;
    // Appends without clearing, so building twice for the same engine would list every row twice.
    engine->arrayPrefabShop.push_back(row);
}

// The costume offers fill the costume sub-panel, every other row the diamond one.
void buildDiamondRows(Engine* engine) {
    // Both tabs are needed: if either is absent, neither list is built and no row reaches
    // `arrayPrefabShop`.
    SceneObject* diamondTab = engine->DiamondTab.get();
    SceneObject* costumeTab = engine->CostumeTab.get();
    if (!diamondTab || !costumeTab) return;
    SceneObject* diamonds = shopList("ScrollDiamondShop", diamondTab);
    SceneObject* costumes = shopList("ScrollCostumeShop", costumeTab);
    for (const ShopRow& spec : kShopRows)
        buildShopRow(engine, spec.icon ? diamonds : costumes, spec);
}

// ---- Item shop -------------------------------------------------------------------------------------

void buildItemShop(Engine* engine) {
    // Without the shop tab this returns early and leaves `shopItemManager` as it was.
    SceneObject* shop = engine->TabShop.get();
    if (!shop) return;
    SceneObject* panel = kit::rect("TabShopItem", shop, {.at = {0, -30, 0}, .size = {520, 380}});
    auto* manager = panel->addComponent<ShopItemManager>();
    manager->engine = engine;
    // Placed on the shop tab and not on the panel, because the panel is hidden at the end and
    // would take its own opening button with it.
    manager->ButtonTabShopItem = refs::imageOf(kit::button("ButtonShopItemTab", shop,
                                                           {.at = {198, 190, 0},
                                                            .size = {124, 50},
                                                            .sprite = "UI/button_shopitem_tab",
                                                            .owner = manager,
                                                            .onRelease = true}))
                                     ->gameObject();
    manager->TextCooldown =
        kit::label("TextCooldown", panel, {.at = {0, 168, 0}, .size = {500, 30}, .color = kPale});
    // The slots sit at y 90, -24 and -138; at 106 high and 114 apart they leave a gap of 8. Object
    // names count from 1, while positions in `ArrayPrefabShopItem` count from 0.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "PrefabShopItem_" + std::to_string(i + 1);
        SceneObject* o =
            kit::rect(name.c_str(), panel, {.at = {0, 90.0f - 114.0f * i, 0}, .size = {510, 106}});
        kit::image("Bg", o, {.size = {510, 106}, .color = kRow});
        auto* slot = o->addComponent<PrefabShopItem>();
        slot->engine = engine;
        // No sprite is given, as the slots have no fixed goods: icon, quantity and title are
        // stored on the slot as empty widgets.
        slot->ImageIcon = kit::image("ImageIcon", o, {.at = {-208, 6, 0}, .size = {72, 72}});
        slot->TextQuantity = kit::label(
            "TextQuantity", o,
            {.at = {-180, -34, 0}, .size = {44, 28}, .color = kTitle, .anchor = TextAnchor::MiddleRight});
        slot->TextTitle = kit::label("TextTitle", o,
                                     {.at = {-22, 0, 0},
                                      .size = {252.5f, 58},
                                      .fontSize = 13,
                                      .anchor = TextAnchor::MiddleLeft,
                                      .wrap = true});
        buyButton(o, 182, slot);
        manager->ArrayPrefabShopItem.push_back(slot);
    }
    // Added after the slots so that it lies over them, and switched off until wanted.
    manager->TextSoldOut = kit::label("TextSoldOut", panel,
                                      {.at = {0, -20, 0},
                                       .size = {440, 120},
                                       .fontSize = 22,
                                       .key = "ShopItemSoldOut",
                                       .color = kPale,
                                       .wrap = true});
    manager->TextSoldOut->gameObject()->setActive(false);
    // Hidden until first shown, so the countdown starts with the first opening.
    panel->setActive(false);
    // The panel is inactive by now, so this pointer gives the controller a way to the manager that
    // does not depend on the panel showing.
    engine->shopItemManager = manager;
}

} // namespace

// The shop parts read the engine's tabs, so those must be set before this call; an absent tab
// skips its own part, and the toast and the popup are still built. The toast joins the holder
// before the detail popup, which therefore starts as the later sibling.
void buildShopAndAchievements(Engine* engine, SceneObject* popups) {
    buildDiamondRows(engine);
    buildItemShop(engine);
    buildToast(engine, popups);
    buildPopupAchievement(engine, popups);
}

void registerAchievementTemplates() {
    // The path is the name the tile is asked for by, so a change here must be matched wherever the
    // tile is created.
    platform::registerTemplate("Prefabs/PrefabAchievement", buildAchievementTile);
}
