#include "content/gamescene/SceneTabs.h"
#include "content/SceneBuild.h"

#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;
using platform::Vec3;

namespace {

using content::kTitle;

// Positions are canvas pixels inside a tab panel (540 x 440, origin at its centre, y up).
const Color kSoft{0.85f, 0.85f, 0.95f, 1};
const Color kWell{0.08f, 0.07f, 0.1f, 0.9f};
const Color kProgress{0.3f, 0.85f, 0.35f, 1};
const Color kCooldown{0, 0, 0, 0.6f};

using content::rect;

platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                       Color color = Color::white(), Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* img = o->addComponent<platform::Image>();
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      Color color = Color::white(), TextAnchor anchor = TextAnchor::MiddleCenter,
                      bool wrap = false) {
    SceneObject* o = rect(name, parent, position, size);
    auto* t = content::addText(o, fontSize, color, anchor, wrap, true);
    return t;
}

// A tappable button whose object name is its command, sent to the controller.
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                    Engine* engine, Color color = Color::white(), Vec2 pivot = {0.5f, 0.5f}) {
    platform::Image* face = image(name, parent, position, size, sprite, color, pivot);
    face->raycastTarget = true;
    auto* behaviour = face->gameObject()->addComponent<GenericButtonBehaviour>();
    engine->arrayButtons.push_back(behaviour);
    return face->gameObject();
}

// A vertical scroll view whose content grows downwards from the top with its grid of cells.
SceneObject* scrollGrid(const char* name, const char* contentName, SceneObject* parent, Vec3 position,
                        Vec2 size, Vec2 cell, int columns) {
    SceneObject* view = rect(name, parent, position, size);
    view->addComponent<platform::RectMask2D>();
    auto* viewImage = view->addComponent<platform::Image>();
    viewImage->color = kWell;
    viewImage->raycastTarget = true; // drags anywhere in the view scroll it
    SceneObject* content = rect(contentName, view, {0, size.y / 2, 0}, {size.x, size.y}, {0.5f, 1});
    auto* grid = content->addComponent<platform::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {8, 8};
    grid->padding = {8, 8, 8, 8};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::UpperCenter;
    content->addComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->addComponent<platform::ScrollRect>();
    scroll->content = content->getComponent<platform::RectTransform>();
    scroll->horizontal = false;
    return content;
}

void buildAchievementTab(Engine* engine) {
    SceneObject* tab = engine->TabAchievement.get();
    if (!tab) return;
    // The tiles are made when the tab first opens; they scroll in a grid of five columns.
    engine->ContentAchievement =
        scrollGrid("ScrollAchievement", "ContentAchievement", tab, {0, 0, 0}, {528, 430}, {96, 96}, 5);
}

void buildGuardianTab(Engine* engine) {
    SceneObject* tab = engine->TabGuardian.get();
    if (!tab) return;
    image("IconRebirthToken", tab, {-240, 196, 0}, {30, 30}, "UI/ui_token");
    engine->TextRebirthToken =
        label("TextRebirthToken", tab, {-150, 196, 0}, {150, 30}, 22, kTitle, TextAnchor::MiddleLeft);
    engine->TextDamageRebirth =
        label("TextDamageRebirth", tab, {130, 196, 0}, {260, 30}, 20, kSoft, TextAnchor::MiddleRight);

    engine->ContentGuardian =
        scrollGrid("ScrollGuardian", "ContentGuardian", tab, {0, 20, 0}, {528, 300}, {96, 112}, 5);

    SceneObject* summon =
        button("ButtonSummon", tab, {0, -175, 0}, {230, 74}, "UI/button_plain_green", engine);
    engine->ButtonSummon = summon;
    engine->TextSummon = label("TextSummon", summon, {0, 12, 0}, {220, 30}, 22);
    image("IconSummonToken", summon, {-34, -18, 0}, {22, 22}, "UI/ui_token");
    platform::Text* cost =
        label("TextSummonCost", summon, {-20, -18, 0}, {80, 24}, 18, kTitle, TextAnchor::MiddleLeft);
    cost->gameObject()->getComponent<platform::RectTransform>()->pivot = {0, 0.5f};
    engine->TextSummonCost = cost;

    SceneObject* phaseTwo =
        button("ButtonPhaseTwo", tab, {0, -175, 0}, {230, 74}, "UI/button_plain_purple", engine);
    engine->ButtonPhaseTwo = phaseTwo;
    engine->TextPhaseTwo = label("TextPhaseTwo", phaseTwo, {0, 0, 0}, {220, 40}, 24);
    phaseTwo->setActive(false);
}

