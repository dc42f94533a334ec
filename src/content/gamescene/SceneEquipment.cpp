#include "content/gamescene/SceneEquipment.h"

#include <string>

#include "battle/Engine.h"
#include "content/SceneBuild.h"
#include "managers/ClickableGenericButton.h"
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
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "localization/TextLanguageTranslator.h"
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

// Positions are canvas pixels, origin at the popup's centre, y up.
const Color kClose{0.7f, 0.25f, 0.25f, 1};
const Color kWell{0.08f, 0.07f, 0.1f, 0.9f};
const Color kRow{0.24f, 0.21f, 0.3f, 1};
const Color kRefinePanel{0.12f, 0.17f, 0.2f, 0.97f};
const Color kDarkText{0.25f, 0.16f, 0.04f, 1};

platform::Image* image(const char* name, SceneObject* parent, Vec3 position, Vec2 size, Color color,
                       const char* sprite = nullptr, bool blocks = false) {
    SceneObject* o = rect(name, parent, position, size);
    auto* img = o->addComponent<platform::Image>();
    img->color = color;
    img->sprite = sprite ? platform::Resources::loadSprite(sprite) : nullptr;
    img->raycastTarget = blocks;
    return img;
}

platform::Text* label(const char* name, SceneObject* parent, Vec3 position, Vec2 size, int fontSize,
                      Color color = Color::white(), TextAnchor anchor = TextAnchor::MiddleCenter,
                      bool wrap = true, Vec2 pivot = {0.5f, 0.5f}, bool outline = true) {
    SceneObject* o = rect(name, parent, position, size, pivot);
    return content::addText(o, fontSize, color, anchor, wrap, outline);
}

// A button whose object name is its command, sent to `owner`, with its label.
SceneObject* button(const char* name, SceneObject* parent, Vec3 position, Vec2 size,
                    ClickableGenericButton* owner, platform::Ref<platform::Text>* text = nullptr,
                    Color color = kButton, int fontSize = 20, bool onRelease = false) {
    SceneObject* o = image(name, parent, position, size, color, nullptr, true)->gameObject();
    auto* behaviour = o->addComponent<GenericButtonBehaviour>();
    behaviour->clickable = owner;
    behaviour->clickOnMouseUp = onRelease;
    platform::Text* t = label("Text", o, {0, 0, 0}, {size.x - 8, size.y - 4}, fontSize);
    if (text) *text = t;
    return o;
}

SceneObject* panel(const char* name, SceneObject* holder, Vec2 size, Vec3 position = {0, 0, 0}) {
    SceneObject* o = rect(name, holder, position, size);
    image("Edge", o, {0, 0, 0}, {size.x + 6, size.y + 6}, kPanelEdge, nullptr, true);
    image("ImageBg", o, {0, 0, 0}, size, kPanel, nullptr, true);
    return o;
}

// A vertical scroll view clipping its content, which hangs from the view's top edge.
SceneObject* scrollView(const char* name, const char* contentName, SceneObject* parent, Vec3 position,
                        Vec2 size) {
    SceneObject* view = rect(name, parent, position, size);
    view->addComponent<platform::RectMask2D>();
    auto* bg = view->addComponent<platform::Image>();
    bg->color = kWell;
    bg->raycastTarget = true; // drags anywhere in the view scroll it
    SceneObject* content = rect(contentName, view, {0, size.y / 2, 0}, size, {0.5f, 1});
    auto* scroll = view->addComponent<platform::ScrollRect>();
    scroll->content = content->getComponent<platform::RectTransform>();
    scroll->horizontal = false;
    return content;
}

ListRowsWindow* rowsWindow(SceneObject* content, const char* templatePath, Vec2 pitch, Vec2 cell, int columns,
                           float viewHeight) {
    auto* rows = content->parent()->addComponent<ListRowsWindow>();
    rows->content = content;
    rows->templatePath = templatePath;
    rows->cellPitch = pitch;
    rows->cellSize = cell;
    rows->columns = columns;
    rows->viewHeight = viewHeight;
    return rows;
}

