/*
 * Drives the medal-box popup inside a booted game scene and checks the box count, the medals owned
 * and what is on screen. Each test boots first, then writes a box count into the player record and
 * opens the popup through its button in the scene. From there taps, key presses or direct button
 * calls act on the popup, and simulated time is run forward where the popup refuses clicks for a
 * while. Results are read from both the shared player record and the popup's widgets.
 */
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "data/MedalKinds.h"
#include "ui/MedalFixture.h"

using platform::SceneObject;

namespace {

class GetMedalFixture : public MedalFixture {
  protected:
    PopupGetMedal* popup() const { return engine->popupGetMedal.get(); }
    bool shown() const { return popup()->gameObject()->activeSelf(); }
    // Also false for a null reference or when a parent is inactive, whereas shown() looks only at
    // the popup's own switch.
    bool visible(const platform::Ref<SceneObject>& o) const { return o && o->activeInHierarchy(); }

    // Sums the stacks instead of counting entries, so a box adds one whether it brings a new medal
    // or a duplicate: stacks of 2 and 1 give 3.
    int medalsOwned() const {
        int copies = 0;
        for (const Medal& m : pdb->ArrayMedal)
            copies += m.stack;
        return copies;
    }
    // Opens the popup with `boxes` waiting, through the button of the top-left column.
    void openWith(int boxes) {
        // The count goes straight into the record, so the refresh has to follow before the button
        // is tapped.
        pdb->playerMedalLoot = boxes;
        engine->RefreshButtonTopLeft();
        ASSERT_TRUE(g->tap("ButtonGetMedal"));
        ASSERT_TRUE(shown());
    }
};

// The lambda takes unsigned char because std::tolower is undefined for negative char values, which
// non-ASCII bytes can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

// The open-all button is offered from three boxes on, with their number.
TEST_F(GetMedalFixture, OpenAllIsOfferedFromThreeBoxes) {
    bootPastStart();
    // 2 and 3 sit on either side of the threshold. No box is opened here, and each pass overwrites
    // the count.
    for (const int boxes : {1, 2, 3, 8}) {
        SCOPED_TRACE(std::to_string(boxes) + " boxes");
        openWith(boxes);
        EXPECT_TRUE(engine->TherePopup);
        EXPECT_TRUE(engine->BlackScreenPopup->activeSelf());
        EXPECT_EQ(visible(popup()->ButtonOpenAll), boxes >= 3);
        if (boxes >= 3) {
            EXPECT_EQ(textOf(popup()->TextOpenAll), words("OPEN ALL") + " (" + std::to_string(boxes) + ")");
        }
        EXPECT_EQ(textAt(popup()->gameObject(), "TextTitle"), words("OPEN MEDALS"));
        EXPECT_EQ(spriteOf(popup()->ImageMedal->gameObject()), "medal/medal_empty");
        EXPECT_FALSE(visible(popup()->ButtonOpenAnother));
        EXPECT_FALSE(visible(popup()->TextMedal));
        g->pressKey(platform::Key::Escape);
        EXPECT_FALSE(shown());
        EXPECT_FALSE(engine->TherePopup);
        EXPECT_FALSE(engine->BlackScreenPopup->activeSelf());
    }
}

// One box per release of the pointer anywhere: not in the first half second, then one box, then the
// next only after "open another" has brought the empty medal back.
TEST_F(GetMedalFixture, BoxesOpenOneAtATimeOnATapAnywhere) {
    bootPastStart();
    openWith(2);
    const int before = medalsOwned();
    ASSERT_TRUE(g->tap("ImageMedal")); // within 0.5 s of opening: nothing
    EXPECT_EQ(pdb->playerMedalLoot, 2);

    g->runSeconds(0.5);
    ASSERT_TRUE(popup()->getCanClick());
    ASSERT_TRUE(g->tap("ImageMedal"));
    EXPECT_EQ(pdb->playerMedalLoot, 1);
    EXPECT_EQ(medalsOwned(), before + 1);
    EXPECT_FALSE(popup()->getCanClick());
    EXPECT_TRUE(visible(popup()->TextMedal));
    EXPECT_TRUE(visible(popup()->BgMedal));
    EXPECT_NE(spriteOf(popup()->ImageMedal->gameObject()), "medal/medal_empty");
    EXPECT_TRUE(visible(popup()->ButtonOpenAnother));
    EXPECT_EQ(textAt(popup()->ButtonOpenAnother.get(), "TextOpenAnother"), words("OPEN ANOTHER") + " (1)");
    EXPECT_FALSE(visible(popup()->ButtonOpenAll));
    // The test does not fix which medal drops, so the shown name only has to match some owned
    // medal, compared in the active language.
    const std::string name = textAt(popup()->gameObject(), "TextMedal");
    bool found = false;
    for (const Medal& m : pdb->ArrayMedal)
        found = found || words(m.nama) == name;
    EXPECT_TRUE(found) << name;

    ASSERT_TRUE(g->tap("ImageMedal")); // a medal is showing: nothing
    EXPECT_EQ(pdb->playerMedalLoot, 1);

    ASSERT_TRUE(g->tap("ButtonOpenAnother"));
    EXPECT_FALSE(visible(popup()->TextMedal));
    EXPECT_FALSE(popup()->getCanClick());
    // Clicks stay refused just after "open another"; 0.4 s later the empty medal accepts a tap
    // again.
    g->runSeconds(0.4);
    EXPECT_TRUE(popup()->getCanClick());
    EXPECT_EQ(spriteOf(popup()->ImageMedal->gameObject()), "medal/medal_empty");
    EXPECT_FALSE(visible(popup()->ButtonOpenAnother));
    ASSERT_TRUE(g->tap("ImageMedal"));
    EXPECT_EQ(pdb->playerMedalLoot, 0);
    EXPECT_EQ(medalsOwned(), before + 2);
    EXPECT_FALSE(visible(popup()->ButtonOpenAnother)); // no box left

    ASSERT_TRUE(g->tap("ButtonClose"));
    EXPECT_FALSE(shown());
    EXPECT_FALSE(engine->TherePopup);
    EXPECT_FALSE(engine->ButtonGetMedal->activeSelf());
}

// Opening all boxes lists each medal once with its count, in text order, and leaves no box.
TEST_F(GetMedalFixture, OpenAllListsEachMedalWithItsCountInTextOrder) {
    bootPastStart();
    openWith(12);
    const int before = medalsOwned();
    ASSERT_TRUE(g->tap("ButtonOpenAll"));
    EXPECT_EQ(pdb->playerMedalLoot, 0);
    EXPECT_EQ(medalsOwned(), before + 12);
    EXPECT_TRUE(popup()->TextRewardOpenAll->gameObject()->activeSelf());
    EXPECT_FALSE(visible(popup()->TextTitle));
    // activeSelf shows that the picture itself is switched off, not merely hidden by a parent.
    EXPECT_FALSE(popup()->ImageMedal->gameObject()->activeSelf());
    EXPECT_FALSE(visible(popup()->ButtonOpenAll));

    std::vector<std::string> lines;
    std::istringstream text(textOf(popup()->TextRewardOpenAll));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    int total = 0;
    for (const std::string& line : lines) {
        // Searching from the right keeps a name containing " x" whole: "Dog Medal x3" splits at 9
        // into "Dog Medal" and 3.
        const size_t x = line.rfind(" x");
        ASSERT_NE(x, std::string::npos) << line;
        total += std::stoi(line.substr(x + 2));
        bool known = false;
        for (const Medal& m : pdb->ArrayMedal)
            known = known || words(m.nama) == line.substr(0, x);
        EXPECT_TRUE(known) << line;
    }
    EXPECT_EQ(total, 12);
    // Whole lines are compared without regard to case, and equal neighbours count as sorted.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return lower(a) < lower(b);
    }));

    // Waits well past the opening half second, so that delay cannot be why the tap does nothing.
    g->runSeconds(1.0);
    g->tap("TextRewardOpenAll"); // releases now open nothing
    EXPECT_EQ(medalsOwned(), before + 12);
}

// Closing with seven medals or more opens the reorder step of the tutorial, until that step is done.
TEST_F(GetMedalFixture, ClosingWithSevenMedalsOpensTheReorderTutorialStep) {
    bootPastStart([](PlayerDatabase& p) { p.tutorial_7medals = false; });
    // Six cats beside the booted Dog medal make seven entries; the waiting box stays unopened.
    for (int i = 0; i < 6; ++i)
        pdb->ArrayMedal.push_back(MedalCat());
    openWith(1);
    popup()->ButtonClick("ButtonClose");
    EXPECT_EQ(engine->popupTutorial->getActiveTutorial(), "7_medal");
    EXPECT_TRUE(engine->popupTutorial->getThereTutorial());

    // Hides the first tutorial step so the last check sees only what the second closing does, with
    // the same seven medals and just the done flag changed.
    engine->popupTutorial->HidePopup();
    pdb->tutorial_7medals = true;
    openWith(1);
    popup()->ButtonClick("ButtonClose");
    EXPECT_FALSE(engine->popupTutorial->getThereTutorial());
}
