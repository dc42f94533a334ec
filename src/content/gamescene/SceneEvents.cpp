#include "content/gamescene/SceneEvents.h"
#include "content/SceneBuild.h"

#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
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
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;
using platform::Vec3;

namespace {

using content::kPanel;
using content::kPanelEdge;
using content::kTitle;
using content::rect;

const Color kWell{0.08f, 0.08f, 0.12f, 0.9f};
const Color kCell{0.24f, 0.22f, 0.32f, 1};
const Color kOpaque{0.13f, 0.12f, 0.19f, 1};
const Color kHelp{0.27f, 0.45f, 0.8f, 1};
const Color kClose{0.75f, 0.22f, 0.2f, 1};

platform::Image* picture(const char* name, SceneObject* parent, Vec3 at, Vec2 size, const char* sprite,
                         Color color = Color::white(), Vec2 pivot = {0.5f, 0.5f}) {
    auto* img = rect(name, parent, at, size, pivot)->addComponent<platform::Image>();
    img->color = color;
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->raycastTarget = false;
    return img;
}

platform::Text* words(const char* name, SceneObject* parent, Vec3 at, Vec2 size, int fontSize,
                      TextAnchor anchor = TextAnchor::MiddleCenter, Color color = Color::white()) {
    return content::addText(rect(name, parent, at, size), fontSize, color, anchor, true);
}

// A tappable picture whose object name is the command sent to `owner`.
SceneObject* tappable(const char* name, SceneObject* parent, Vec3 at, Vec2 size, const char* sprite,
                      ClickableGenericButton* owner, Color color = Color::white()) {
    platform::Image* img = picture(name, parent, at, size, sprite, color);
    img->raycastTarget = true;
    img->gameObject()->addComponent<GenericButtonBehaviour>()->clickable = owner;
    return img->gameObject();
}

// The help and close buttons of a popup's corners: a sign, no words.
void corner(const char* name, SceneObject* popup, Vec3 at, const char* sign, Color color,
            ClickableGenericButton* owner) {
    SceneObject* b = tappable(name, popup, at, {50, 50}, nullptr, owner, color);
    words("Text", b, {0, 0, 0}, {50, 50}, 28)->text = sign;
}

// A popup body: a light edge around a dark panel that catches taps.
// `lower` moves the panel down from the popup's centre.
SceneObject* body(const char* name, SceneObject* parent, Vec2 size, float lower = 0) {
    SceneObject* o = rect(name, parent, {0, 0, 0}, size);
    picture("Edge", o, {0, -lower, 0}, {size.x + 6, size.y + 6}, nullptr, kPanelEdge)->raycastTarget = true;
    picture("ImageBg", o, {0, -lower, 0}, size, nullptr, kPanel)->raycastTarget = true;
    return o;
}

// ---- December workshop ----

void buildProduceChoices(ChristmasManager* m, SceneObject* top) {
    SceneObject* holder = rect("HolderProduce", top, {0, 0, 0}, {480, 190});
    m->HolderProduce = holder;
    m->TextProduceToys = words("TextProduceToys", holder, {0, 66, 0}, {480, 40}, 20);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "ButtonProduce" + std::to_string(i + 1);
        SceneObject* b = tappable(name.c_str(), holder, {-177.0f + 118.0f * i, -22, 0}, {110, 110},
                                  "UI/button_plain_green", m);
        m->TextTimeProduce.push_back(words("TextTimeProduce", b, {0, 20, 0}, {104, 36}, 19));
        m->TextToyProduce.push_back(words("TextToyProduce", b, {0, -22, 0}, {104, 32}, 17));
    }
}

void buildProcess(ChristmasManager* m, SceneObject* top) {
    SceneObject* holder = rect("HolderProcess", top, {0, 0, 0}, {480, 190});
    m->HolderProcess = holder;
    SceneObject* bg = tappable("producing_bg", holder, {0, 0, 0}, {470, 170}, nullptr, m, kWell);
    m->TextProducing = words("TextProducing", bg, {0, 48, 0}, {440, 36}, 24);
    platform::Image* barBg =
        picture("ProducingBarBg", bg, {0, 0, 0}, {400, 28}, nullptr, {0.2f, 0.2f, 0.25f, 1});
    platform::Image* bar = picture("producing_bar", barBg->gameObject(), {0, 0, 0}, {400, 28}, nullptr);
    bar->filled = true;
    bar->fillMethod = platform::Image::FillMethod::Horizontal;
    m->producing_bar = bar;
    m->TextTimeProcess = words("TextTimeProcess", bg, {0, -48, 0}, {440, 36}, 24);
}