SceneObject* sparkle(const char* name, SceneObject* parent, Vec3 position, Color color, bool looping) {
    SceneObject* o = rect(name, parent, position, {10, 10});
    auto* p = o->addComponent<platform::ParticleSystem>();
    p->looping = looping;
    p->playOnAwake = true;
    p->duration = looping ? 1.0f : 0.5f;
    p->emissionRate = looping ? 18.0f : 0.0f;
    p->burstCount = looping ? 0 : 40;
    p->startLifetime = 0.6f;
    p->startSpeed = looping ? 0.5f : 1.6f;
    p->startSize = 0.08f;
    p->shapeRadius = looping ? 0.6f : 0.0f;
    p->startColor = color;
    p->maxParticles = 60;
    o->setActive(false);
    return o;
}

void buildEquipmentInfo(Engine* engine, SceneObject* holder) {
    // Two backgrounds: the short one of the item alone, the tall one with the material picker.
    SceneObject* o = rect("PopupEquipmentInfo", holder, {0, 20, 0}, {500, 800});
    auto* popup = o->addComponent<PopupEquipmentInfo>();
    popup->engine = engine;
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    SceneObject* normal = rect("BgNormal", o, {0, 10, 0}, {500, 580});
    image("Edge", normal, {0, 0, 0}, {506, 586}, kPanelEdge, nullptr, true);
    image("ImageBg", normal, {0, 0, 0}, {500, 580}, kPanel, nullptr, true);
    popup->BgNormal = normal;
    SceneObject* refine = rect("BgRefine", o, {0, 0, 0}, {500, 800});
    image("Edge", refine, {0, 0, 0}, {506, 806}, kPanelEdge, nullptr, true);
    image("ImageBg", refine, {0, 0, 0}, {500, 800}, kRefinePanel, nullptr, true);
    refine->setActive(false);
    popup->BgRefine = refine;

    // The item panel rises by 120 when the picker opens below it.
    SceneObject* item = rect("HolderEquipment", o, {0, 0, 0}, {500, 580});
    popup->HolderEquipment = item;
    popup->TextTitle = label("TextTitle", item, {0, 262, 0}, {360, 40}, 28, kTitle);
    button("ButtonClose", item, {212, 262, 0}, {48, 44}, popup, nullptr, kClose)
        ->findChild("Text")
        ->getComponent<platform::Text>()
        ->text = "X";
    popup->BgItem = image("BgItem", item, {-170, 170, 0}, {110, 110}, Color::white(), "UI/equipment_slot_bg");
    popup->ImageItem = image("ImageItem", item, {-170, 170, 0}, {90, 90}, Color::white());
    popup->TextNama = label("TextNama", item, {-105, 196, 0}, {330, 40}, 22, Color::white(),
                            TextAnchor::MiddleLeft, true, {0, 0.5f});
    popup->TextLevel = label("TextLevel", item, {-105, 146, 0}, {330, 52}, 18, kDarkText,
                             TextAnchor::MiddleLeft, true, {0, 0.5f}, false);
    image("LevelPlate", item, {60, 146, 0}, {330, 54}, Color{1, 0.93f, 0.75f, 0.9f})
        ->gameObject()
        ->setSiblingIndex(popup->TextLevel->gameObject()->siblingIndex());
    popup->TextStatus = label("TextStatus", item, {0, 104, 0}, {450, 250}, 17, Color::white(),
                              TextAnchor::UpperLeft, true, {0.5f, 1});

    popup->ButtonRefine = button("ButtonRefine", o, {-160, -215, 0}, {146, 60}, popup, &popup->TextRefine);
    popup->ButtonReroll = button("ButtonReroll", o, {0, -215, 0}, {146, 60}, popup, &popup->TextReroll,
                                 Color{0.55f, 0.3f, 0.75f, 1});
    popup->ButtonChange = button("ButtonChange", o, {160, -215, 0}, {146, 60}, popup, &popup->TextChange,
                                 Color{0.25f, 0.45f, 0.75f, 1});
    popup->ParticleChange = sparkle("ParticleChange", popup->ButtonChange.get(), {0, 0, 0}, kTitle, true);

    // The material picker: five cells a line, the stone selector and the start and cancel buttons.
    SceneObject* picker = rect("HolderRefine", o, {0, -200, 0}, {480, 390});
    popup->HolderRefine = picker;
    popup->TextTitleRefine = label("TextTitleRefine", picker, {0, 168, 0}, {440, 32}, 22, kTitle);
    SceneObject* cells = scrollView("ScrollRefine", "ContentRefine", picker, {0, 52, 0}, {460, 190});
    popup->ContentRefine = cells;
    popup->RefineCells = rowsWindow(cells, "Prefabs/PrefabInventoryRefine", {88, 88}, {80, 80}, 5, 190);
    SceneObject* selector = rect("HolderSelectRefineStone", picker, {0, -80, 0}, {460, 52});
    popup->HolderSelectRefineStone = selector;
    const struct {
        const char* name;
        const char* text;
        const char* key; // a word to look up, or none for a number
        float x, width;
    } kSelect[] = {{"ButtonSelect20", "20", nullptr, -170, 90},
                   {"ButtonSelect50", "50", nullptr, -70, 90},
                   {"ButtonSelectAll", "", "ALL", 45, 120}};
    for (const auto& s : kSelect) {
        platform::Ref<platform::Text> t;
        SceneObject* b =
            button(s.name, selector, {s.x, 0, 0}, {s.width, 48}, popup, &t, Color{0.5f, 0.5f, 0.55f, 1});
        image("IconStone", b, {18 - s.width / 2, 0, 0}, {30, 30}, Color::white(), "equipment/refine_stone");
        if (platform::Text* text = t.get()) {
            text->text = s.text;
            if (s.key) text->gameObject()->addComponent<TextLanguageTranslator>()->TextKeyword = s.key;
            text->gameObject()->setLocalPosition({16, 0, 0});
            text->gameObject()->getComponent<platform::RectTransform>()->size = {s.width - 38, 44};
        }
    }
    button("ButtonInfoRefineStone", selector, {170, 0, 0}, {48, 48}, popup, nullptr,
           Color{0.3f, 0.55f, 0.85f, 1})
        ->findChild("Text")
        ->getComponent<platform::Text>()
        ->text = "?";
    button("ButtonStartRefine", picker, {-110, -150, 0}, {190, 60}, popup, &popup->TextStartRefine);
    button("ButtonCancelRefine", picker, {110, -150, 0}, {190, 60}, popup, &popup->TextCancel, kClose);
    picker->setActive(false);
    engine->popupEquipmentInfo = popup;
}

