// Nothing of the built scene covers what the player reads: a popup's title stays between its buttons,
// and the achievement toast keeps clear of the popups open under it, in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ScreenTour.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "ui/PopupAchievementClear.h"

using platform::SceneObject;

namespace {

// The popup an object belongs to: the nearest object above it drawn in a canvas of its own.
const SceneObject* popupOf(const SceneObject* o) {
    for (; o; o = o->parent())
        if (const auto* canvas = o->getComponent<platform::Canvas>(); canvas && !canvas->followCamera)
            return o;
    return nullptr;
}

std::vector<const platform::Text*> shownTexts(const std::vector<platform::DrawItem>& items) {
    std::vector<const platform::Text*> texts;
    for (const platform::DrawItem& item : items)
        if (item.kind == platform::DrawItem::Kind::Text && item.alpha > 0.3f)
            if (const auto* t = static_cast<const platform::Text*>(item.component); !t->text.empty())
                texts.push_back(t);
    return texts;
}

// Every title of an open popup whose words run into one of the same popup's buttons.
std::vector<std::string> titlesOverButtons(platform::Runtime& runtime, platform::FontMetrics& fonts) {
    const std::vector<platform::DrawItem> items = platform::DrawList::build(runtime);
    std::vector<const SceneObject*> buttons;
    for (const platform::DrawItem& item : items)
        if (item.kind == platform::DrawItem::Kind::Image &&
            item.object->getComponent<GenericButtonBehaviour>())
            buttons.push_back(item.object);
    std::vector<std::string> found;
    for (const platform::Text* text : shownTexts(items)) {
        const SceneObject* title = text->gameObject();
        // Named so, or the caption of a title that is a button.
        const bool named = title->name.rfind("TextTitle", 0) == 0 ||
                           (title->parent() && title->parent()->name.rfind("TextTitle", 0) == 0);
        if (!named) continue;
        const SceneObject* popup = popupOf(title);
        tour::Box own;
        if (!popup || !tour::boxOf(title, own)) continue;
        tour::forEachPiece(*text, fonts, [&](const tour::Piece& piece) {
            for (const SceneObject* button : buttons) {
                tour::Box box;
                if (popupOf(button) != popup || tour::isUnder(title, button) || !tour::boxOf(button, box) ||
                    !box.overlaps(piece.box))
                    continue;
                // A backdrop that closes the popup on a tap beside it lies under the whole panel.
                if (box.contains({own.minX, own.minY, 0}) && box.contains({own.maxX, own.maxY, 0})) continue;
                found.push_back(tour::pathOf(title) + " \"" + piece.glyphs->text + "\" over " + button->name);
            }
        });
    }
    return found;
}

// The words of open popups that a shown part of the toast lies over.
std::vector<std::string> wordsUnderTheToast(platform::Runtime& runtime, platform::FontMetrics& fonts,
                                            const SceneObject* toast) {
    const std::vector<platform::DrawItem> items = platform::DrawList::build(runtime);
    std::vector<tour::Box> parts;
    for (const platform::DrawItem& item : items) {
        tour::Box box;
        if (item.alpha > 0.01f && tour::isUnder(item.object, toast) && tour::boxOf(item.object, box))
            parts.push_back(box);
    }
    std::vector<std::string> found;
    for (const platform::Text* text : shownTexts(items)) {
        const SceneObject* popup = popupOf(text->gameObject());
        if (!popup || popup == toast) continue;
        tour::forEachPiece(*text, fonts, [&](const tour::Piece& piece) {
            for (const tour::Box& part : parts)
                if (part.overlaps(piece.box)) {
                    found.push_back(tour::pathOf(text->gameObject()) + " \"" + piece.glyphs->text + "\"");
                    return;
                }
        });
    }
    return found;
}

class Covers : public ScreenTour {
  protected:
    PopupAchievementClear* toast() const { return engine->popupAchievementClear.get(); }
    bool toastSeen() {
        for (const platform::DrawItem& item : platform::DrawList::build(g->runtime()))
            if (item.alpha > 0.5f && tour::isUnder(item.object, toast()->gameObject())) return true;
        return false;
    }
};

} // namespace

TEST_F(Covers, EveryPopupTitleFitsBetweenItsButtonsInEveryLanguage) {
    tourInEveryLanguage(
        [&](const std::string& screen) {
            EXPECT_EQ(titlesOverButtons(g->runtime(), fonts), std::vector<std::string>{}) << screen;
        },
        true);
}

TEST_F(Covers, TheAchievementToastCoversNoWordsOfAnOpenPopupInEveryLanguage) {
    tourInEveryLanguage(
        [&](const std::string& screen) {
            if (screen == "toast") return;
            toast()->ShowPopup(pdb->ArrayAchievement[2]);
            g->runSeconds(0.6);
            EXPECT_EQ(wordsUnderTheToast(g->runtime(), fonts, toast()->gameObject()),
                      std::vector<std::string>{})
                << screen;
            toast()->HidePopup();
        },
        true);
}

// Opening a pile of medal boxes at once clears a medal-count achievement: its toast greets it clear of
// the list of what the boxes held.
TEST_F(Covers, TheToastOfAnAchievementClearedByOpeningAllBoxesLeavesTheirListInSight) {
    start(LanguageManager::English);
    pdb->playerMedalLoot = 12;
    engine->popupGetMedal->ShowPopup();
    g->runSeconds(0.6);
    engine->popupGetMedal->ButtonClick("ButtonOpenAll");
    ASSERT_TRUE(toast()->gameObject()->activeSelf()) << "a medal-count achievement cleared";
    g->runSeconds(0.6);
    EXPECT_TRUE(toastSeen()) << "room above the popup";
    EXPECT_EQ(wordsUnderTheToast(g->runtime(), fonts, toast()->gameObject()), std::vector<std::string>{});
    // The popup shows the banner ad, which the services draw over everything.
    tour::Box banner, place;
    ASSERT_TRUE(tour::boxOf(g->find("AdBanner", true), banner));
    ASSERT_TRUE(tour::boxOf(toast()->gameObject(), place));
    EXPECT_FALSE(banner.overlaps(place)) << "the toast stands under the banner's strip";
}

// Over a popup that leaves no room, the toast waits unseen and slides in once it closes.
TEST_F(Covers, TheToastWaitsForRoomAndThenStaysItsFullTime) {
    start(LanguageManager::English);
    engine->popupOption->ShowPopup(engine);
    toast()->ShowPopup(pdb->ArrayAchievement[2]);
    g->runSeconds(4.5);
    EXPECT_TRUE(toast()->isWaiting());
    EXPECT_FALSE(toastSeen());
    engine->popupOption->HidePopup();
    g->runSeconds(3.0);
    EXPECT_TRUE(toastSeen()) << "over the battle, its 3.5 s counted from when it showed";
    g->runSeconds(1.2);
    EXPECT_FALSE(toast()->gameObject()->activeSelf());
}
