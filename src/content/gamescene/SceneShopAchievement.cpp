#include "content/gamescene/SceneShopAchievement.h"
#include "content/SceneBuild.h"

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
using content::rect;

const Color kRow{0.24f, 0.21f, 0.3f, 1};
const Color kSoft{0.85f, 0.85f, 0.95f, 1};
const Color kWell{0.08f, 0.07f, 0.1f, 0.9f};
const Color kBar{0.3f, 0.85f, 0.35f, 1};

platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                       Color color = Color::white(), bool blocks = false, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* img = o->addComponent<platform::Image>();
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->color = color;
    img->raycastTarget = blocks;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      Color color = Color::white(), TextAnchor anchor = TextAnchor::MiddleCenter,
                      bool wrap = true) {
    return content::addText(rect(name, parent, position, size), fontSize, color, anchor, wrap, true);
}

// A face that sends its object name to `owner` when released.
platform::Image* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                        ClickableGenericButton* owner, Color color = Color::white()) {
    platform::Image* face = image(name, parent, position, size, sprite, color, true);
    auto* behaviour = face->gameObject()->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = owner;
    behaviour->clickOnMouseUp = true;
    return face;
}

// A label that shows the word of `key` in the player's language.
void caption(platform::Text* text, const char* key) {
    text->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = key;
}

// A buy button: the diamond and the price beside it.
platform::Text* priceTag(platform::Image* buy) {
    SceneObject* o = buy->gameObject();
    image("IconDiamond", o, {-36, 0, 0}, {26, 26}, "UI/ui_diamond");
    return label("TextHarga", o, {16, 0, 0}, {74, 30}, 20, Color::white(), TextAnchor::MiddleLeft, false);
}

// ---- Achievements ----------------------------------------------------------------------------------

void buildAchievementTile(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {96, 96};
    auto* picture = root.addComponent<platform::Image>();
    picture->raycastTarget = true;
    auto* tile = root.addComponent<PrefabAchievement>();
    auto* behaviour = root.addComponent<GenericButtonBehaviour>();
    behaviour->clickable = tile;
    behaviour->clickOnMouseUp = true; // a drag over the grid scrolls it instead
}

void buildPopupAchievement(Engine* engine, SceneObject* holder) {
    SceneObject* o = rect("PopupAchievement", holder, {0, 0, 0}, {460, 430});
    image("Edge", o, {0, 0, 0}, {466, 436}, nullptr, kPanelEdge, true);
    image("ImageBg", o, {0, 0, 0}, {460, 430}, nullptr, kPanel, true);
    auto* popup = o->addComponent<PopupAchievement>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    popup->ImageAchievement = image("ImageAchievement", o, {0, 130, 0}, {120, 120}, nullptr);
    popup->TextTitle = label("TextTitle", o, {0, 45, 0}, {420, 40}, 28, kTitle);
    popup->TextInfo = label("TextInfo", o, {0, -20, 0}, {420, 80}, 20, kSoft);
    image("ProgressBg", o, {0, -95, 0}, {360, 34}, nullptr, kWell);
    popup->ImageProgress =
        image("ImageProgress", o, {-180, -95, 0}, {360, 34}, nullptr, kBar, false, {0, 0.5f})->gameObject();
    popup->TextProgress =
        label("TextProgress", o, {0, -95, 0}, {350, 32}, 20, Color::white(), TextAnchor::MiddleCenter, false);
    platform::Image* close = button("ButtonClose", o, {0, -170, 0}, {200, 56}, nullptr, popup, kButton);
    caption(label("Text", close->gameObject(), {0, 0, 0}, {190, 50}, 22), "CLOSE");
    engine->popupAchievement = popup;
}

// Slides in over the top of the battle field; it never catches a tap.
void buildToast(Engine* engine, SceneObject* holder) {
    SceneObject* place = rect("HolderAchievementClear", holder, {0, 250, 0}, {500, 120});
    SceneObject* o = rect("PopupAchievementClear", place, {0, 0, 0}, {500, 120});
    auto* toast = o->addComponent<PopupAchievementClear>();
    toast->engine = engine;
    toast->ImageBg = image("ImageBg", o, {0, 0, 0}, {500, 120}, nullptr, Color{0.1f, 0.09f, 0.16f, 0.92f});
    toast->ImageAchievement = image("ImageAchievement", o, {-195, 0, 0}, {90, 90}, nullptr);
    toast->TextTitle =
        label("TextTitle", o, {10, 38, 0}, {300, 30}, 22, kTitle, TextAnchor::MiddleLeft, false);
    toast->TextNamaAchievement =
        label("TextNamaAchievement", o, {10, -14, 0}, {300, 72}, 15, Color::white(), TextAnchor::UpperLeft);
    toast->ImageReward = image("ImageReward", o, {190, 12, 0}, {40, 40}, "UI/ui_diamond");
    toast->TextReward =
        label("TextReward", o, {190, -28, 0}, {90, 30}, 22, Color::white(), TextAnchor::MiddleCenter, false);
    engine->popupAchievementClear = toast;
}

// ---- Diamond shop ----------------------------------------------------------------------------------