void buildEquipmentInventory(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupEquipmentInventory", holder, {480, 720});
    auto* popup = o->addComponent<PopupEquipmentInventory>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 322, 0}, {420, 40}, 28, kTitle);
    SceneObject* content = scrollView("ScrollInventory", "InventoryContent", o, {0, 0, 0}, {456, 580});
    popup->InventoryContent = content;
    popup->Rows = rowsWindow(content, "Prefabs/PrefabEquipmentInventory", {0, 106}, {440, 100}, 1, 580);
    popup->TextEmpty = label("TextEmpty", o, {0, 0, 0}, {420, 120}, 22, Color{0.85f, 0.85f, 0.9f, 1});
    popup->TextEmpty->gameObject()->setActive(false);
    platform::Ref<platform::Text> close;
    button("ButtonClose", o, {0, -322, 0}, {200, 52}, popup, &close, kClose);
    if (close) close->text = "X";
    engine->popupEquipmentInventory = popup;
}

void buildRerollEquipment(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupRerollEquipment", holder, {460, 560});
    auto* popup = o->addComponent<PopupRerollEquipment>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 242, 0}, {360, 40}, 26, kTitle);
    button("ButtonInfoReroll", o, {-196, 242, 0}, {44, 44}, popup, nullptr, Color{0.3f, 0.55f, 0.85f, 1})
        ->findChild("Text")
        ->getComponent<platform::Text>()
        ->text = "?";
    button("ButtonClose", o, {196, 242, 0}, {44, 44}, popup, nullptr, kClose)
        ->findChild("Text")
        ->getComponent<platform::Text>()
        ->text = "X";
    popup->ImageBg = image("ImageBg", o, {0, 150, 0}, {120, 120}, Color::white(), "UI/equipment_slot_bg");
    popup->ImageItem = image("ImageItem", o, {0, 150, 0}, {96, 96}, Color::white());
    popup->ParticleEffect = sparkle("ParticleEffect", o, {0, 150, 0}, Color{0.8f, 0.5f, 1, 1}, false)
                                ->getComponent<platform::ParticleSystem>();
    popup->TextNama = label("TextNama", o, {0, 68, 0}, {420, 36}, 22);
    popup->TextInfo = label("TextInfo", o, {0, 44, 0}, {420, 200}, 17, Color::white(),
                            TextAnchor::UpperCenter, true, {0.5f, 1});
    image("IconDiamond", o, {-40, -178, 0}, {30, 30}, Color::white(), "UI/ui_diamond");
    popup->TextDiamond = label("TextDiamond", o, {-20, -178, 0}, {160, 32}, 22, kTitle,
                               TextAnchor::MiddleLeft, false, {0, 0.5f});
    SceneObject* roll = button("ButtonReroll", o, {0, -234, 0}, {220, 62}, popup, &popup->TextReroll,
                               Color{0.55f, 0.3f, 0.75f, 1});
    popup->TextReroll->gameObject()->setLocalPosition({-18, 0, 0});
    popup->TextReroll->gameObject()->getComponent<platform::RectTransform>()->size = {150, 56};
    image("IconCost", roll, {70, 0, 0}, {24, 24}, Color::white(), "UI/ui_diamond");
    label("TextCost", roll, {96, 0, 0}, {40, 30}, 18, kTitle)->text =
        std::to_string(PopupRerollEquipment::rerollCost);
    popup->TextNotEnough = label("TextNotEnough", o, {0, -142, 0}, {420, 32}, 20);
    popup->TextNotEnough->gameObject()->setActive(false);
    engine->popupRerollEquipment = popup;
}

