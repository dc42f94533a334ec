#include "content/gamescene/SceneMedal.h"
#include "content/SceneBuild.h"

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

// Canvas pixels of the 540 x 960 portrait screen, origin at the centre, y up.
const Color kRowBg{0.24f, 0.21f, 0.3f, 1};
const Color kBarBg{0.08f, 0.07f, 0.1f, 1};
const Color kBar{0.98f, 0.78f, 0.2f, 1};
const Color kGold{1.0f, 0.9f, 0.45f, 1};
const Color kSoft{0.8f, 0.95f, 0.8f, 1};
const Color kBadge{0.85f, 0.15f, 0.2f, 1};
const Color kButtonClose{0.72f, 0.3f, 0.36f, 1};

using content::rect;

// A picture; `blocks` makes it catch taps.
platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, Color color,
                       const char* sprite = nullptr, bool blocks = false, Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* img = o->addComponent<platform::Image>();
    img->color = color;
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->raycastTarget = blocks;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      Color color = Color::white(), TextAnchor anchor = TextAnchor::MiddleCenter,
                      bool wrap = false, Vec2 pivot = {0.5f, 0.5f}, bool outline = true) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    auto* t = content::addText(o, fontSize, color, anchor, wrap, outline);
    return t;
}

// A button whose object name is its command, sent to `owner` (the row sets itself as owner).
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size, const char* sprite,
                    ClickableGenericButton* owner, Color color = Color::white()) {
    platform::Image* face = image(name, parent, position, size, color, sprite, true);
    auto* behaviour = face->gameObject()->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = owner;
    return face->gameObject();
}

SceneObject* effect(const char* name, SceneObject* parent, Vec3 position, Color color, int burst) {
    SceneObject* o = rect(name, parent, position, {10, 10});
    auto* p = o->addComponent<platform::ParticleSystem>();
    p->looping = false;
    p->playOnAwake = true;
    p->duration = 0.5f;
    p->emissionRate = 0;
    p->burstCount = burst;
    p->startColor = color;
    p->startLifetime = 0.7f;
    p->startSpeed = 1.6f;
    p->startSize = 0.09f;
    p->maxParticles = 80;
    o->setActive(false);
    return o;
}

// One row: picture with its skill-point badge, name, level, attack, progress, and the level-up button
// with the cost line (gold icon and cost laid out side by side) above the attack it adds.
void buildRow(SceneObject* tab, int slot, Engine* engine) {
    const std::string name = "MedalPrefab_" + std::to_string(slot + 1);
    SceneObject* row = rect(name.c_str(), tab, {0, 185.0f - 72.0f * slot, 0}, {528, 68});
    image("Bg", row, {0, 0, 0}, {528, 68}, kRowBg);
    button("MedalIcon", row, {-226, 0, 0}, {60, 60}, nullptr, nullptr);
    SceneObject* badge = image("SkillPointBg", row, {-200, 22, 0}, {24, 24}, kBadge)->gameObject();
    label("TextSkillPoint", badge, {0, 0, 0}, {24, 24}, 14);
    label("TextNama", row, {-186, 18, 0}, {170, 24}, 18, Color::white(), TextAnchor::MiddleLeft, false,
          {0, 0.5f});
    label("TextLevel", row, {54, 18, 0}, {76, 24}, 16, kGold, TextAnchor::MiddleRight, false, {1, 0.5f});
    label("TextAttack", row, {-186, -2, 0}, {240, 20}, 15, kSoft, TextAnchor::MiddleLeft, false, {0, 0.5f});
    image("MedalProgressBg", row, {-186, -22, 0}, {MedalPrefab::progressWidth, 10}, kBarBg, nullptr, false,
          {0, 0.5f});
    image("MedalProgress", row, {-186, -22, 0}, {0, 10}, kBar, nullptr, false, {0, 0.5f});
    label("TextProgress", row, {-66, -22, 0}, {120, 12}, 10);
    label("TextRewardProgress", row, {-66, -22, 0}, {120, 12}, 10);

    SceneObject* upgrade =
        button("ButtonUpgrade", row, {172, 0, 0}, {176, 60}, "UI/medal_upgrade_button", nullptr);
    SceneObject* cost = rect("LayoutHorizontalUpgrade", upgrade, {0, 11, 0}, {168, 28});
    auto* group = cost->addComponent<platform::HorizontalLayoutGroup>();
    group->spacing = 4;
    group->childAlignment = TextAnchor::MiddleCenter;
    image("IconGold", cost, {0, 0, 0}, {22, 22}, Color::white(), "UI/ui_gold");
    platform::Text* gold = label("TextGold", cost, {0, 0, 0}, {60, 26}, 18, kGold, TextAnchor::MiddleLeft);
    gold->gameObject()->addComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    label("TextPlus", upgrade, {0, -15, 0}, {168, 20}, 14, kSoft);

    row->setActive(false);
    engine->arrayMedalPrefab.push_back(row->addComponent<MedalPrefab>());
}