void buildEquipmentTab(Engine* engine) {
    SceneObject* tab = engine->TabEquipment.get();
    if (!tab) return;
    engine->TextEquipment = label("TextEquipment", tab, {0, 196, 0}, {300, 32}, 24, kTitle);

    // The five slots; each command name is that of its button.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "PrefabEquipment " + std::to_string(i + 1);
        SceneObject* slot = button(name.c_str(), tab, {-208.0f + 104.0f * i, 120, 0}, {92, 92},
                                   "UI/equipment_slot_bg", engine);
        image("ImageWeapon", slot, {0, 0, 0}, {70, 70}, nullptr)->gameObject()->setActive(false);
        engine->ArrayPrefabEquipment.push_back(slot);
    }

    // The worn costume, which opens the costume list.
    SceneObject* costume =
        button("CostumeSlot", tab, {-150, -60, 0}, {150, 170}, "UI/equipment_slot_bg", engine);
    engine->ImageCostume = image("ImageCostume", costume, {0, 0, 0}, {130, 130}, nullptr)->gameObject();

    // Crafting: the start button, or the progress of the running crafting with its instant finish.
    SceneObject* start =
        button("ButtonStartCrafting", tab, {105, -60, 0}, {260, 80}, "UI/button_plain_green", engine);
    engine->ButtonStartCrafting = start;
    engine->TextCraftNew = label("TextCraftNew", start, {0, 0, 0}, {250, 40}, 24);

    SceneObject* holder = rect("HolderProgressCrafting", tab, {105, -60, 0}, {260, 170});
    engine->HolderProgressCrafting = holder;
    image("ProgressBg", holder, {0, 40, 0}, {260, 36}, nullptr, kWell);
    // Tapping the full bar collects the item; the timer is drawn over it and lets taps through.
    engine->ProgressGreen =
        button("ProgressGreen", holder, {-130, 40, 0}, {260, 36}, nullptr, engine, kProgress, {0, 0.5f});
    engine->ProgressGreen->getComponent<GenericButtonBehaviour>()->disableScaleAnimation = true;
    engine->TextTimerCraft = label("TextTimerCraft", holder, {0, 40, 0}, {250, 34}, 20);

    SceneObject* instant =
        button("ButtonInstantCraft", holder, {0, -30, 0}, {260, 72}, "UI/button_plain_purple", engine);
    engine->TextSpeedUp = label("TextSpeedUp", instant, {0, 14, 0}, {250, 28}, 20);
    image("IconDiamondInstant", instant, {-26, -16, 0}, {24, 24}, "UI/ui_diamond");
    platform::Text* price =
        label("TextDiamondInstant", instant, {-10, -16, 0}, {100, 26}, 18, kTitle, TextAnchor::MiddleLeft);
    price->gameObject()->getComponent<platform::RectTransform>()->pivot = {0, 0.5f};
    engine->TextDiamondInstant = price;
    holder->setActive(false);
}

struct VideoOffer {
    const char* info;
    const char* command;
    const char* cooldown;
    const char* label;
    const char* icon;
    Engine::TextRef Engine::*infoText;
    Engine::Obj Engine::*buttonRef;
    Engine::Obj Engine::*cooldownRef;
    Engine::TextRef Engine::*labelText;
};

void buildShopTab(Engine* engine) {
    // The diamond shop's rows, with the attack multiplier's title, are built with the shop screens.
    SceneObject* videos = engine->WatchVideoTab.get();
    if (!videos) return;
    const VideoOffer offers[] = {
        {"TextInfoWatchVideo", "ButtonWatchDiamond", "ButtonWatchDiamondCooldown", "TextWatchVideo",
         "UI/ui_diamond", &Engine::TextInfoWatchVideo, &Engine::ButtonWatchDiamond,
         &Engine::ButtonWatchDiamondCooldown, &Engine::TextWatchVideo},
        {"TextInfoWatchVideoATK", "ButtonWatchAtkAds", "ButtonWatchVideoATKCooldown", "TextWatchVideoATK",
         "UI/icon_double_attack", &Engine::TextInfoWatchVideoATK, &Engine::ButtonWatchVideoATK,
         &Engine::ButtonWatchVideoATKCooldown, &Engine::TextWatchVideoATK},
        {"TextInfoWatchVideoGold", "ButtonWatchGoldAds", "ButtonWatchVideoGoldCooldown", "TextWatchVideoGold",
         "UI/icon_double_gold", &Engine::TextInfoWatchVideoGold, &Engine::ButtonWatchVideoGold,
         &Engine::ButtonWatchVideoGoldCooldown, &Engine::TextWatchVideoGold},
    };
    for (int i = 0; i < 3; ++i) {
        const VideoOffer& offer = offers[i];
        const std::string rowName = "VideoOffer_" + std::to_string(i + 1);
        SceneObject* row = rect(rowName.c_str(), videos, {0, 120.0f - 115.0f * i, 0}, {510, 105});
        image("Bg", row, {0, 0, 0}, {510, 105}, nullptr, Color{0.24f, 0.21f, 0.3f, 1});
        image("Icon", row, {-215, 0, 0}, {64, 64}, offer.icon);
        engine->*offer.infoText =
            label(offer.info, row, {-40, 0, 0}, {270, 95}, 16, Color::white(), TextAnchor::MiddleLeft, true);
        SceneObject* watch =
            button(offer.command, row, {180, 0, 0}, {130, 64}, "UI/button_plain_gold", engine);
        engine->*offer.buttonRef = watch;
        platform::Image* shade = image(offer.cooldown, watch, {0, 0, 0}, {130, 64}, nullptr, kCooldown);
        shade->filled = true;
        shade->fillMethod = platform::Image::FillMethod::Radial360;
        shade->gameObject()->setActive(false);
        engine->*offer.cooldownRef = shade->gameObject();
        engine->*offer.labelText = label(offer.label, watch, {0, 0, 0}, {124, 40}, 18);
    }
}

} // namespace

void buildTabContents(Engine* engine) {
    buildAchievementTab(engine);
    buildGuardianTab(engine);
    buildEquipmentTab(engine);
    buildShopTab(engine);
}