void buildCraftingChoice(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupCraftingChoice", holder, {460, 560});
    auto* popup = o->addComponent<PopupCraftingChoice>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 242, 0}, {360, 40}, 28, kTitle);
    button("ButtonClose", o, {196, 242, 0}, {44, 44}, popup, nullptr, kClose)
        ->findChild("Text")
        ->getComponent<platform::Text>()
        ->text = "X";
    popup->TextInfo = label("TextInfo", o, {0, 160, 0}, {420, 100}, 18);
    const struct {
        const char* start;
        const char* odds;
        platform::Ref<platform::Text> PopupCraftingChoice::*text;
        Color color;
    } kRows[] = {
        {"ButtonHour1", "ButtonPercentage_1hour", &PopupCraftingChoice::TextHour1, kButton},
        {"ButtonHour4", "ButtonPercentage_4hour", &PopupCraftingChoice::TextHour4,
         Color{0.25f, 0.45f, 0.75f, 1}},
        {"ButtonHour8", "ButtonPercentage_8hour", &PopupCraftingChoice::TextHour8,
         Color{0.55f, 0.3f, 0.75f, 1}},
    };
    for (int i = 0; i < 3; ++i) {
        const float y = 50.0f - 100.0f * i;
        button(kRows[i].start, o, {-40, y, 0}, {280, 76}, popup, &(popup->*kRows[i].text), kRows[i].color,
               24);
        button(kRows[i].odds, o, {155, y, 0}, {76, 76}, popup, nullptr, Color{0.85f, 0.65f, 0.2f, 1}, 26)
            ->findChild("Text")
            ->getComponent<platform::Text>()
            ->text = "%";
    }
    engine->popupCraftingChoice = popup;
}

void buildCraftingComplete(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupCraftingComplete", holder, {460, 560});
    auto* popup = o->addComponent<PopupCraftingComplete>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 242, 0}, {420, 40}, 28, kTitle);
    popup->ImageBg = image("ImageBg", o, {0, 136, 0}, {140, 140}, Color::white(), "UI/equipment_slot_bg");
    popup->ImageItem = image("ImageItem", o, {0, 136, 0}, {112, 112}, Color::white());
    popup->TextNama = label("TextNama", o, {0, 42, 0}, {420, 36}, 22);
    popup->TextInfo = label("TextInfo", o, {0, 18, 0}, {420, 210}, 18, Color::white(),
                            TextAnchor::UpperCenter, true, {0.5f, 1});
    button("ButtonThanks", o, {0, -232, 0}, {220, 62}, popup, &popup->TextThanks);
    engine->popupCraftingComplete = popup;
}

void buildCostumeInventory(Engine* engine, SceneObject* holder) {
    SceneObject* o = panel("PopupCostumeInventory", holder, {480, 740});
    auto* popup = o->addComponent<PopupCostumeInventory>();
    popup->engine = engine;
    popup->TextTitle = label("TextTitle", o, {0, 334, 0}, {420, 40}, 28, kTitle);
    popup->TextCostumeOwned = label("TextCostumeOwned", o, {0, 290, 0}, {420, 30}, 20);
    popup->TextCostumeATK = label("TextCostumeATK", o, {0, 260, 0}, {420, 30}, 20, Color{0.5f, 1, 0.55f, 1});
    SceneObject* content = scrollView("ScrollCostume", "InventoryContent", o, {0, -22, 0}, {456, 520});
    auto* rows = content->addComponent<platform::VerticalLayoutGroup>();
    rows->spacing = 6;
    rows->padding = {8, 8, 8, 8};
    rows->childAlignment = TextAnchor::UpperCenter;
    content->addComponent<platform::ContentSizeFitter>()->verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    popup->InventoryContent = content;
    platform::Ref<platform::Text> close;
    button("ButtonClose", o, {0, -330, 0}, {200, 52}, popup, &close, kClose);
    if (close) close->text = "X";
    engine->popupInventoryCostume = popup;
}