void buildMedalInfo(Engine* engine, SceneObject* holder) {
    SceneObject* o = rect("PopupMedalInfo", holder, {0, 0, 0}, {500, 800});
    auto* popup = o->addComponent<PopupMedalInfo>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    image("Edge", o, {0, 0, 0}, {506, 806}, kPanelEdge, nullptr, true);
    image("ImageBg", o, {0, 0, 0}, {500, 800}, kPanel, nullptr, true);

    // The upper block sits a little low, so that it still fits when it moves up over the inventory.
    SceneObject* holderInfo = rect("HolderMedalInfo", o, {0, 0, 0}, {500, 560});
    popup->HolderMedalInfo = holderInfo;
    SceneObject* info = rect("Block", holderInfo, {0, -50, 0}, {500, 560});
    popup->ButtonClose = button("ButtonClose", info, {214, 330, 0}, {50, 50}, "UI/button_close", popup);
    popup->ImageIcon = image("ImageIcon", info, {-170, 275, 0}, {100, 100}, Color::white());
    popup->TextNama = label("TextNama", info, {50, 298, 0}, {300, 40}, 28, kTitle);
    popup->TextSkillPoint = label("TextSkillPoint", info, {50, 256, 0}, {300, 28}, 20);

    SceneObject* toggleStatus =
        button("ToggleStatus", info, {-105, 190, 0}, {200, 52}, "UI/popup_medal_toggle_nonactive", popup);
    SceneObject* toggleSkill =
        button("ToggleSkill", info, {105, 190, 0}, {200, 52}, "UI/popup_medal_toggle_active", popup);
    popup->ToggleStatus = toggleStatus;
    popup->ToggleSkill = toggleSkill;
    popup->TextStatus = label("TextStatus", toggleStatus, {0, 0, 0}, {200, 52}, 22);
    popup->TextSkill = label("TextSkill", toggleSkill, {0, 0, 0}, {200, 52}, 22);
    for (platform::Text* tabLabel : {popup->TextStatus.get(), popup->TextSkill.get()}) {
        auto* shadow = tabLabel->gameObject()->addComponent<platform::Shadow>();
        shadow->effectColor = Color{0, 0, 0, 0.5f};
        shadow->effectDistance = 2;
    }

    // Status tab: stats in two columns, the multipliers (a help button) and the medal set.
    SceneObject* status = rect("TabStatus", info, {0, 0, 0}, {460, 320});
    popup->TabStatus = status;
    popup->TextBaseStatsInfo = label("TextBaseStatsInfo", status, {-20, 110, 0}, {200, 96}, 20,
                                     Color::white(), TextAnchor::MiddleRight, false, {1, 0.5f});
    popup->TextBaseStatsNumber = label("TextBaseStatsNumber", status, {0, 110, 0}, {220, 96}, 20, kGold,
                                       TextAnchor::MiddleLeft, false, {0, 0.5f});
    // The multipliers' text is also the button that explains them.
    platform::Text* bonus = label("TextStackBonus", status, {0, 10, 0}, {420, 80}, 18, kSoft);
    bonus->raycastTarget = true;
    bonus->gameObject()->addComponent<GenericButtonBehaviour>()->clickable = popup;
    popup->TextStackBonus = bonus;
    popup->TextMedalSet = label("TextMedalSet", status, {0, -100, 0}, {420, 130}, 15, Color::white(),
                                TextAnchor::UpperCenter, true);

    // Skill tab: the active skill's icon and the three passives, the selected skill's text and the
    // upgrade button.
    SceneObject* skill = rect("TabSkill", info, {0, 0, 0}, {460, 320});
    popup->TabSkill = skill;
    platform::Image* activeMark = image("ImageActiveSkillSelected", skill, {-170, 110, 0}, {92, 92}, kTitle);
    popup->ImageActiveSkillSelected = activeMark->gameObject();
    popup->ImageActiveSkill = button("ImageActiveSkill", skill, {-170, 110, 0}, {80, 80}, nullptr, popup)
                                  ->getComponent<platform::Image>();
    platform::Image* passiveMark =
        image("ImagePassiveSkillSelected", skill, {-60, 110, 0}, {112, 72}, kTitle);
    popup->ImagePassiveSkillSelected = passiveMark->gameObject();
    Engine::Obj* passives[] = {&popup->SkillPassive_1, &popup->SkillPassive_2, &popup->SkillPassive_3};
    platform::Ref<platform::Text>* passiveTexts[] = {&popup->TextSkillPassive_1, &popup->TextSkillPassive_2,
                                                     &popup->TextSkillPassive_3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "SkillPassive_" + std::to_string(i + 1);
        const std::string textName = "TextSkillPassive_" + std::to_string(i + 1);
        SceneObject* passive = button(name.c_str(), skill, {-60.0f + 112.0f * i, 110, 0}, {104, 64}, nullptr,
                                      popup, Color{0.32f, 0.28f, 0.42f, 1});
        *passives[i] = passive;
        *passiveTexts[i] = label(textName.c_str(), passive, {0, 0, 0}, {98, 60}, 13, Color::white(),
                                 TextAnchor::MiddleCenter, true);
    }
    popup->TextNamaSkill = label("TextNamaSkill", skill, {0, 46, 0}, {440, 30}, 20, kTitle);
    popup->TextInfoSkill = label("TextInfoSkill", skill, {0, -36, 0}, {440, 120}, 16, Color::white(),
                                 TextAnchor::UpperCenter, true);
    SceneObject* upgrade =
        button("ButtonUpgrade", skill, {0, -132, 0}, {220, 56}, "UI/button_fight_boss", popup);
    popup->ButtonUpgrade = upgrade;
    popup->TextButtonUpgrade = label("TextButtonUpgrade", upgrade, {0, 0, 0}, {220, 56}, 20, Color::white(),
                                     TextAnchor::MiddleCenter, false, {0.5f, 0.5f}, false);

    // Items: a strip of cells that scrolls sideways, the selected item's text and the use button,
    // which repeats while held.
    SceneObject* inventory = rect("HolderInventory", o, {0, -262, 0}, {460, 210});
    popup->HolderInventory = inventory;
    image("InventoryBg", inventory, {0, 0, 0}, {460, 210}, Color{0, 0, 0, 0.25f});
    SceneObject* view = rect("ScrollViewItems", inventory, {0, 50, 0}, {440, 90});
    view->addComponent<platform::RectMask2D>();
    image("ViewBg", view, {0, 0, 0}, {440, 90}, Color{1, 1, 1, 0.03f}, nullptr, true);
    SceneObject* content = rect("ContentScrollViewItems", view, {-220, 0, 0}, {440, 90}, {0, 0.5f});
    auto* cells = content->addComponent<platform::HorizontalLayoutGroup>();
    cells->spacing = 8;
    cells->padding.left = 6;
    cells->childAlignment = TextAnchor::MiddleLeft;
    content->addComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->addComponent<platform::ScrollRect>();
    scroll->content = content->getComponent<platform::RectTransform>();
    scroll->horizontal = true;
    scroll->vertical = false;
    popup->ContentScrollViewItems = content;
    popup->TextItemDescription = label("TextItemDescription", inventory, {-60, -52, 0}, {320, 90}, 15,
                                       Color{0.85f, 0.85f, 0.85f, 1}, TextAnchor::MiddleLeft, true);
    SceneObject* use = button("ButtonUse", inventory, {166, -52, 0}, {112, 56}, nullptr, popup, kButton);
    use->getComponent<GenericButtonBehaviour>()->canHoldDownMouse = true;
    popup->ButtonUse = use;
    popup->TextUse = label("TextUse", use, {0, 0, 0}, {112, 56}, 20);
    engine->popupMedalInfo = popup;
}