void buildReveal(ChristmasManager* m, SceneObject* top) {
    SceneObject* holder = rect("HolderRewardToy", top, {0, 0, 0}, {480, 190});
    m->HolderRewardToy = holder;
    picture("RevealBg", holder, {0, 0, 0}, {470, 186}, nullptr, kWell);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "RewardToy_" + std::to_string(i + 1);
        const Vec3 at{-180.0f + 72.0f * static_cast<float>(i % 6), i < 6 ? 56.0f : -10.0f, 0};
        platform::Image* cell = picture(name.c_str(), holder, at, {62, 62}, nullptr, kCell);
        auto* toy = cell->gameObject()->addComponent<PrefabToysChristmasEvent>();
        toy->ImageToy = picture("ImageToy", cell->gameObject(), {0, 0, 0}, {54, 54}, "toys/toy_1");
        m->arrayRewardToys.push_back(toy);
    }
    SceneObject* okay =
        tappable("ButtonOkayProduce", holder, {0, -68, 0}, {180, 44}, "UI/button_plain_green", m);
    platform::Text* thanks = words("Text", okay, {0, 0, 0}, {176, 40}, 20);
    thanks->text = "THANKS";
    thanks->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = "THANKS";
}

void buildCollection(ChristmasManager* m, SceneObject* popup) {
    SceneObject* grid = rect("HolderToys", popup, {0, -112, 0}, {440, 440});
    picture("ToysBg", grid, {0, 0, 0}, {440, 440}, nullptr, kWell);
    for (int i = 0; i < ChristmasManager::toyKinds; ++i) {
        const std::string name = "PrefabToysChristmasEvent_" + std::to_string(i + 1);
        const std::string toy = "toys/toy_" + std::to_string(i + 1);
        const Vec3 at{-180.0f + 72.0f * static_cast<float>(i % 6), 180.0f - 72.0f * static_cast<float>(i / 6),
                      0};
        platform::Image* cell = picture(name.c_str(), grid, at, {64, 64}, nullptr, kCell);
        auto* c = cell->gameObject()->addComponent<PrefabToysChristmasEvent>();
        c->ImageToy = picture("ImageToy", cell->gameObject(), {0, 0, 0}, {56, 56}, toy.c_str());
        m->arrayPrefabToysChristmasEvent.push_back(c);
    }
}

void buildTierPanel(ChristmasManager* m, SceneObject* popup) {
    // The panel is its own backdrop: a tap on it, outside the claim buttons, closes it.
    SceneObject* panel = tappable("PopupCheckReward", popup, {0, -22, 0}, {510, 790}, nullptr, m, kOpaque);
    m->PopupCheckReward = panel;
    m->TextUnlockedReward =
        words("TextUnlockedReward", panel, {0, 364, 0}, {480, 36}, 24, TextAnchor::MiddleCenter, kTitle);
    platform::Image* barBg = picture("ProgressUnlockBg", panel, {0, 332, 0}, {440, 18}, nullptr, kWell);
    m->ProgressUnlockBar = picture("ProgressUnlockBar", barBg->gameObject(), {-220, 0, 0}, {440, 18}, nullptr,
                                   {0.35f, 0.8f, 0.35f, 1}, {0, 0.5f})
                               ->gameObject();
    for (int tier = 1; tier <= ChristmasManager::tierCount; ++tier) {
        const std::string name = "PrefabRewardChristmasEvent_" + std::to_string(tier);
        SceneObject* o =
            rect(name.c_str(), panel, {0, 326.0f - 56.0f * static_cast<float>(tier), 0}, {490, 52});
        picture("RowBg", o, {0, 0, 0}, {490, 52}, nullptr, kCell);
        auto* row = o->addComponent<PrefabRewardChristmasEvent>();
        row->thisIndex = tier;
        const std::string sprite = PrefabRewardChristmasEvent::Picture(tier);
        SceneObject* item = tappable("ImageItem", o, {-216, 0, 0}, {46, 46}, sprite.c_str(), row);
        row->ImageItem = item->getComponent<platform::Image>();
        row->TextInfo = words("TextInfo", o, {-30, 0, 0}, {310, 52}, 17, TextAnchor::MiddleLeft);
        SceneObject* claim = tappable("ButtonClaim", o, {180, 0, 0}, {110, 42}, "UI/button_plain_gold", row);
        row->TextClaim = words("TextClaim", claim, {0, 0, 0}, {106, 40}, 19);
        m->arrayPrefabRewardChristmasEvent.push_back(row);
    }
}

