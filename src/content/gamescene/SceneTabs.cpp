/*
 * Builds the widgets inside four tab panels and stores them in the engine's fields, through which
 * the controller later fills, shows and hides them. Each tab has its own builder, which returns at
 * once when its panel is missing, so one absent panel does not stop the others. Buttons are named
 * after the command they send, and Engine::ButtonClick compares those names letter by letter.
 * Widgets that share a place, such as the summon and phase-two buttons, are all made here, with
 * the later state hidden at first.
 */
#include "content/gamescene/SceneTabs.h"
#include "content/Widgets.h"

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

using namespace kit::names;

namespace {

// Positions are canvas pixels inside a tab panel (540 x 440, origin at its centre, y up).
const Color kProgress{0.3f, 0.85f, 0.35f, 1};
// Black at 60 percent, so the button under the cooldown shade stays visible.
const Color kCooldown{0, 0, 0, 0.6f};

// Makes only the empty scrolling grid. Engine::RefreshTabAchievement puts the tiles under
// ContentAchievement, which is why the field has to be set here. Five cells of 96 with four gaps
// of 8 and a padding of 8 on both sides take 528 pixels, exactly the width of the view, so a wider
// cell or gap needs a new sum.
void buildAchievementTab(Engine* engine) {
    SceneObject* tab = engine->TabAchievement.get();
    if (!tab) return;
    // The tiles are made when the tab first opens; they scroll in a grid of five columns.
    engine->ContentAchievement = kit::scrollView("ScrollAchievement", "ContentAchievement", tab,
                                                 {.at = {0, 0, 0},
                                                  .size = {528, 430},
                                                  .background = kWell,
                                                  .layout = kit::Layout::Grid,
                                                  .spacing = 8,
                                                  .padding = 8,
                                                  .cell = {96, 96},
                                                  .columns = 5});
}

// Lays out the token line at the top, the guardian grid in the middle and one button place at the
// bottom. The grid starts empty: Engine::RefreshTabGuardian adds an icon for each owned guardian
// and also words the labels left blank here.
void buildGuardianTab(Engine* engine) {
    SceneObject* tab = engine->TabGuardian.get();
    if (!tab) return;
    kit::image("IconRebirthToken", tab, {.at = {-240, 196, 0}, .size = {30, 30}, .sprite = "UI/ui_token"});
    engine->TextRebirthToken = kit::label("TextRebirthToken", tab,
                                          {.at = {-150, 196, 0},
                                           .size = {150, 30},
                                           .fontSize = 22,
                                           .color = kTitle,
                                           .anchor = TextAnchor::MiddleLeft});
    engine->TextDamageRebirth = kit::label(
        "TextDamageRebirth", tab,
        {.at = {130, 196, 0}, .size = {260, 30}, .color = kPale, .anchor = TextAnchor::MiddleRight});

    engine->ContentGuardian = kit::scrollView("ScrollGuardian", "ContentGuardian", tab,
                                              {.at = {0, 20, 0},
                                               .size = {528, 300},
                                               .background = kWell,
                                               .layout = kit::Layout::Grid,
                                               .spacing = 8,
                                               .padding = 8,
                                               .cell = {96, 112},
                                               .columns = 5});

    SceneObject* summon = kit::button(
        "ButtonSummon", tab,
        {.at = {0, -175, 0}, .size = {230, 74}, .sprite = "UI/button_plain_green", .engine = engine});
    engine->ButtonSummon = summon;
    engine->TextSummon =
        kit::label("TextSummon", summon, {.at = {0, 12, 0}, .size = {220, 30}, .fontSize = 22});
    kit::image("IconSummonToken", summon, {.at = {-34, -18, 0}, .size = {22, 22}, .sprite = "UI/ui_token"});
    platform::Text* cost = kit::label("TextSummonCost", summon,
                                      {.at = {-20, -18, 0},
                                       .size = {80, 24},
                                       .fontSize = 18,
                                       .color = kTitle,
                                       .anchor = TextAnchor::MiddleLeft});
    // With the pivot on the left edge, the cost starts at x = -20 whatever its width, 3 pixels
    // right of the token icon, which ends at -34 + 11 = -23. Engine::RefreshTabGuardian refits the
    // width after each change of the number, and a centred pivot would let a long number grow over
    // the icon.
    cost->gameObject()->getComponent<platform::RectTransform>()->pivot = {0, 0.5f};
    engine->TextSummonCost = cost;

    // Same place and size as the summon button. Engine::RefreshTabGuardian shows at most one of
    // the two: summoning while guardians are still to be had, phase two once all are owned and at
    // their top level.
    SceneObject* phaseTwo = kit::button(
        "ButtonPhaseTwo", tab,
        {.at = {0, -175, 0}, .size = {230, 74}, .sprite = "UI/button_plain_purple", .engine = engine});
    engine->ButtonPhaseTwo = phaseTwo;
    engine->TextPhaseTwo = kit::label("TextPhaseTwo", phaseTwo, {.size = {220, 40}, .fontSize = 24});
    phaseTwo->setActive(false);
}

// Builds the five equipment slots in a row, the costume slot at the lower left and the crafting
// area at the lower right.
void buildEquipmentTab(Engine* engine) {
    SceneObject* tab = engine->TabEquipment.get();
    if (!tab) return;
    engine->TextEquipment = kit::label(
        "TextEquipment", tab, {.at = {0, 196, 0}, .size = {300, 32}, .fontSize = 24, .color = kTitle});

    // The five slots; each command name is that of its button.
    for (int i = 0; i < 5; ++i) {
        // The number runs from 1 to 5 after a single space. equipmentSlotOf in the controller
        // compares the whole name, so a change here must be made there too, or the press is
        // ignored.
        const std::string name = "PrefabEquipment " + std::to_string(i + 1);
        // The centres lie at x = -208, -104, 0, 104 and 208. A slot is 92 wide, which leaves 12
        // pixels between two slots and puts the outer edges at 254, inside the panel's 270.
        SceneObject* slot = kit::button(name.c_str(), tab,
                                        {.at = {-208.0f + 104.0f * i, 120, 0},
                                         .size = {92, 92},
                                         .sprite = "UI/equipment_slot_bg",
                                         .engine = engine});
        // Starts hidden, so a slot shows just its background until something is put in it.
        kit::image("ImageWeapon", slot, {.size = {70, 70}})->gameObject()->setActive(false);
        // Entry i of the array belongs to slot i, the same 0 to 4 that the controller derives from
        // the button's name.
        engine->ArrayPrefabEquipment.push_back(slot);
    }

    // The worn costume, which opens the costume list.
    SceneObject* costume = kit::button(
        "CostumeSlot", tab,
        {.at = {-150, -60, 0}, .size = {150, 170}, .sprite = "UI/equipment_slot_bg", .engine = engine});
    engine->ImageCostume = kit::image("ImageCostume", costume, {.size = {130, 130}})->gameObject();

    // Crafting: the start button, or the progress of the running crafting with its instant finish.
    SceneObject* start = kit::button(
        "ButtonStartCrafting", tab,
        {.at = {105, -60, 0}, .size = {260, 80}, .sprite = "UI/button_plain_green", .engine = engine});
    engine->ButtonStartCrafting = start;
    engine->TextCraftNew = kit::label("TextCraftNew", start, {.size = {250, 40}, .fontSize = 24});

    // Centred on the same point as the start button, so the two are meant to be shown in turn; the
    // holder is switched off at the end of this method.
    SceneObject* holder = kit::rect("HolderProgressCrafting", tab, {.at = {105, -60, 0}, .size = {260, 170}});
    engine->HolderProgressCrafting = holder;
    kit::image("ProgressBg", holder, {.at = {0, 40, 0}, .size = {260, 36}, .color = kWell});
    // Tapping the full bar collects the item; the timer is drawn over it and lets taps through.
    engine->ProgressGreen = kit::button(
        "ProgressGreen", holder,
        {.at = {-130, 40, 0}, .size = {260, 36}, .color = kProgress, .pivot = {0, 0.5f}, .engine = engine});
    // A press animation would change the scale of the bar itself, so it is turned off for this
    // button.
    engine->ProgressGreen->getComponent<GenericButtonBehaviour>()->disableScaleAnimation = true;
    engine->TextTimerCraft = kit::label("TextTimerCraft", holder, {.at = {0, 40, 0}, .size = {250, 34}});

    SceneObject* instant = kit::button(
        "ButtonInstantCraft", holder,
        {.at = {0, -30, 0}, .size = {260, 72}, .sprite = "UI/button_plain_purple", .engine = engine});
    engine->TextSpeedUp = kit::label("TextSpeedUp", instant, {.at = {0, 14, 0}, .size = {250, 28}});
    kit::image("IconDiamondInstant", instant,
               {.at = {-26, -16, 0}, .size = {24, 24}, .sprite = "UI/ui_diamond"});
    platform::Text* price = kit::label("TextDiamondInstant", instant,
                                       {.at = {-10, -16, 0},
                                        .size = {100, 26},
                                        .fontSize = 18,
                                        .color = kTitle,
                                        .anchor = TextAnchor::MiddleLeft});
    // Left pivot as for the summon cost: the price starts at x = -10, just right of the diamond,
    // which ends at -26 + 12 = -14.
    price->gameObject()->getComponent<platform::RectTransform>()->pivot = {0, 0.5f};
    engine->TextDiamondInstant = price;
    // Hiding the holder hides the bar, the timer and the instant finish together, so none of them
    // needs a switch of its own.
    holder->setActive(false);
}

// One row of the video tab as data. The strings are object names and a sprite path, not shown
// texts. The pointers to members tell the loop which engine fields to fill, so one body can serve
// three differently named sets of fields.
struct VideoOffer {
    const char* info;
    // Names the button and is thereby the command that ButtonClick looks up. It may differ from
    // the field that holds the button: "ButtonWatchAtkAds" is kept in ButtonWatchVideoATK.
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
    // The offers go into the shop's video sub-panel, so that panel is the one that must exist.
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
    // The bound must match the number of offers in the table. The rows sit at y = 120, 5 and -110;
    // at a height of 105 they leave 10 pixels between them.
    for (int i = 0; i < 3; ++i) {
        const VideoOffer& offer = offers[i];
        const std::string rowName = "VideoOffer_" + std::to_string(i + 1);
        SceneObject* row =
            kit::rect(rowName.c_str(), videos, {.at = {0, 120.0f - 115.0f * i, 0}, .size = {510, 105}});
        kit::image("Bg", row, {.size = {510, 105}, .color = Color{0.24f, 0.21f, 0.3f, 1}});
        kit::image("Icon", row, {.at = {-215, 0, 0}, .size = {64, 64}, .sprite = offer.icon});
        engine->*offer.infoText = kit::label(offer.info, row,
                                             {.at = {-40, 0, 0},
                                              .size = {270, 95},
                                              .fontSize = 16,
                                              .anchor = TextAnchor::MiddleLeft,
                                              .wrap = true});
        SceneObject* watch = kit::button(
            offer.command, row,
            {.at = {180, 0, 0}, .size = {130, 64}, .sprite = "UI/button_plain_gold", .engine = engine});
        engine->*offer.buttonRef = watch;
        // Covers the whole button, being a child of the same 130 x 64 size. The radial fill allows
        // a part of the shade to be drawn, so it can shrink like a clock hand's sweep.
        platform::Image* shade = kit::image(offer.cooldown, watch, {.size = {130, 64}, .color = kCooldown});
        shade->filled = true;
        shade->fillMethod = platform::Image::FillMethod::Radial360;
        shade->gameObject()->setActive(false);
        engine->*offer.cooldownRef = shade->gameObject();
        // Made after the shade, as a later child of the same button, so the wording lies above the
        // darkening.
        engine->*offer.labelText = kit::label(offer.label, watch, {.size = {124, 40}, .fontSize = 18});
    }
}

} // namespace

// The four builders fill separate fields and read nothing from one another, so their order is
// free. Calling this twice would add the five equipment slots to their array a second time.
void buildTabContents(Engine* engine) {
    buildAchievementTab(engine);
    buildGuardianTab(engine);
    buildEquipmentTab(engine);
    buildShopTab(engine);
}
