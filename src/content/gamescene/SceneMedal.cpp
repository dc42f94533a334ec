/*
 * Builds the medal tab's six rows, the medal info popup and the popup for opened medals, and
 * registers the builder of an inventory cell. The popup builders create the component first, pass
 * it to the buttons as owner and store the finished parts in its fields, while a row gets its
 * component last and is told apart by the names of its children. Rows and popups are handed over
 * through the engine, whose TabMedal and BlackScreenPopup must be set beforehand. Positions are
 * relative to the parent, so moving a holder moves all that hangs below it.
 */
#include "content/gamescene/SceneMedal.h"
#include "content/Widgets.h"

#include <string>

#include "battle/Engine.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupGetMedal.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PrefabItem.h"

using namespace kit::names;

namespace {

// Canvas pixels of the 540 x 960 portrait screen, origin at the centre, y up.
const Color kBarBg{0.08f, 0.07f, 0.1f, 1};
const Color kBar{0.98f, 0.78f, 0.2f, 1};
const Color kBadge{0.85f, 0.15f, 0.2f, 1};
const Color kButtonClose{0.72f, 0.3f, 0.36f, 1};

// The look of the popups' sparks: one burst of `count`.
kit::Particles sparks(Vec3 at, Color color, int count) {
    // With an emission rate of 0 the burst is the sole source of particles, so count decides how
    // many appear. The callers pass 40, 24 and 70, all below maxParticles; a count above 80 would
    // be held to that cap.
    return {.at = at,
            .color = color,
            .duration = 0.5f,
            .emissionRate = 0,
            .burstCount = count,
            .lifetime = 0.7f,
            .speed = 1.6f,
            .size = 0.09f,
            .maxParticles = 80,
            .onCanvas = true};
}

// One row: picture with its skill-point badge, name, level, attack, progress, and the level-up button
// with the cost line (gold icon and cost laid out side by side) above the attack it adds.
void buildRow(SceneObject* tab, int slot, Engine* engine) {
    // Names count from 1 while slot counts from 0. Rows are 68 high and 72 apart, which leaves a
    // gap of 4: slot 0 sits at y 185 and slot 5 at -175.
    const std::string name = "MedalPrefab_" + std::to_string(slot + 1);
    SceneObject* row = kit::rect(name.c_str(), tab, {.at = {0, 185.0f - 72.0f * slot, 0}, .size = {528, 68}});
    kit::image("Bg", row, {.size = {528, 68}, .color = kit::kRow});
    // No owner is given for this button or for ButtonUpgrade below, as the row's MedalPrefab does
    // not exist until the end of this method.
    kit::button("MedalIcon", row, {.at = {-226, 0, 0}, .size = {60, 60}});
    // The badge covers x -212 to -188 and y 10 to 34, over the icon's top right corner and flush
    // with the row's top edge. Its number is a child, so hiding the badge hides both.
    SceneObject* badge =
        kit::image("SkillPointBg", row, {.at = {-200, 22, 0}, .size = {24, 24}, .color = kBadge})
            ->gameObject();
    kit::label("TextSkillPoint", badge, {.size = {24, 24}, .fontSize = 14});
    // With the pivot on the left edge, x is where the text begins, so name, attack and progress
    // bar share the same left margin of -186.
    kit::label("TextNama", row,
               {.at = {-186, 18, 0},
                .size = {170, 24},
                .fontSize = 18,
                .anchor = TextAnchor::MiddleLeft,
                .pivot = {0, 0.5f}});
    // Here the pivot is the right edge: the box runs from -22 to 54 and the level ends at 54
    // however long it is. The upgrade button begins at 84.
    kit::label("TextLevel", row,
               {.at = {54, 18, 0},
                .size = {76, 24},
                .fontSize = 16,
                .color = kGold,
                .anchor = TextAnchor::MiddleRight,
                .pivot = {1, 0.5f}});
    kit::label("TextAttack", row,
               {.at = {-186, -2, 0},
                .size = {240, 20},
                .fontSize = 15,
                .color = kSoft,
                .anchor = TextAnchor::MiddleLeft,
                .pivot = {0, 0.5f}});
    kit::image("MedalProgressBg", row,
               {.at = {-186, -22, 0},
                .size = {MedalPrefab::progressWidth, 10},
                .color = kBarBg,
                .pivot = {0, 0.5f}});
    // The fill starts with no width. Its left pivot keeps the left end at -186 while the width
    // grows, so full progress is a width of MedalPrefab::progressWidth, the same as the
    // background.
    kit::image("MedalProgress", row,
               {.at = {-186, -22, 0}, .size = {0, 10}, .color = kBar, .pivot = {0, 0.5f}});
    // This text and the next use the same box, so showing both would print one over the other.
    // Their centre of -66 is the middle of a bar 240 wide that starts at -186; a different
    // progressWidth would call for a different x.
    kit::label("TextProgress", row, {.at = {-66, -22, 0}, .size = {120, 12}, .fontSize = 10});
    kit::label("TextRewardProgress", row, {.at = {-66, -22, 0}, .size = {120, 12}, .fontSize = 10});

    SceneObject* upgrade = kit::button(
        "ButtonUpgrade", row, {.at = {172, 0, 0}, .size = {176, 60}, .sprite = "UI/medal_upgrade_button"});
    // The cost takes y -3 to 25 inside the button and TextPlus takes -25 to -5, so the two lines
    // stay apart.
    SceneObject* cost = kit::rect("LayoutHorizontalUpgrade", upgrade, {.at = {0, 11, 0}, .size = {168, 28}});
    auto* group = cost->addComponent<platform::HorizontalLayoutGroup>();
    group->spacing = 4;
    group->childAlignment = TextAnchor::MiddleCenter;
    kit::image("IconGold", cost, {.size = {22, 22}, .sprite = "UI/ui_gold"});
    platform::Text* gold =
        kit::label("TextGold", cost,
                   {.size = {60, 26}, .fontSize = 18, .color = kGold, .anchor = TextAnchor::MiddleLeft});
    // Shrinks or widens the text box to its words, so the group centres the icon and the visible
    // number instead of a fixed box of 60. A number 40 wide makes a strip of 22 + 4 + 40 = 66,
    // starting 33 left of the middle.
    gold->gameObject()->addComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    kit::label("TextPlus", upgrade, {.at = {0, -15, 0}, .size = {168, 20}, .fontSize = 14, .color = kSoft});

    // The row is hidden before its component is added. Rows are appended in the order they are
    // built, so the index in arrayMedalPrefab equals slot as long as the array was empty at first;
    // a second run would append further rows.
    row->setActive(false);
    engine->arrayMedalPrefab.push_back(row->addComponent<MedalPrefab>());
}

void buildMedalInfo(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::rect("PopupMedalInfo", holder, {.size = {500, 800}});
    auto* popup = o->addComponent<PopupMedalInfo>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    // Three pixels larger than ImageBg on each side, which leaves a thin border around it. Both
    // catch taps, so that a tap on the panel does not reach what lies behind.
    kit::image("Edge", o, {.size = {506, 806}, .color = kPanelEdge, .catchesTaps = true});
    kit::image("ImageBg", o, {.size = {500, 800}, .color = kPanel, .catchesTaps = true});

    // The upper block sits a little low, so that it still fits when it moves up over the inventory.
    SceneObject* holderInfo = kit::rect("HolderMedalInfo", o, {.size = {500, 560}});
    popup->HolderMedalInfo = holderInfo;
    // The offset of -50 sits on this inner block, so HolderMedalInfo itself rests at 0 and can be
    // moved without knowing about it. Heights below are relative to the block: the close button's
    // 330 is 280 in the popup.
    SceneObject* info = kit::rect("Block", holderInfo, {.at = {0, -50, 0}, .size = {500, 560}});
    popup->ButtonClose =
        kit::button("ButtonClose", info,
                    {.at = {214, 330, 0}, .size = {50, 50}, .sprite = "UI/button_close", .owner = popup});
    popup->ImageIcon = kit::image("ImageIcon", info, {.at = {-170, 275, 0}, .size = {100, 100}});
    popup->TextNama = kit::label("TextNama", info,
                                 {.at = {50, 298, 0}, .size = {300, 40}, .fontSize = 28, .color = kTitle});
    popup->TextSkillPoint = kit::label("TextSkillPoint", info, {.at = {50, 256, 0}, .size = {300, 28}});

    // The first sprites show Status as off and Skill as on. The two tab bodies are both created
    // active at the same place, so they would overlap if shown together.
    SceneObject* toggleStatus = kit::button("ToggleStatus", info,
                                            {.at = {-105, 190, 0},
                                             .size = {200, 52},
                                             .sprite = "UI/popup_medal_toggle_nonactive",
                                             .owner = popup});
    SceneObject* toggleSkill = kit::button(
        "ToggleSkill", info,
        {.at = {105, 190, 0}, .size = {200, 52}, .sprite = "UI/popup_medal_toggle_active", .owner = popup});
    popup->ToggleStatus = toggleStatus;
    popup->ToggleSkill = toggleSkill;
    popup->TextStatus = kit::label("TextStatus", toggleStatus, {.size = {200, 52}, .fontSize = 22});
    popup->TextSkill = kit::label("TextSkill", toggleSkill, {.size = {200, 52}, .fontSize = 22});
    // Reads back the two fields assigned just above, so it has to stay after them.
    for (platform::Text* tabLabel : {popup->TextStatus.get(), popup->TextSkill.get()}) {
        auto* shadow = tabLabel->gameObject()->addComponent<platform::Shadow>();
        shadow->effectColor = Color{0, 0, 0, 0.5f};
        shadow->effectDistance = 2;
    }

    // Status tab: stats in two columns, the multipliers (a help button) and the medal set.
    SceneObject* status = kit::rect("TabStatus", info, {.size = {460, 320}});
    popup->TabStatus = status;
    // Names end at x -20 and numbers begin at 0, a gutter of 20. Both boxes have the same height,
    // centre and font size, so name and number line up only while the two texts have the same
    // number of lines.
    popup->TextBaseStatsInfo = kit::label(
        "TextBaseStatsInfo", status,
        {.at = {-20, 110, 0}, .size = {200, 96}, .anchor = TextAnchor::MiddleRight, .pivot = {1, 0.5f}});
    popup->TextBaseStatsNumber = kit::label("TextBaseStatsNumber", status,
                                            {.at = {0, 110, 0},
                                             .size = {220, 96},
                                             .color = kGold,
                                             .anchor = TextAnchor::MiddleLeft,
                                             .pivot = {0, 0.5f}});
    // The multipliers' text is also the button that explains them.
    platform::Text* bonus = kit::label("TextStackBonus", status,
                                       {.at = {0, 10, 0}, .size = {420, 80}, .fontSize = 18, .color = kSoft});
    // A plain label has no button behaviour, so it is added by hand with the popup as the
    // receiver. The text must be a raycast target for taps to land on it.
    bonus->raycastTarget = true;
    bonus->gameObject()->addComponent<GenericButtonBehaviour>()->clickable = popup;
    popup->TextStackBonus = bonus;
    popup->TextMedalSet = kit::label("TextMedalSet", status,
                                     {.at = {0, -100, 0},
                                      .size = {420, 130},
                                      .fontSize = 15,
                                      .anchor = TextAnchor::UpperCenter,
                                      .wrap = true});

    // Skill tab: the active skill's icon and the three passives, the selected skill's text and the
    // upgrade button.
    SceneObject* skill = kit::rect("TabSkill", info, {.size = {460, 320}});
    popup->TabSkill = skill;
    // Six pixels wider than the icon on each side, and created before it so that it can show as a
    // frame behind it.
    platform::Image* activeMark = kit::image("ImageActiveSkillSelected", skill,
                                             {.at = {-170, 110, 0}, .size = {92, 92}, .color = kTitle});
    popup->ImageActiveSkillSelected = activeMark->gameObject();
    popup->ImageActiveSkill =
        kit::button("ImageActiveSkill", skill, {.at = {-170, 110, 0}, .size = {80, 80}, .owner = popup})
            ->getComponent<platform::Image>();
    // One mark serves all three passives. It starts on the first at x -60 and has to be moved to
    // 52 or 164 to frame the others, with a rim of 4 around their 104 by 64 buttons.
    platform::Image* passiveMark = kit::image("ImagePassiveSkillSelected", skill,
                                              {.at = {-60, 110, 0}, .size = {112, 72}, .color = kTitle});
    popup->ImagePassiveSkillSelected = passiveMark->gameObject();
    // These two arrays run in parallel: entry i of each belongs to the button and the text of
    // passive i + 1, so their order must agree.
    Engine::Obj* passives[] = {&popup->SkillPassive_1, &popup->SkillPassive_2, &popup->SkillPassive_3};
    platform::Ref<platform::Text>* passiveTexts[] = {&popup->TextSkillPassive_1, &popup->TextSkillPassive_2,
                                                     &popup->TextSkillPassive_3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "SkillPassive_" + std::to_string(i + 1);
        const std::string textName = "TextSkillPassive_" + std::to_string(i + 1);
        // The buttons stand 112 apart with a width of 104, which leaves 8 between them. The last
        // one ends at x 216, inside the tab's half width of 230.
        SceneObject* passive = kit::button(name.c_str(), skill,
                                           {.at = {-60.0f + 112.0f * i, 110, 0},
                                            .size = {104, 64},
                                            .color = Color{0.32f, 0.28f, 0.42f, 1},
                                            .owner = popup});
        *passives[i] = passive;
        *passiveTexts[i] =
            kit::label(textName.c_str(), passive, {.size = {98, 60}, .fontSize = 13, .wrap = true});
    }
    popup->TextNamaSkill =
        kit::label("TextNamaSkill", skill, {.at = {0, 46, 0}, .size = {440, 30}, .color = kTitle});
    // Aligned to the top, so a short description stays close under the skill's name instead of
    // floating in the middle of the box.
    popup->TextInfoSkill = kit::label("TextInfoSkill", skill,
                                      {.at = {0, -36, 0},
                                       .size = {440, 120},
                                       .fontSize = 16,
                                       .anchor = TextAnchor::UpperCenter,
                                       .wrap = true});
    SceneObject* upgrade = kit::button(
        "ButtonUpgrade", skill,
        {.at = {0, -132, 0}, .size = {220, 56}, .sprite = "UI/button_fight_boss", .owner = popup});
    popup->ButtonUpgrade = upgrade;
    popup->TextButtonUpgrade =
        kit::label("TextButtonUpgrade", upgrade, {.size = {220, 56}, .outline = false});

    // Items: a strip of cells that scrolls sideways, the selected item's text and the use button,
    // which repeats while held.
    SceneObject* inventory = kit::rect("HolderInventory", o, {.at = {0, -262, 0}, .size = {460, 210}});
    popup->HolderInventory = inventory;
    kit::image("InventoryBg", inventory, {.size = {460, 210}, .color = Color{0, 0, 0, 0.25f}});
    SceneObject* view = kit::rect("ScrollViewItems", inventory, {.at = {0, 50, 0}, .size = {440, 90}});
    // Clips the strip to the view; without it, cells beyond the 440 pixels would be drawn across
    // the panel.
    view->addComponent<platform::RectMask2D>();
    // Gives drags something to land on between and beside the cells.
    kit::image("ViewBg", view, {.size = {440, 90}, .color = Color{1, 1, 1, 0.03f}, .catchesTaps = true});
    // The left pivot at the view's left edge makes the strip grow to the right, so the first cell
    // is the one seen at the start.
    SceneObject* content = kit::rect("ContentScrollViewItems", view,
                                     {.at = {-220, 0, 0}, .size = {440, 90}, .pivot = {0, 0.5f}});
    auto* cells = content->addComponent<platform::HorizontalLayoutGroup>();
    cells->spacing = 8;
    cells->padding.left = 6;
    cells->childAlignment = TextAnchor::MiddleLeft;
    // The strip's width follows its cells, and that width is what decides how far it can scroll.
    // With cells of 76, as buildItemCell makes them, five take 6 + 380 + 32 = 418 and fit the
    // view, while six take 502 and scroll.
    content->addComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->addComponent<platform::ScrollRect>();
    scroll->content = content->getComponent<platform::RectTransform>();
    scroll->horizontal = true;
    scroll->vertical = false;
    popup->ContentScrollViewItems = content;
    popup->TextItemDescription = kit::label("TextItemDescription", inventory,
                                            {.at = {-60, -52, 0},
                                             .size = {320, 90},
                                             .fontSize = 15,
                                             .color = Color{0.85f, 0.85f, 0.85f, 1},
                                             .anchor = TextAnchor::MiddleLeft,
                                             .wrap = true});
    SceneObject* use = kit::button(
        "ButtonUse", inventory, {.at = {166, -52, 0}, .size = {112, 56}, .color = kButton, .owner = popup});
    // kit::button has already added the behaviour, so it only needs switching to repeat.
    use->getComponent<GenericButtonBehaviour>()->canHoldDownMouse = true;
    popup->ButtonUse = use;
    popup->TextUse = kit::label("TextUse", use, {.size = {112, 56}});
    engine->popupMedalInfo = popup;
}

void buildGetMedal(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::rect("PopupGetMedal", holder, {.size = {460, 560}});
    auto* popup = o->addComponent<PopupGetMedal>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    kit::image("Edge", o, {.size = {466, 566}, .color = kPanelEdge, .catchesTaps = true});
    kit::image("ImageBg", o, {.size = {460, 560}, .color = kPanel, .catchesTaps = true});
    popup->TextTitle =
        kit::label("TextTitle", o, {.at = {0, 230, 0}, .size = {420, 44}, .fontSize = 30, .color = kTitle})
            ->gameObject();
    // Picture, name strip and name are the view of a single medal. TextRewardOpenAll below covers
    // the same area, from y -130 to 210, so the two views are meant for different moments, not for
    // showing together.
    popup->ImageMedal =
        kit::image("ImageMedal", o, {.at = {0, 70, 0}, .size = {170, 170}, .sprite = "medal/medal_empty"});
    popup->BgMedal =
        kit::image("BgMedal", o, {.at = {0, -50, 0}, .size = {300, 46}, .color = Color{0, 0, 0, 0.45f}})
            ->gameObject();
    popup->TextMedal =
        kit::label("TextMedal", o, {.at = {0, -50, 0}, .size = {300, 46}, .fontSize = 26})->gameObject();
    popup->TextRewardOpenAll = kit::label(
        "TextRewardOpenAll", o, {.at = {0, 40, 0}, .size = {400, 340}, .fontSize = 22, .wrap = true});
    SceneObject* another = kit::button(
        "ButtonOpenAnother", o, {.at = {0, -140, 0}, .size = {280, 58}, .color = kButton, .owner = popup});
    popup->ButtonOpenAnother = another;
    popup->TextOpenAnother = kit::label("TextOpenAnother", another, {.size = {280, 58}})->gameObject();
    // Same place and size as ButtonOpenAnother, so just one of the two can be usable at a time.
    SceneObject* all = kit::button("ButtonOpenAll", o,
                                   {.at = {0, -140, 0}, .size = {280, 58}, .color = kButton, .owner = popup});
    popup->ButtonOpenAll = all;
    popup->TextOpenAll = kit::label("TextOpenAll", all, {.size = {280, 58}});
    SceneObject* close = kit::button(
        "ButtonClose", o, {.at = {0, -220, 0}, .size = {200, 56}, .color = kButtonClose, .owner = popup});
    popup->ButtonClose = close;
    popup->TextClose = kit::label("TextClose", close, {.size = {200, 56}})->gameObject();
    // Centred on ImageMedal, as is ParticleNew, so the sparks come out of the picture;
    // ParticleOpenAll uses y 40, the middle of the reward text.
    popup->ParticleOpen = kit::particles("ParticleOpen", o, sparks({0, 70, 0}, kTitle, 40))
                              ->getComponent<platform::ParticleSystem>();
    popup->ParticleNew = kit::particles("ParticleNew", o, sparks({0, 70, 0}, Color{0.6f, 0.9f, 1, 1}, 24))
                             ->getComponent<platform::ParticleSystem>();
    SceneObject* all_effect = kit::particles("ParticleOpenAll", o, sparks({0, 40, 0}, kTitle, 70));
    all_effect->setActive(true);
    auto* openAll = all_effect->getComponent<platform::ParticleSystem>();
    // The object is active, but being active is not to start the burst; it waits for a call to
    // play.
    openAll->playOnAwake = false;
    popup->ParticleOpenAll = openAll;
    engine->popupGetMedal = popup;
}

void buildItemCell(SceneObject& root) {
    auto* r = root.addComponent<platform::RectTransform>();
    // The layout group of the item strip reads this size, so changing it changes the strip's
    // spacing and scroll length.
    r->size = {76, 76};
    // Hidden until the cell is selected. Bg is 70 against its 76, so a frame 3 pixels wide shows
    // when it is switched on.
    kit::image("ImageSelected", &root, {.size = {76, 76}, .color = kTitle})->gameObject()->setActive(false);
    kit::image("Bg", &root, {.size = {70, 70}, .color = Color{0.3f, 0.27f, 0.38f, 1}, .catchesTaps = true});
    platform::Image* icon = kit::image("ImageIcon", &root, {.at = {0, 4, 0}, .size = {56, 56}});
    // The right pivot keeps the last digit at x 30, so longer numbers grow to the left across the
    // icon's lower edge.
    platform::Text* quantity = kit::label("TextQuantity", &root,
                                          {.at = {30, -26, 0},
                                           .size = {60, 20},
                                           .fontSize = 15,
                                           .anchor = TextAnchor::MiddleRight,
                                           .pivot = {1, 0.5f}});
    auto* cell = root.addComponent<PrefabItem>();
    cell->ImageIcon = icon;
    cell->TextQuantity = quantity;
    // Found by the name given above, so the two strings must be changed together.
    cell->ImageSelected = root.findChild("ImageSelected");
}

} // namespace

void buildMedalRows(Engine* engine) {
    SceneObject* tab = engine->TabMedal.get();
    // Without a medal tab no rows are built and arrayMedalPrefab stays as it was.
    if (!tab) return;
    for (int slot = 0; slot < 6; ++slot)
        buildRow(tab, slot, engine);
}

void buildMedalPopups(Engine* engine, SceneObject* holder) {
    buildMedalInfo(engine, holder);
    buildGetMedal(engine, holder);
}

// Hands over the function itself under the path by which the cell is requested; the path has to
// match on both sides.
void registerMedalTemplates() {
    platform::registerTemplate("Prefabs/PrefabItem", buildItemCell);
}