void buildInventoryRow(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {440, 100};
    auto* row = root.addComponent<PrefabEquipmentInventory>();
    image("Bg", &root, {0, 0, 0}, {440, 100}, kRow);
    image("ItemBg", &root, {-175, 0, 0}, {80, 80}, Color{1, 1, 1, 0.15f});
    row->ImageItem = image("ImageItem", &root, {-175, 0, 0}, {72, 72}, Color::white());
    row->TextNama = label("TextNama", &root, {-125, 29, 0}, {340, 30}, 19, Color::white(),
                          TextAnchor::MiddleLeft, false, {0, 0.5f});
    row->TextLevel = label("TextLevel", &root, {-125, -16, 0}, {179, 62}, 16, Color{0.85f, 0.85f, 0.9f, 1},
                           TextAnchor::MiddleLeft, true, {0, 0.5f});
    row->ButtonEquip =
        button("ButtonEquip", &root, {150, -20, 0}, {124, 50}, row, &row->TextChange, kButton, 17, true);
}

void buildRefineCell(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {80, 80};
    auto* cell = root.addComponent<PrefabInventoryRefine>();
    auto* face = root.addComponent<platform::Image>();
    face->color = Color{0, 0, 0, 0};
    face->raycastTarget = true;
    auto* behaviour = root.addComponent<GenericButtonBehaviour>();
    behaviour->clickable = cell;
    behaviour->clickOnMouseUp = true;
    cell->ImageBg = image("ImageBg", &root, {0, 0, 0}, {80, 80}, Color::white(), "UI/equipment_slot_bg");
    cell->ImageItem = image("ImageItem", &root, {0, 0, 0}, {64, 64}, Color::white());
}

void buildCostumeRow(SceneObject& root) {
    root.addComponent<platform::RectTransform>()->size = {430, 112};
    auto* row = root.addComponent<PrefabCostumeInventory>();
    auto* bg = root.addComponent<platform::Image>();
    bg->color = Color::white();
    bg->raycastTarget = false;
    image("PictureBg", &root, {-160, 0, 0}, {96, 96}, Color{0, 0, 0, 0.15f});
    row->ImageItem = image("ImageItem", &root, {-160, 0, 0}, {90, 90}, Color::white());
    row->TextNama = label("TextNama", &root, {-104, 30, 0}, {200, 30}, 19, kDarkText, TextAnchor::MiddleLeft,
                          false, {0, 0.5f}, false);
    row->TextDesc = label("TextDesc", &root, {-104, -16, 0}, {200, 64}, 14, kDarkText, TextAnchor::UpperLeft,
                          true, {0, 0.5f}, false);
    row->ButtonChange =
        button("ButtonChange", &root, {155, 0, 0}, {112, 56}, row, &row->TextChange, kButton, 18, true);
    row->TextActive = label("TextActive", &root, {155, 0, 0}, {112, 40}, 18, Color{0.85f, 0.2f, 0.35f, 1},
                            TextAnchor::MiddleCenter, false, {0.5f, 0.5f}, false);
}

} // namespace

void buildEquipmentPopups(Engine* engine, SceneObject* holder) {
    buildEquipmentInfo(engine, holder);
    buildEquipmentInventory(engine, holder);
    buildRerollEquipment(engine, holder);
    buildCraftingChoice(engine, holder);
    buildCostumeInventory(engine, holder);
    buildCraftingComplete(engine, holder);
}

void registerEquipmentTemplates() {
    platform::registerTemplate("Prefabs/PrefabEquipmentInventory", buildInventoryRow);
    platform::registerTemplate("Prefabs/PrefabInventoryRefine", buildRefineCell);
    platform::registerTemplate("Prefabs/PrefabCostumeInventory", buildCostumeRow);
}