void buildGetMedal(Engine* engine, SceneObject* holder) {
    SceneObject* o = rect("PopupGetMedal", holder, {0, 0, 0}, {460, 560});
    auto* popup = o->addComponent<PopupGetMedal>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    image("Edge", o, {0, 0, 0}, {466, 566}, kPanelEdge, nullptr, true);
    image("ImageBg", o, {0, 0, 0}, {460, 560}, kPanel, nullptr, true);
    popup->TextTitle = label("TextTitle", o, {0, 230, 0}, {420, 44}, 30, kTitle)->gameObject();
    popup->ImageMedal = image("ImageMedal", o, {0, 70, 0}, {170, 170}, Color::white(), "medal/medal_empty");
    popup->BgMedal = image("BgMedal", o, {0, -50, 0}, {300, 46}, Color{0, 0, 0, 0.45f})->gameObject();
    popup->TextMedal = label("TextMedal", o, {0, -50, 0}, {300, 46}, 26)->gameObject();
    popup->TextRewardOpenAll = label("TextRewardOpenAll", o, {0, 40, 0}, {400, 340}, 22, Color::white(),
                                     TextAnchor::MiddleCenter, true);
    SceneObject* another = button("ButtonOpenAnother", o, {0, -140, 0}, {280, 58}, nullptr, popup, kButton);
    popup->ButtonOpenAnother = another;
    popup->TextOpenAnother = label("TextOpenAnother", another, {0, 0, 0}, {280, 58}, 20)->gameObject();
    SceneObject* all = button("ButtonOpenAll", o, {0, -140, 0}, {280, 58}, nullptr, popup, kButton);
    popup->ButtonOpenAll = all;
    popup->TextOpenAll = label("TextOpenAll", all, {0, 0, 0}, {280, 58}, 20);
    SceneObject* close = button("ButtonClose", o, {0, -220, 0}, {200, 56}, nullptr, popup, kButtonClose);
    popup->ButtonClose = close;
    popup->TextClose = label("TextClose", close, {0, 0, 0}, {200, 56}, 20)->gameObject();
    popup->ParticleOpen =
        effect("ParticleOpen", o, {0, 70, 0}, kTitle, 40)->getComponent<platform::ParticleSystem>();
    popup->ParticleNew = effect("ParticleNew", o, {0, 70, 0}, Color{0.6f, 0.9f, 1, 1}, 24)
                             ->getComponent<platform::ParticleSystem>();
    SceneObject* all_effect = effect("ParticleOpenAll", o, {0, 40, 0}, kTitle, 70);
    all_effect->setActive(true);
    auto* openAll = all_effect->getComponent<platform::ParticleSystem>();
    openAll->playOnAwake = false;
    popup->ParticleOpenAll = openAll;
    engine->popupGetMedal = popup;
}