// The rows, top to bottom, with their price in diamonds and the highest stage that opens them. The
// diamonds come from achievements (10 to 50 each), the daily offer and videos, so medal boxes and gold
// are everyday buys, the costumes and multipliers the goals of many days. The refine stone costs what
// one costs in the item shop and waits for the first equipment slot; the later costumes wait for the
// stages where the equipment and the rebirth open up. Pinky Soldier shows a price but is given away.
struct ShopRow {
    const char* desc;
    int price;
    int levelReq;
    const char* icon;
};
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
    static const Pair kPairs[] = {{"BeaterShop", Costume::enumCostumeName::Beater},
                                  {"LastGirlsShop", Costume::enumCostumeName::LastGirlsUniform},
                                  {"YamabukiShop", Costume::enumCostumeName::YamabukiUniform},
                                  {"PinkySoldierShop", Costume::enumCostumeName::PinkySoldier},
                                  {"RedCellShop", Costume::enumCostumeName::RedCell},
                                  {"SmallNinjaShop", Costume::enumCostumeName::SmallNinja}};
    for (const Pair& p : kPairs) {
        if (desc == p.desc) {
            Costume c;
            c.ctr(p.kind);
            return c.SpriteName;
        }
    }
    return {};
}

// A vertical list that scrolls; rows are stacked from its top by the content's layout.
SceneObject* scrollList(const char* name, SceneObject* parent, Vec3 position, Vec2 size, float spacing) {
    SceneObject* view = rect(name, parent, position, size);
    view->addComponent<platform::RectMask2D>();
    auto* well = view->addComponent<platform::Image>();
    well->color = kWell;
    well->raycastTarget = true;
    SceneObject* content = rect("Content", view, {0, size.y / 2, 0}, {size.x, size.y}, {0.5f, 1});
    auto* group = content->addComponent<platform::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->padding = {5, 5, 5, 5};
    group->childAlignment = TextAnchor::UpperCenter;
    content->addComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->addComponent<platform::ScrollRect>();
    scroll->content = content->getComponent<platform::RectTransform>();
    scroll->horizontal = false;
    return content;
}

void buildDiamondRows(Engine* engine) {
    SceneObject* tab = engine->DiamondTab.get();
    if (!tab) return;
    SceneObject* list = scrollList("ScrollDiamondShop", tab, {0, 0, 0}, {510, 376}, 6);
    for (const ShopRow& spec : kShopRows) {
        SceneObject* o = rect(spec.desc, list, {0, 0, 0}, {496, 88});
        image("Bg", o, {0, 0, 0}, {496, 88}, nullptr, kRow);
        auto* row = o->addComponent<PrefabShop>();
        row->engine = engine;
        row->desc = spec.desc;
        row->price = spec.price;
        row->levelReq = spec.levelReq;
        const std::string icon = spec.icon ? std::string(spec.icon) : costumeIcon(spec.desc);
        image("Icon", o, {-206, 0, 0}, {70, 70}, icon.c_str());
        row->TextTitle =
            label("TextTitle", o, {-30, 0, 0}, {270, 80}, 16, Color::white(), TextAnchor::MiddleLeft);
        platform::Image* buy = button("ButtonBuy", o, {178, 0, 0}, {124, 58}, "UI/button_plain_green", row);
        row->ButtonBuy = buy;
        row->TextHarga = priceTag(buy);
        if (!spec.icon) { // a costume row
            platform::Image* change =
                button("ButtonCostumeChange", o, {178, 0, 0}, {124, 58}, "UI/button_plain_blue", row);
            caption(label("Text", change->gameObject(), {0, 0, 0}, {118, 50}, 18), "CHANGE");
            change->gameObject()->setActive(false);
            row->ButtonCostumeChange = change->getComponent<GenericButtonBehaviour>();
        }
        // The controller words the attack multiplier's title itself.
        if (row->desc == "ShopAtkMultiplier") engine->TextAtkMultiplier = row->TextTitle;
        engine->arrayPrefabShop.push_back(row);
    }
}

// ---- Item shop -------------------------------------------------------------------------------------

void buildItemShop(Engine* engine) {
    SceneObject* shop = engine->TabShop.get();
    if (!shop) return;
    SceneObject* panel = rect("TabShopItem", shop, {0, -30, 0}, {520, 380});
    auto* manager = panel->addComponent<ShopItemManager>();
    manager->engine = engine;
    manager->ButtonTabShopItem =
        button("ButtonShopItemTab", shop, {198, 190, 0}, {124, 50}, "UI/button_shopitem_tab", manager)
            ->gameObject();
    manager->TextCooldown =
        label("TextCooldown", panel, {0, 168, 0}, {500, 30}, 20, kSoft, TextAnchor::MiddleCenter, false);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "PrefabShopItem_" + std::to_string(i + 1);
        SceneObject* o = rect(name.c_str(), panel, {0, 90.0f - 114.0f * i, 0}, {510, 106});
        image("Bg", o, {0, 0, 0}, {510, 106}, nullptr, kRow);
        auto* slot = o->addComponent<PrefabShopItem>();
        slot->engine = engine;
        slot->ImageIcon = image("ImageIcon", o, {-208, 6, 0}, {72, 72}, nullptr);
        slot->TextQuantity =
            label("TextQuantity", o, {-180, -34, 0}, {44, 28}, 20, kTitle, TextAnchor::MiddleRight, false);
        slot->TextTitle =
            label("TextTitle", o, {-22, 0, 0}, {252.5f, 58}, 13, Color::white(), TextAnchor::MiddleLeft);
        platform::Image* buy = button("ButtonBuy", o, {182, 0, 0}, {124, 58}, "UI/button_plain_green", slot);
        slot->ButtonBuy = buy;
        slot->TextHarga = priceTag(buy);
        manager->ArrayPrefabShopItem.push_back(slot);
    }
    // Hidden until first shown, so the countdown starts with the first opening.
    panel->setActive(false);
    engine->shopItemManager = manager;
}

} // namespace

void buildShopAndAchievements(Engine* engine, SceneObject* popups) {
    buildDiamondRows(engine);
    buildItemShop(engine);
    buildToast(engine, popups);
    buildPopupAchievement(engine, popups);
}

void registerAchievementTemplates() {
    platform::registerTemplate("Prefabs/PrefabAchievement", buildAchievementTile);
}