void buildWorkshop(Engine* engine, SceneObject* canvas, SceneObject* buttons) {
    SceneObject* managerObject = platform::createObject("ChristmasManager", canvas);
    auto* m = managerObject->addComponent<ChristmasManager>();
    m->engine = engine;
    m->ButtonChristmasEvent =
        tappable("ButtonChristmasEvent", buttons, {228, 230, 0}, {64, 64}, "UI/button_christmas", m);
    m->ButtonChristmasEvent->setActive(false);

    SceneObject* popup = body("PopupChristmasEvent", canvas, {510, 790}, 22);
    m->PopupChristmasEvent = popup;
    m->TextTitleChristmasEvent =
        words("TextTitleChristmasEvent", popup, {0, 344, 0}, {380, 40}, 28, TextAnchor::MiddleCenter, kTitle);
    corner("ButtonInfoChristmasEvent", popup, {-220, 344, 0}, "?", kHelp, m);
    corner("ButtonCloseChristmasEvent", popup, {220, 344, 0}, "X", kClose, m);
    SceneObject* top = rect("HolderTop", popup, {0, 214, 0}, {480, 190});
    buildProduceChoices(m, top);
    buildProcess(m, top);
    buildReveal(m, top);
    buildCollection(m, popup);
    SceneObject* check =
        tappable("ButtonCheckReward", popup, {0, -374, 0}, {240, 56}, "UI/button_plain_gold", m);
    m->TextCheckReward = words("TextCheckReward", check, {0, 0, 0}, {236, 50}, 22);
    buildTierPanel(m, popup);
    popup->setActive(false);
}

// ---- Autumn trades ----

const char* const kTrades[] = {"LittleWitchCostumeShop",    "GoldWeaponShop",
                               "PurpleWeaponShop",          "DiamondHalloweenShop",
                               "RebirthTokenHalloweenShop", "WhistleShop"};

// One price: the decoration's icon and "held/price".
SceneObject* price(const char* name, SceneObject* row, float x, const char* icon,
                   platform::Ref<platform::Text>& text) {
    SceneObject* group = rect(name, row, {x, -32, 0}, {96, 26});
    picture("Icon", group, {-34, 0, 0}, {26, 26}, icon);
    text = words("Text", group, {14, 0, 0}, {70, 28}, 16, TextAnchor::MiddleLeft);
    return group;
}

PrefabHalloweenReward* buildTrade(SceneObject* list, const char* key) {
    SceneObject* o = rect(key, list, {0, 0, 0}, {490, 92});
    picture("RowBg", o, {0, 0, 0}, {490, 92}, nullptr, kCell);
    auto* row = o->addComponent<PrefabHalloweenReward>();
    row->keywordItem = key;
    row->BgItemImage = picture("BgItemImage", o, {-204, 0, 0}, {72, 72}, nullptr);
    row->ItemImage = picture("ItemImage", o, {-204, 0, 0}, {62, 62}, nullptr);
    row->TextItemInfo = words("TextItemInfo", o, {-30, 14, 0}, {264, 60}, 14, TextAnchor::MiddleLeft);
    row->PumpkinObject = price("PumpkinObject", o, -110, "UI/halloween_pumpkin", row->TextPumpkin);
    row->CandyObject = price("CandyObject", o, -16, "UI/halloween_candy", row->TextCandy);
    row->WitchHatObject = price("WitchHatObject", o, 78, "UI/halloween_witchHat", row->TextWitchHat);
    SceneObject* trade = tappable("ButtonTrade", o, {186, 0, 0}, {104, 48}, "UI/button_plain_green", row);
    row->ButtonTrade = trade;
    row->TextTrade = words("TextTrade", trade, {0, 0, 0}, {100, 44}, 19);
    return row;
}