void buildItemCell(SceneObject& root) {
    auto* r = root.addComponent<platform::RectTransform>();
    r->size = {76, 76};
    image("ImageSelected", &root, {0, 0, 0}, {76, 76}, kTitle)->gameObject()->setActive(false);
    image("Bg", &root, {0, 0, 0}, {70, 70}, Color{0.3f, 0.27f, 0.38f, 1}, nullptr, true);
    platform::Image* icon = image("ImageIcon", &root, {0, 4, 0}, {56, 56}, Color::white());
    platform::Text* quantity = label("TextQuantity", &root, {30, -26, 0}, {60, 20}, 15, Color::white(),
                                     TextAnchor::MiddleRight, false, {1, 0.5f});
    auto* cell = root.addComponent<PrefabItem>();
    cell->ImageIcon = icon;
    cell->TextQuantity = quantity;
    cell->ImageSelected = root.findChild("ImageSelected");
}

} // namespace

void buildMedalRows(Engine* engine) {
    SceneObject* tab = engine->TabMedal.get();
    if (!tab) return;
    for (int slot = 0; slot < 6; ++slot)
        buildRow(tab, slot, engine);
}

void buildMedalPopups(Engine* engine, SceneObject* holder) {
    buildMedalInfo(engine, holder);
    buildGetMedal(engine, holder);
}

void registerMedalTemplates() {
    platform::registerTemplate("Prefabs/PrefabItem", buildItemCell);
}
