/*
 * Lays out two popups from the same draggable medal slots: one to reorder the medals, and one
 * listing four teams, with a team editor nested inside it. The reorder popup must be built first,
 * because the team popup is stored on it through `engine->popupReorder`, which is used without a
 * null check. Slots hold no link to their popup; the popup is given the holder they sit in, and
 * their names carry a number counted from 1. Both popups start hidden.
 */
#include "content/gamescene/SceneSquad.h"

#include <string>

#include "battle/Engine.h"
#include "content/Widgets.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupMedalSquad.h"
#include "ui/PopupReorder.h"
#include "ui/PrefabMedalDraggable.h"
#include "ui/PrefabMedalSquad.h"

using namespace kit::names;

namespace {

// Canvas pixels of the 540 x 960 portrait screen, origin at the centre, y up.
constexpr int kColumns = 6;
constexpr float kSlotSize = 64;
// With a background of 70 around each picture, a step of 76 leaves a gap of 6 between neighbours.
constexpr float kSlotStep = 76;
// One reorder slot per medal the player can own (every kind and the event medal).
constexpr int kReorderSlots = 24;
// As many as the medals themselves, so the reserve can hold them all while the six team slots are
// empty.
constexpr int kReserveSlots = kReorderSlots;
const Color kSlotBg{1, 1, 1, 0.08f};

// Centres the row on x 0: six columns run from -190 to 190 in steps of 76. The column must lie in
// 0 to 5.
float columnX(int column) {
    return -kSlotStep * (kColumns - 1) / 2.0f + kSlotStep * static_cast<float>(column);
}

// A slot: its picture takes the drag, with the stack in the corner.
void slot(const std::string& name, SceneObject* holder, Vec3 at) {
    // A sibling of the picture, not its child, so it stays put if the picture is moved or hidden.
    // The holder thus gets two children per slot, and a child's position in it is not the slot's
    // number.
    kit::image(("Bg" + name).c_str(), holder,
               {.at = at, .size = {kSlotSize + 6, kSlotSize + 6}, .color = kSlotBg});
    platform::Image* picture =
        kit::image(name.c_str(), holder, {.at = at, .size = {kSlotSize, kSlotSize}, .catchesTaps = true});
    SceneObject* o = picture->gameObject();
    kit::label("TextStack", o,
               {.at = {4, -22, 0}, .size = {56, 20}, .fontSize = 14, .anchor = TextAnchor::MiddleRight});
    o->addComponent<PrefabMedalDraggable>();
}

// Slots in rows of six from `top` down, named `prefix` and their number.
void slotGrid(SceneObject* holder, const char* prefix, int count, float top) {
    // The row comes from integer division: i = 7 gives column 1 of the second row, at x -114 and
    // 76 below `top`, under a name ending in 8.
    for (int i = 0; i < count; ++i)
        slot(prefix + std::to_string(i + 1), holder,
             {columnX(i % kColumns), top - kSlotStep * (i / kColumns), 0});
}

platform::Text* heading(const char* name, SceneObject* parent, float y, int fontSize = 20,
                        Color color = Color::white()) {
    return kit::label(name, parent,
                      {.at = {0, y, 0}, .size = {440, 30}, .fontSize = fontSize, .color = color});
}

// Callers add it after the slots so that it lies over them. Unlike a slot it does not ask for
// taps, so it stays out of the way of the slot beneath.
SceneObject* helperDrag(SceneObject* parent) {
    SceneObject* helper = kit::image("HelperDrag", parent, {.size = {kSlotSize, kSlotSize}})->gameObject();
    helper->setActive(false);
    return helper;
}

void buildReorder(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupReorder", holder, {.size = {500, 760}});
    auto* popup = o->addComponent<PopupReorder>();
    popup->engine = engine;
    // Taken over at build time, so the engine's black screen must be set before this runs.
    popup->BlackScreenPopup = engine->BlackScreenPopup;
    popup->TextTitle = heading("TextTitle", o, 340, 28, kit::kTitle);
    popup->TextActive = heading("TextActive", o, 292);
    popup->TextReserve = heading("TextReserve", o, 172);
    SceneObject* medals = kit::rect("HolderMedals", o, {.size = {500, 760}});
    popup->HolderMedals = medals;
    // The squad's six on the first row, the reserve below its label.
    for (int i = 0; i < kReorderSlots; ++i) {
        // The first six slots sit at y 240; the other 18 fill rows at 120, 44 and -32. The jump
        // leaves room for the reserve label at 172.
        const float y = i < kColumns ? 240.0f : 120.0f - kSlotStep * ((i - kColumns) / kColumns);
        slot("ReorderSlot_" + std::to_string(i + 1), medals, {columnX(i % kColumns), y, 0});
    }
    popup->TextHelpReorder = kit::label(
        "TextHelpReorder", o, {.at = {0, -205, 0}, .size = {440, 70}, .fontSize = 17, .wrap = true});
    SceneObject* edit =
        kit::button(
            "ButtonEditTeam", o,
            {.at = {0, -295, 0}, .size = {240, 60}, .sprite = "UI/button_plain_green", .owner = popup},
            {.inset = {8, 4}})
            .button;
    popup->ButtonEditTeam = edit;
    popup->TextEditTeam = kit::captionOf(edit);
    kit::corner("ButtonClose", o, {.at = {218, 348, 0}, .owner = popup});
    popup->HelperDrag = helperDrag(o);
    o->setActive(false);
    engine->popupReorder = popup;
}

void buildTeamRow(PopupMedalSquad* popup, SceneObject* parent, int index) {
    const std::string name = "PrefabMedalSquad_" + std::to_string(index + 1);
    SceneObject* o =
        kit::button(name.c_str(), parent,
                    {.at = {0, 215.0f - 125.0f * index, 0}, .size = {460, 112}, .color = kit::kButton});
    auto* row = o->addComponent<PrefabMedalSquad>();
    // The button is made without an owner because the row component can only be added once the
    // button object exists, so the click target is set here.
    o->getComponent<GenericButtonBehaviour>()->clickable = row;
    // Counts from 0, while the object's name counts from 1.
    row->index = index;
    kit::image("Shade", o, {.size = {452, 104}, .color = Color{0, 0, 0, 0.45f}});
    row->TextTeamName = kit::label(
        "TextTeamName", o,
        {.at = {-214, 36, 0}, .size = {260, 28}, .anchor = TextAnchor::MiddleLeft, .pivot = {0, 0.5f}});
    // The pictures run from x -200 to 70 and end at 95, clear of the edit button, which begins at
    // 126.
    for (int k = 0; k < 6; ++k) {
        const std::string picture = "ImageMedal_" + std::to_string(k + 1);
        row->arrayImage.emplace_back(
            kit::image(picture.c_str(), o, {.at = {-200.0f + 54.0f * k, -16, 0}, .size = {50, 50}}));
    }
    SceneObject* edit =
        kit::button("ButtonEdit", o,
                    {.at = {174, -16, 0}, .size = {96, 48}, .color = kit::kButton, .owner = row},
                    {.fontSize = 18, .inset = {8, 4}})
            .button;
    row->ButtonEdit = edit;
    row->TextEdit = kit::captionOf(edit);
    row->TextLocked = kit::label("TextLocked", o, {.size = {440, 40}, .fontSize = 28, .color = kit::kTitle});
    // Rows are appended, so they must be built in ascending order for a list position to equal the
    // row's `index`.
    popup->arrPrefabMedalSquad.emplace_back(row);
}

void buildMedalSquad(Engine* engine, SceneObject* holder) {
    SceneObject* o = kit::panel("PopupMedalSquad", holder, {.size = {500, 760}});
    auto* popup = o->addComponent<PopupMedalSquad>();
    popup->engine = engine;
    popup->TextTitle = heading("TextTitle", o, 340, 28, kit::kTitle);
    kit::corner("ButtonSquadInfo", o, {.at = {-218, 348, 0}, .owner = popup, .sign = "?"});
    for (int t = 0; t < 4; ++t)
        buildTeamRow(popup, o, t);
    kit::corner("ButtonClose", o, {.at = {218, 348, 0}, .owner = popup});

    // The editor covers the rows: six team slots, the reserve below.
    SceneObject* editor = kit::panel("PopupEditMedalSquad", o, {.size = {500, 760}});
    popup->popupEditMedalSquad = editor;
    popup->TextEditTeam = heading("TextEditTeam", editor, 340, 28, kit::kTitle);
    popup->TextActive = heading("TextActive", editor, 292);
    popup->TextReserve = heading("TextReserve", editor, 172);
    SceneObject* medals = kit::rect("HolderMedals", editor, {.size = {500, 760}});
    popup->HolderMedals = medals;
    slotGrid(medals, "TeamSlot_", 6, 240);
    // Nested in the medal holder with the same size and centre, so both grids use the same
    // coordinates, and hiding the outer holder hides the reserve too.
    SceneObject* reserve = kit::rect("HolderReserve", medals, {.size = {500, 760}});
    popup->HolderReserve = reserve;
    // Four rows from y 120 down to -108; their backgrounds end at -143, above the help text, which
    // starts at -170. A fifth row would run into it.
    slotGrid(reserve, "ReserveSlot_", kReserveSlots, 120);
    popup->TextHelpReorder = kit::label(
        "TextHelpReorder", editor, {.at = {0, -205, 0}, .size = {440, 70}, .fontSize = 17, .wrap = true});
    kit::corner("CloseEditSquad", editor, {.at = {218, 348, 0}, .owner = popup});
    popup->HelperDrag = helperDrag(editor);
    // Switched off separately from the popup around it, so that showing the popup brings up the
    // team rows and not the editor.
    editor->setActive(false);
    o->setActive(false);
    engine->popupReorder->popupMedalSquad = popup;
}

} // namespace

void buildSquadPopups(Engine* engine, SceneObject* holder) {
    buildReorder(engine, holder);
    buildMedalSquad(engine, holder);
}
