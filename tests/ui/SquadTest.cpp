/*
 * Checks how the squad is put in order and how saved teams are edited and applied, with the
 * medals' names in `pdb` as the main evidence. A drop in the reorder popup changes ArrayMedal at
 * once. A drop in the team editor only changes its slots, and closing the editor writes them as
 * one comma-separated text, which a later tap on the team turns into exchanges in ArrayMedal. Most
 * tests set the dragged picture's position directly; two send a whole drag through a backend, one
 * by script and one by SDL mouse events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "core/Misc.h"
#include "core/double_vintrel.h"
#include "platform/ScriptPlayer.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/PopupMedalInfo.h"
#include "localization/LanguageManager.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupMedalSquad.h"
#include "ui/PopupReorder.h"
#include "ui/PrefabMedalDraggable.h"
#include "ui/PrefabMedalSquad.h"
#include "ui/SquadFixture.h"

namespace {

// A popup whose drop search can be driven directly: the dragged picture is put where a finger left it.
class SquadDrops : public SquadFixture {
  protected:
    // Both popups are fetched from the engine on each call, so they stay right when a loop boots a
    // new scene. The teams popup hangs off the reorder popup.
    PopupReorder* reorder() const { return engine->popupReorder.get(); }
    PopupMedalSquad* squad() const { return reorder()->popupMedalSquad.get(); }
    // Takes the reorder type, yet the team editor is passed in too, since PopupMedalSquad converts
    // to it. An index beyond the slots throws instead of reading past the end.
    static PrefabMedalDraggable* slot(const PopupReorder* popup, size_t i) {
        return popup->slots().at(i).get();
    }
    // Releases a drag of slot `from` with the picture at `at` (local to the popup's slots).
    static void drop(PopupReorder* popup, size_t from, platform::Vec3 at) {
        // CheckSwap is told only which slot was dragged; where it was dropped comes from this
        // picture. The position must therefore be set before the call, and the picture is hidden
        // again afterwards as at the end of a drag.
        platform::SceneObject* helper = popup->HelperDrag.get();
        helper->setActive(true);
        helper->setLocalPosition(at);
        popup->CheckSwap(*slot(popup, from));
        helper->setActive(false);
    }
    // Local to the slot's parent, the same space in which `drop` places the picture.
    static platform::Vec3 centreOf(const PopupReorder* popup, size_t i) {
        return slot(popup, i)->gameObject()->localPosition();
    }
    static std::string spriteOf(const PrefabMedalDraggable* s) {
        auto* image = s->gameObject()->getComponent<platform::Image>();
        return image && image->sprite ? image->sprite->name : "<none>";
    }
    // Counts from 0, while the title a player sees counts from 1: row(1) is team 2.
    PrefabMedalSquad* row(size_t t) const { return squad()->arrPrefabMedalSquad.at(t).get(); }
};

} // namespace

// With seven medals the edit button is grey and brings up a notice; with ten it is white and opens
// the teams.
TEST_F(SquadDrops, ReorderShowsOneSlotPerMedalAndTheEditButtonByCount) {
    struct Case {
        int extra;
        bool white;
        bool opensTeams;
    } cases[] = {{6, false, false}, {9, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        bootWithMedals(c.extra);
        ASSERT_TRUE(g->tap("ButtonReorder"));
        ASSERT_TRUE(reorder()->isShown());
        // Slots without a medal are switched off, so the active ones must number the extra medals
        // plus the Dog.
        int shown = 0;
        for (const auto& s : reorder()->slots())
            shown += s->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.extra + 1);
        auto* image = reorder()->ButtonEditTeam->getComponent<platform::Image>();
        EXPECT_EQ(image->color, c.white ? platform::Color::white() : Misc::GetColor(160, 160, 160, 1));
        reorder()->ButtonClick("ButtonEditTeam");
        EXPECT_EQ(squad()->gameObject()->activeSelf(), c.opensTeams);
        // The negation means that a click leads to exactly one of the two, the teams or the
        // notice.
        EXPECT_EQ(engine->popupInfoText->gameObject()->activeSelf(), !c.opensTeams) << "the lock notice";
    }
}

// Eight medals are loaded, so index 7 is the last one, in reserve, and index 1 is in the squad. A
// drop changes places with the nearest slot the picture overlaps, and does nothing over empty
// space or over its own slot.
TEST_F(SquadDrops, ReorderDropSwapsTheNearestOverlappedSlotAndTheSquadAttackFollows) {
    struct Case {
        const char* what;
        size_t from;
        platform::Vec3 offset; // from the centre of slot `onto`
        size_t onto;
        // Says only whether slot `onto` itself is swapped. The "between two slots" case has false
        // here and still swaps, but with the slot to its right.
        bool swaps;
    };
    const Case cases[] = {
        {"straight onto slot 2", 7, {0, 0, 0}, 1, true},
        {"between two slots, nearer the right one", 7, {48, 0, 0}, 1, false},
        {"over nothing", 7, {0, 400, 0}, 1, false},
        {"back onto itself", 7, {0, 0, 0}, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootWithMedals(7);
        reorder()->ShowPopup();
        const std::vector<std::string> before = order();
        // Taken before the drop, to show that the attack is worked out anew from the changed
        // squad.
        const double_vintrel damage = pdb->getPlayerDamage();
        const platform::Vec3 at = centreOf(reorder(), c.onto);
        drop(reorder(), c.from, {at.x + c.offset.x, at.y + c.offset.y, 0});
        std::vector<std::string> expected = before;
        if (c.swaps) std::swap(expected[c.from], expected[c.onto]);
        // An offset of 48 to the right of slot 1 lies nearer to slot 2, so the medals at 7 and 2
        // change places. The case is known by its text, so rewording `what` would switch this off.
        if (std::string(c.what).find("nearer the right") != std::string::npos)
            std::swap(expected[c.from], expected[c.onto + 1]);
        EXPECT_EQ(order(), expected);
        if (c.swaps) {
            // The fixture gives the medal at index i the level 10 * i, so a level 70 medal
            // replaces a level 10 one and the attack has to differ.
            EXPECT_NE(pdb->getPlayerDamage().print(), damage.print()) << "a reserve medal now fights";
            EXPECT_EQ(spriteOf(slot(reorder(), c.onto)), pdb->ArrayMedal[c.onto].imageName);
        }
    }
}

// Slot names count from 1: "ReorderSlot_8" is index 7 and "ReorderSlot_2" is index 1.
TEST_F(SquadDrops, ADragByScriptMovesTheMedalIntoTheSquad) {
    bootWithMedals(7);
    ASSERT_TRUE(g->tap("ButtonReorder"));
    const std::string reserve = pdb->ArrayMedal[7].nama, squadMedal = pdb->ArrayMedal[1].nama;
    const double_vintrel damage = pdb->getPlayerDamage();
    g->backend().queueDrag("ReorderSlot_8", "ReorderSlot_2");
    // The queued drag is played over frames, so the test runs its moving and holding frames and
    // three more before it looks at the result.
    g->step(platform::ScriptPlayer::dragMoveFrames + platform::ScriptPlayer::dragHoldFrames + 3);
    EXPECT_EQ(pdb->ArrayMedal[1].nama, reserve);
    EXPECT_EQ(pdb->ArrayMedal[7].nama, squadMedal);
    EXPECT_NE(pdb->getPlayerDamage().print(), damage.print());
    EXPECT_FALSE(reorder()->HelperDrag->activeSelf()) << "the dragged picture is put away";
    EXPECT_FALSE(engine->popupMedalInfo->gameObject()->activeSelf()) << "a drag is not a tap";
    // Shows that the check above means something: the same popup does open when a slot is tapped
    // without a drag.
    ASSERT_TRUE(g->tap("ReorderSlot_3"));
    EXPECT_TRUE(engine->popupMedalInfo->gameObject()->activeSelf()) << "a plain tap shows the medal";
}

TEST_F(SquadDrops, TappingASavedTeamDependsOnItsText) {
    // Names are the medals' own; the record holds the Dog and ten more.
    const std::string six = "Cow Medal,Bunny Medal,Dog Medal,Crocodile Medal,Cat Medal,Wolf Medal";
    // A team is applied only if its text holds at least six names; anything shorter opens the
    // editor, as do "open" and an empty text.
    struct Case {
        const char* what;
        std::string team;
        int extra;                      // medals beside the Dog
        bool editor;                    // the tap opens the editor instead
        std::vector<std::string> first; // the first names of the list afterwards; empty: unchanged
    };
    const Case cases[] = {
        {"open", "open", 10, true, {}},
        {"saved with no medal", "", 10, true, {}},
        {"five names", "Cow Medal,Bunny Medal,Dog Medal,Crocodile Medal,Cat Medal", 10, true, {}},
        {"six names",
         six,
         10,
         false,
         {"Cow Medal", "Bunny Medal", "Dog Medal", "Crocodile Medal", "Cat Medal", "Wolf Medal"}},
        // Each name in turn changes places with the entry at its index, so later exchanges move earlier ones.
        {"an unknown name is skipped",
         "Cow Medal,Nobody,Dog Medal,Crocodile Medal,Cat Medal,Wolf Medal",
         10,
         false,
         {"Cow Medal", "Bunny Medal", "Dog Medal", "Crocodile Medal", "Cat Medal", "Wolf Medal"}},
        {"a name twice",
         "Cow Medal,Cow Medal,Dog Medal,Crocodile Medal,Cat Medal,Wolf Medal",
         10,
         false,
         {"Bunny Medal", "Cow Medal", "Dog Medal", "Crocodile Medal", "Cat Medal", "Wolf Medal"}},
        {"seven names from a hand-edited file",
         six + ",Bear Medal",
         10,
         false,
         {"Cow Medal", "Bunny Medal", "Dog Medal", "Crocodile Medal", "Cat Medal", "Wolf Medal"}},
        {"more names than medals: three exchanges at most",
         six,
         2,
         false,
         {"Wolf Medal", "Cat Medal", "Dog Medal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootWithMedals(c.extra, [&](PlayerDatabase& r) { r.arrayStringMedalTeam[0] = c.team; });
        reorder()->ShowPopup();
        squad()->ShowPopup();
        const std::vector<std::string> before = order();
        // The row's own name tells ButtonClick that the row was tapped. For a name given twice,
        // Cow first goes to 0 and then to 1, which puts Cat at 0; when Cat's turn comes at 4, it
        // changes with Bunny, so Bunny ends in front. With three medals, only the third name, Dog,
        // is found within the three exchanges: it changes with Wolf at index 2.
        row(0)->ButtonClick(row(0)->gameObject()->name);
        EXPECT_EQ(squad()->editorOpen(), c.editor);
        std::vector<std::string> expected = c.first.empty() ? before : c.first;
        // Only the leading names are compared, since the exchanges also scatter medals further
        // down the list.
        EXPECT_EQ(order(expected.size()), expected);
        EXPECT_EQ(squad()->gameObject()->activeSelf(), c.editor) << "a team applied closes the teams";
        // Applying a team only exchanges entries, so even a doubled or unknown name must not add
        // or lose a medal.
        EXPECT_EQ(pdb->ArrayMedal.size(), before.size());
    }
}

// A fresh record has its first team open and the other three locked. A tap on a locked team
// changes nothing while no ad is ready; unlocking turns the text to "open", which shows as a title
// and a row of empty pictures.
TEST_F(SquadDrops, NewTeamsAreOpenOrLockedAndAnAdUnlocksThem) {
    bootWithMedals(9);
    EXPECT_EQ(pdb->arrayStringMedalTeam, (std::vector<std::string>{"open", "locked", "locked", "locked"}));
    reorder()->ShowPopup();
    squad()->ShowPopup();
    EXPECT_FALSE(row(0)->locked());
    EXPECT_TRUE(row(1)->locked());
    EXPECT_FALSE(row(1)->ButtonEdit->activeSelf());
    EXPECT_EQ(row(1)->TextLocked->text, LanguageManager::GetStringUI("LOCKED"));

    row(1)->ButtonClick(row(1)->gameObject()->name); // no ad ready
    EXPECT_EQ(pdb->arrayStringMedalTeam[1], "locked");
    EXPECT_FALSE(squad()->editorOpen());

    // Called directly, as no ad can be watched here.
    row(1)->unlockThis(); // the ad's reward
    EXPECT_EQ(pdb->arrayStringMedalTeam[1], "open");
    EXPECT_FALSE(row(1)->locked());
    EXPECT_EQ(row(1)->TextTeamName->text, LanguageManager::GetStringUI("TEAM") + " 2");
    for (const auto& picture : row(1)->arrayImage) {
        ASSERT_TRUE(picture->gameObject()->activeSelf());
        EXPECT_EQ(picture->sprite->name, "medal/medal_empty");
    }
}

// Slots 0 to 5 are the team and the reserve starts at 6, so a medal's reserve slot is 6 plus its
// place in the list. Slots 0 to 6 take drops; those behind can only be dragged from. Each drop
// below builds on the slots the one before it left.
TEST_F(SquadDrops, TheEditorTakesDropsOnTheTeamAndTheFirstReserveSlotAndWritesTheTeam) {
    bootWithMedals(9);
    reorder()->ShowPopup();
    squad()->ShowPopup();
    squad()->ChangeTeam(*row(0));
    ASSERT_TRUE(squad()->editorOpen());
    PopupMedalSquad* editor = squad();
    // "open": six empty team slots; the reserve holds the ten medals in list order.
    for (size_t k = 0; k < 6; ++k)
        EXPECT_FALSE(slot(editor, k)->thisMedal);
    EXPECT_EQ(slot(editor, 6)->thisMedal->nama, "Dog Medal");
    EXPECT_EQ(slot(editor, 7)->thisMedal->nama, "Cat Medal");

    drop(editor, 7, centreOf(editor, 0)); // Cat into team slot 1
    EXPECT_EQ(slot(editor, 0)->thisMedal->nama, "Cat Medal");
    EXPECT_FALSE(slot(editor, 7)->gameObject()->activeSelf()) << "the reserve slot gave its medal up";

    // A hidden slot still has a position but is no target, so Wolf stays where it is.
    drop(editor, 8, centreOf(editor, 7)); // onto the hidden slot: nothing
    EXPECT_EQ(slot(editor, 8)->thisMedal->nama, "Wolf Medal");
    drop(editor, 9, centreOf(editor, 8)); // onto the second reserve slot (index 8 is beyond 6): refused
    EXPECT_EQ(slot(editor, 9)->thisMedal->nama, "Bear Medal");
    EXPECT_EQ(slot(editor, 8)->thisMedal->nama, "Wolf Medal");

    drop(editor, 8, centreOf(editor, 6)); // Wolf onto the first reserve slot (index 6): swapped
    EXPECT_EQ(slot(editor, 6)->thisMedal->nama, "Wolf Medal");
    EXPECT_EQ(slot(editor, 8)->thisMedal->nama, "Dog Medal");

    // Moving within the team leaves a gap at 0. Unlike an emptied reserve slot, the team slot
    // stays visible, so that it can take another medal.
    drop(editor, 0, centreOf(editor, 3)); // a team medal onto an empty team slot moves it
    EXPECT_FALSE(slot(editor, 0)->thisMedal);
    EXPECT_TRUE(slot(editor, 0)->gameObject()->activeSelf()) << "a team slot stays, empty";
    EXPECT_EQ(slot(editor, 3)->thisMedal->nama, "Cat Medal");
    // Wolf goes to team slot 1 and Dog to slot 5. With Cat at 3, the team now has gaps at 0, 2 and
    // 4.
    drop(editor, 6, centreOf(editor, 1));
    drop(editor, 8, centreOf(editor, 5));

    const std::vector<std::string> before = order();
    squad()->ButtonClick("CloseEditSquad");
    // Names are written in slot order and the gaps are left out, so the text does not keep which
    // slot a medal stood in.
    EXPECT_EQ(pdb->arrayStringMedalTeam[0], "Wolf Medal,Cat Medal,Dog Medal");
    EXPECT_EQ(order(), before) << "editing leaves the squad order alone";
    EXPECT_FALSE(squad()->editorOpen());
    row(0)->ButtonClick(row(0)->gameObject()->name);
    EXPECT_TRUE(squad()->editorOpen()) << "three names are not a full team";
}

// The window's own mouse: press on one slot, move, release on another, as SDL reports it.
TEST_F(SquadDrops, AMouseDragInTheWindowSwapsTheTwoMedals) {
    // Index 7 is the last of the eight medals and in reserve, index 1 is in the squad, the same
    // pair as in the scripted drag.
    bootWithMedals(7);
    ASSERT_TRUE(g->tap("ButtonReorder"));
    g->runSeconds(0.2); // the popup has settled at its size
    platform::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    options.paceFrames = false;
    // Lives only until the end of this test while the runtime holds its address, so the fixture's
    // backend has to be set again before returning. An ASSERT between the two setBackend calls
    // could leave early and skip that.
    platform::SdlBackend window(options);
    g->runtime().setBackend(&window);
    // Empties SDL's queue, so that only the events pushed below reach the game.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto screenOf = [](const PrefabMedalDraggable* s) {
        return platform::Camera::main()->worldToScreenPoint(s->gameObject()->worldPosition());
    };
    const auto mouse = [](Uint32 type, platform::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are separate members of the SDL event, so the one that belongs to
        // the type must be filled. With a height of 960, a point 200 above the bottom is sent as y
        // = 760.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = 960 - static_cast<int>(at.y); // SDL counts y from the top
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(at.x);
            e.button.y = 960 - static_cast<int>(at.y);
        }
        SDL_PushEvent(&e);
    };
    // Both points are worked out before the press, while the slots are still at rest.
    const platform::Vec2 from = screenOf(slot(reorder(), 7)), to = screenOf(slot(reorder(), 1));
    const std::string reserve = pdb->ArrayMedal[7].nama, squadMedal = pdb->ArrayMedal[1].nama;
    mouse(SDL_MOUSEBUTTONDOWN, from);
    g->step();
    // Six equal steps with a frame after each, so the game sees a moving finger and not a jump. At
    // k = 6 the factor is 1 and the mouse is on the target before the button is released.
    for (int k = 1; k <= 6; ++k) {
        mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(k) / 6.0f));
        g->step();
    }
    mouse(SDL_MOUSEBUTTONUP, to);
    g->step();
    // Puts the fixture's backend back while `window` still exists.
    g->runtime().setBackend(&g->backend());
    EXPECT_EQ(pdb->ArrayMedal[1].nama, reserve);
    EXPECT_EQ(pdb->ArrayMedal[7].nama, squadMedal);
}
