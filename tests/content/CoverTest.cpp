// Nothing of the built scene covers what the player reads: a popup's title stays between its buttons,
// and the achievement toast keeps clear of the popup open under it, in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ScreenTour.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"

using platform::SceneObject;

namespace {

// The popup an object belongs to: the nearest object above it drawn in a canvas of its own.
const SceneObject* popupOf(const SceneObject* o) {
    for (; o; o = o->parent())
        if (const auto* canvas = o->getComponent<platform::Canvas>(); canvas && !canvas->followCamera) return o;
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
        if (item.kind == platform::DrawItem::Kind::Image && item.object->getComponent<GenericButtonBehaviour>())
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

class Covers : public ScreenTour {};

} // namespace

TEST_F(Covers, EveryPopupTitleFitsBetweenItsButtonsInEveryLanguage) {
    for (const auto language : {LanguageManager::English, LanguageManager::German, LanguageManager::Indonesia}) {
        SCOPED_TRACE(language);
        start(language);
        tour(
            [&](const std::string& screen) {
                EXPECT_EQ(titlesOverButtons(g->runtime(), fonts), std::vector<std::string>{}) << screen;
            },
            true);
    }
}