void buildHalloween(Engine* engine, SceneObject* canvas, SceneObject* buttons) {
    SceneObject* popupObject = body("PopupHalloween", canvas, {510, 860});
    auto* popup = popupObject->addComponent<PopupHalloween>();
    popup->engine = engine;
    engine->popupHalloween = popup;
    popup->TextTitle =
        words("TextTitle", popupObject, {0, 398, 0}, {380, 40}, 28, TextAnchor::MiddleCenter, kTitle);
    corner("ButtonInfo", popupObject, {-220, 398, 0}, "?", kHelp, popup);
    corner("ButtonClose", popupObject, {220, 398, 0}, "X", kClose, popup);
    popup->TextInfo = words("TextInfo", popupObject, {0, 350, 0}, {480, 48}, 18);
    const struct {
        const char* icon;
        platform::Ref<platform::Text>& text;
    } held[] = {{"UI/halloween_pumpkin", popup->TextPumpkin},
                {"UI/halloween_candy", popup->TextCandy},
                {"UI/halloween_witchHat", popup->TextWitchHat}};
    for (int i = 0; i < 3; ++i) {
        const float x = -150.0f + 150.0f * static_cast<float>(i);
        picture("IconHeld", popupObject, {x - 30, 300, 0}, {40, 40}, held[i].icon);
        held[i].text = words("TextHeld", popupObject, {x + 26, 300, 0}, {70, 36}, 22, TextAnchor::MiddleLeft);
    }
    SceneObject* list = rect("HolderTrades", popupObject, {0, -22, 0}, {490, 580});
    auto* layout = list->addComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 4;
    layout->childAlignment = TextAnchor::UpperCenter;
    for (const char* key : kTrades)
        popup->arrayPrefabHalloweenReward.push_back(buildTrade(list, key));
    SceneObject* watch =
        tappable("ButtonWatchHalloween", popupObject, {0, -370, 0}, {320, 60}, "UI/button_plain_gold", popup);
    popup->ButtonWatchHalloween = watch;
    popup->TextWatchHalloween = words("TextWatchHalloween", watch, {0, 0, 0}, {310, 56}, 18);

    SceneObject* managerObject = platform::createObject("HalloweenManager", canvas);
    auto* manager = managerObject->addComponent<HalloweenManager>();
    manager->engine = engine;
    // The event button sends its command to the popup.
    manager->ButtonHalloween =
        tappable("ButtonHalloween", buttons, {228, 230, 0}, {64, 64}, "UI/button_halloween", popup);
    manager->ButtonHalloween->setActive(false);
}

} // namespace

void buildEventDecoration(Engine* engine, SceneObject* canvas) {
    SceneObject* managerObject = platform::createObject("LunarNewYearManager", canvas);
    auto* m = managerObject->addComponent<LunarNewYearManager>();
    m->engine = engine;
    SceneObject* holder = rect("HolderLunarDecoration", canvas, {0, 0, 0}, {540, 960});
    m->HolderLunarDecoration = holder;
    // Hung by their tops, so they swing about the string.
    m->LunarDecoration_1 = picture("LunarDecoration_1", holder, {-130, 340, 0}, {56, 110},
                                   "UI/lunar_ornament", Color::white(), {0.5f, 1})
                               ->gameObject();
    m->LunarDecoration_2 = picture("LunarDecoration_2", holder, {130, 340, 0}, {56, 110}, "UI/lunar_ornament",
                                   Color::white(), {0.5f, 1})
                               ->gameObject();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "PrefabGlowLantern_" + std::to_string(i + 1);
        const Vec3 at{-60.0f + 60.0f * static_cast<float>(i), i == 1 ? 180.0f : 196.0f, 0};
        picture("Lantern", holder, at, {44, 60}, "UI/lunar_lantern");
        platform::Image* glow = picture(name.c_str(), holder, at, {56, 72}, "UI/lunar_lantern_glow");
        glow->raycastTarget = true;
        glow->gameObject()->addComponent<PrefabGlowLantern>();
    }
    holder->setActive(false);
}

void buildEventPopups(Engine* engine, SceneObject* canvas) {
    // The event buttons under the popups they open.
    SceneObject* buttons = rect("EventButtons", canvas, {0, 0, 0}, {540, 960});
    buildWorkshop(engine, canvas, buttons);
    buildHalloween(engine, canvas, buttons);
}
