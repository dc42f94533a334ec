/*
 * Drives a booted game through its tabs and popups and hands each settled screen to a callback,
 * while the helpers in namespace tour turn objects and glyph runs into world boxes that the
 * callback can compare. tourInEveryLanguage restarts the game through start and then runs tour,
 * which closes the earlier popups before each screen it opens. The steps of one tour share one
 * running game: equipment made midway goes into the player's data and is used by later steps, so
 * their order matters. A test may also call start alone and open popups itself.
 */
#pragma once
// The built scene's screens one after another, in a language, for the tests that look at what every
// screen draws; and where its rectangles and laid-out words fall in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/ControllerFixture.h"
#include "data/Achievement.h"
#include "data/Equipment.h"
#include "data/Guardian.h"
#include "events/ChristmasManager.h"
#include "events/PopupHalloween.h"
#include "localization/LanguageManager.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "ui/PopupAchievement.h"
#include "ui/PopupAchievementClear.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingChoice.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupDailyGift.h"
#include "ui/PopupEquipmentInfo.h"
#include "ui/PopupEquipmentInventory.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupGetDiamond.h"
#include "ui/PopupGetMedal.h"
#include "ui/PopupGuardian.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupLanguage.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PopupMedalSquad.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupOption.h"
#include "ui/PopupRebirth.h"
#include "ui/PopupRerollEquipment.h"
#include "ui/PopupReorder.h"
#include "ui/PopupRewardList.h"
#include "ui/PopupSummon.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupVessaStats.h"
#include "ui/PrefabShop.h"
#include "ui/objectReward.h"

namespace tour {

// Holds a rectangle in two forms: a corner with two edge vectors, which keep a rotation and allow
// a point to be found by fractions, and the axis-aligned bounds that the comparisons use. The
// bounds of a rotated rectangle are larger than the rectangle, so two boxes can overlap where only
// their bounds meet.
struct Box {
    platform::Vec3 upperLeft, right, down; // the corner and the full width and height as world vectors
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool contains(platform::Vec3 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    // Shares more than a sliver (`slack` world units) with the other box.
    bool overlaps(const Box& o, float slack = 0.005f) const {
        // The shared length must exceed the slack on both axes. Ranges 0 to 1 and 0.998 to 2 share
        // 0.002, which is not enough, and ranges that lie apart give a negative length.
        return std::min(maxX, o.maxX) - std::max(minX, o.minX) > slack &&
               std::min(maxY, o.maxY) - std::max(minY, o.minY) > slack;
    }
};

// Returns false and leaves the box as it was when the object is null or has no RectTransform, so
// callers test the result before reading the box.
inline bool boxOf(const platform::SceneObject* o, Box& box) {
    const auto* rect = o ? o->getComponent<platform::RectTransform>() : nullptr;
    if (!rect) return false;
    platform::Vec3 c[4];
    rect->worldCorners(c); // lower-left, upper-left, upper-right, lower-right
    box.upperLeft = c[1];
    box.right = {c[2].x - c[1].x, c[2].y - c[1].y, 0};
    box.down = {c[0].x - c[1].x, c[0].y - c[1].y, 0};
    // Taking all four corners keeps min below max even when a rotation or a negative scale swaps
    // their places.
    box.minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    box.maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    box.minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    box.maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return true;
}

// Prepends the name of each parent up to the root, as in Root/Panel/Title. The object must not be
// null, since its own name is read first.
inline std::string pathOf(const platform::SceneObject* o) {
    std::string p = o->name;
    for (const platform::SceneObject* q = o->parent(); q; q = q->parent())
        p = q->name + "/" + p;
    return p;
}

// An object counts as under itself, and a null object is under nothing.
inline bool isUnder(const platform::SceneObject* o, const platform::SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// One run of glyphs of a text as it is drawn: its words, colour, and its box in the world.
struct Piece {
    // Points into the layout result that lives inside forEachPiece, so a piece is good only during
    // the callback; copy whatever has to outlast it.
    const platform::PlacedGlyphs* glyphs;
    Box box;
};
// The visible runs of a text, laid out at the size it is drawn at.
inline void forEachPiece(const platform::Text& text, platform::FontMetrics& fonts,
                         const std::function<void(const Piece&)>& look) {
    Box box;
    const auto* rect = text.gameObject()->getComponent<platform::RectTransform>();
    // A text without a rectangle has nothing to be laid out in, so the callback is not called at
    // all.
    if (!rect || !boxOf(text.gameObject(), box)) return;
    const platform::Color base = text.color;
    const auto runs = platform::RichText::parse(text.text, {base.r, base.g, base.b, 1}, text.fittedFontSize(),
                                                text.richText, text.italic, text.bold);
    // The alignment value is read as a cell of a 3 x 3 grid counted row by row. Value 5 is column
    // 2 and row 1, which gives alignX 1 and alignY 0.5.
    const int anchor = static_cast<int>(text.alignment);
    platform::TextLayoutOptions o;
    o.wrapWidth = text.wrap ? rect->size.x : 0;
    o.lineSpacing = text.lineSpacing;
    o.alignX = static_cast<float>(anchor % 3) * 0.5f;
    o.alignY = static_cast<float>(anchor / 3) * 0.5f;
    o.boxWidth = rect->size.x;
    o.boxHeight = rect->size.y;
    const platform::TextLayoutResult layout = platform::TextLayout::layout(runs, fonts, o);
    // At least 1, so that a rectangle of zero size does not cause a division by zero below.
    const float w = std::max(rect->size.x, 1.0f), h = std::max(rect->size.y, 1.0f);
    // Maps fractions of the rectangle to the world: u runs along the top edge and v downwards, so
    // (0.5, 1) is the middle of the bottom edge. Fractions outside 0 to 1 give points beyond the
    // rectangle, which is how words that overflow it keep their real place.
    const auto at = [&](float u, float v) {
        return platform::Vec3{box.upperLeft.x + box.right.x * u + box.down.x * v,
                              box.upperLeft.y + box.right.y * u + box.down.y * v, 0};
    };
    for (const platform::TextLine& line : layout.lines) {
        for (const platform::PlacedGlyphs& piece : line.pieces) {
            // Markup is stripped first, then a run that is empty or holds only spaces is skipped:
            // it shows no words that something could cover.
            if (platform::RichText::plainText(piece.text).find_first_not_of(" ") == std::string::npos)
                continue;
            // The layout works in the rectangle's own units. With a width of 200, a line at 20 and
            // a piece at 30 start at (20 + 30) / 200 = 0.25 of the way across.
            const platform::Vec3 a = at((line.x + piece.x) / w, line.top / h);
            const platform::Vec3 b = at((line.x + piece.x + piece.width) / w, (line.top + line.height) / h);
            Piece p{&piece, {}};
            p.box.upperLeft = a;
            p.box.minX = std::min(a.x, b.x);
            p.box.maxX = std::max(a.x, b.x);
            p.box.minY = std::min(a.y, b.y);
            p.box.maxY = std::max(a.y, b.y);
            // The edge vectors are the rectangle's, cut down to the share of the piece: 50 of 200
            // units gives a quarter of the vector.
            p.box.right = {box.right.x * piece.width / w, box.right.y * piece.width / w, 0};
            p.box.down = {box.down.x * line.height / h, box.down.y * line.height / h, 0};
            look(p);
        }
    }
}

// Puts the number in place of the first xxx of the localized string. A string without that mark
// comes back unchanged. The words are those of the language set at the time of the call.
inline std::string splice(const std::string& key, int n) {
    std::string words = LanguageManager::GetStringUI(key);
    const size_t at = words.find("xxx");
    if (at != std::string::npos) words.replace(at, 3, std::to_string(n));
    return words;
}

} // namespace tour

// A game well into play whose every tab, sub-tab and popup can be opened in turn.
class ScreenTour : public ControllerFixture {
  protected:
    platform::SdlFonts fonts;

    void start(LanguageManager::EnumLanguage language) {
        bootPastStart([](PlayerDatabase& r) {
            r.playerDiamond = 100000;
            r.achievementHighestStage = 500;
            r.playerCurrentStage = 120;
            r.hasUnlockedAchievements = true;
            r.hasUnlockedJob = true;
            r.rebirthCounter = 3;
            r.playerRebirthToken = double_vintrel(50.0);
            // The guardian step of the tour opens ArrayGuardian[0], so this list must hold at
            // least one entry.
            r.ArrayGuardian = {Guardian(Guardian::EnumGuardianType::Ares)};
            r.ArrayGuardian[0].level = 3;
        });
        // The language changes on the game already booted, and two frames pass in it before a test
        // opens anything.
        LanguageManager::ChangeLanguage(language);
        g->step(2);
    }
    // Hides every popup the previous screen opened.
    void closeAll() {
        // Deactivates the objects directly, so HidePopup and whatever it would do are not run. A
        // name that find does not return is skipped.
        for (const char* name : {"PopupOption",           "PopupLanguage",         "PopupInfoText",
                                 "PopupOfflineIncome",    "PopupMedalInfo",        "PopupGetDiamond",
                                 "PopupFeatureLocked",    "PopupRewardList",       "PopupCraftingChoice",
                                 "PopupCraftingComplete", "PopupEquipmentInfo",    "PopupEquipmentInventory",
                                 "PopupCostumeInventory", "PopupVessaStats",       "PopupRerollEquipment",
                                 "PopupRebirth",          "PopupDailyGift",        "PopupTutorial",
                                 "PopupAchievement",      "PopupAchievementClear", "PopupSummon",
                                 "PopupReorder",          "PopupGetMedal",         "PopupHalloween",
                                 "PopupGuardian",         "PopupMedalSquad",       "PopupChristmasEvent"})
            if (platform::SceneObject* o = g->find(name)) o->setActive(false);
        // HidePopup was not called, so the engine's flag and the dark screen are reset by hand;
        // otherwise the next screen would begin with what the last popup left behind.
        engine->TherePopup = false;
        engine->BlackScreenPopup->setActive(false);
    }
    // The tour in English, German and Indonesian, each on a game started afresh.
    void tourInEveryLanguage(const std::function<void(const std::string& screen)>& look,
                             bool popupsOnly = false) {
        for (const auto language :
             {LanguageManager::English, LanguageManager::German, LanguageManager::Indonesia}) {
            // The screen names are the same in each pass, so the trace is what tells which
            // language a failure belongs to.
            SCOPED_TRACE(language);
            start(language);
            tour(look, popupsOnly);
        }
    }
    // Opens every screen in turn, each on its own, and calls `look` with its name once the scale-in and
    // the fades are over. `popupsOnly` leaves out the tabs and their sub-tabs.
    void tour(const std::function<void(const std::string& screen)>& look, bool popupsOnly = false) {
        // Closing comes first, so a popup of the step before cannot lie in the picture. The opener
        // and the callback both run before check returns, which is why the lambdas below may
        // capture loop variables by reference.
        const auto check = [&](const std::string& screen, const std::function<void()>& open) {
            closeAll();
            open();
            g->runSeconds(0.7);
            look(screen);
        };
        if (!popupsOnly) {
            for (const char* tab : {"ButtonTabMedal", "ButtonTabAchievement", "ButtonTabGuardian",
                                    "ButtonTabEquipment", "ButtonTabJob", "ButtonTabShop"})
                check(tab, [&] { engine->ChangeTab(tab); });
            // closeAll touches only popups, so the shop tab opened last in the loop above is still
            // the current one when these are tapped.
            for (const char* sub :
                 {"ButtonWatchVideosTab", "ButtonCostumeTab", "ButtonShopItemTab", "ButtonDiamondTab"})
                check(sub, [&] { g->tap(sub); });
            engine->ChangeTab("ButtonTabMedal");
        }

        check("options", [&] { engine->popupOption->ShowPopup(engine); });
        // Both popups are opened within one step, because closeAll would hide the first one
        // between two steps.
        check("language", [&] {
            engine->popupOption->ShowPopup(engine);
            PopupLanguage::sharedPopupLanguage->ShowPopup();
        });
        // The row is found by its desc and its buy button is pressed. If no row matches, nothing
        // opens, yet the callback still runs under that name.
        for (const char* desc : {"ShopGoldMultiplier", "ShopAtkMultiplier"})
            check(desc, [&] {
                for (const auto& row : engine->arrayPrefabShop)
                    if (row->desc == desc) row->ButtonClick("ButtonBuy");
            });
        check("offline", [&] {
            engine->popupOfflineIncome->ShowPopup(95, double_vintrel(12345.0),
                                                  tour::splice("OfflineAdditionalReward_1", 4) + "\n" +
                                                      tour::splice("OfflineAdditionalReward_2", 3) + "\n" +
                                                      tour::splice("OfflineAdditionalReward_halloween", 2));
        });
        check("medal info", [&] { engine->popupMedalInfo->ShowPopup(pdb->ArrayMedal[0]); });
        check("get diamond", [&] { engine->popupGetDiamond->ShowPopup("ThanksReview", 100); });
        check("locked", [&] { engine->popupFeatureLocked->ShowPopup(80); });
        check("reward list", [&] {
            PopupRewardList::sharedPopupRewardList->ShowPopup(
                "ITEM SHOP", {objectReward(2, "equipment/refine_stone", "Refine Stone"),
                              objectReward(5, "UI/ui_diamond", "Diamond")});
        });
        check("crafting choice", [&] { engine->popupCraftingChoice->ShowPopup(); });
        // Made once, outside the steps, because several of them show the same item.
        Equipment blue;
        blue.ctrBlueEquipment(engine);
        check("crafting complete", [&] { engine->popupCraftingComplete->ShowPopup(blue); });
        // Has to come before the steps below, which hand the popups a pointer to this very element
        // and not to the local copy.
        pdb->arrayEquipment[0] = blue;
        pdb->arrayInventoryEquipment.push_back(blue);
        check("equipment info", [&] { engine->popupEquipmentInfo->ShowPopup(&pdb->arrayEquipment[0]); });
        check("refine", [&] {
            engine->popupEquipmentInfo->ShowPopup(&pdb->arrayEquipment[0]);
            engine->popupEquipmentInfo->ButtonClick("ButtonRefine");
        });
        check("inventory", [&] { engine->popupEquipmentInventory->ShowPopup(); });
        check("re-roll", [&] { engine->popupRerollEquipment->ShowPopup(&pdb->arrayEquipment[0]); });
        check("costumes", [&] { engine->popupInventoryCostume->ShowPopup(); });
        check("heroine stats", [&] { engine->popupVessaStats->ShowPopup(); });
        check("rebirth", [&] { engine->popupRebirth->ShowPopup(); });
        // The quick form is reached from the open rebirth popup by a press on its title, so
        // ShowPopup has to come first.
        check("quick rebirth", [&] {
            engine->popupRebirth->ShowPopup();
            engine->popupRebirth->ButtonClick("TextTitle");
        });
        check("guardian", [&] { engine->popupGuardian->ShowPopup(pdb->ArrayGuardian[0]); });
        // Skipped when the object is not found, so a callback cannot count on being called for
        // each name in the tour.
        if (platform::SceneObject* squad = g->find("PopupMedalSquad", true))
            check("squads", [&] { squad->getComponent<PopupMedalSquad>()->ShowPopup(); });
        check("summon", [&] { engine->popupSummon->ShowPopup(); });
        check("daily offer", [&] { PopupDailyGift::sharedPopupDailyGift->ShowPopup(); });
        check("achievement", [&] { engine->popupAchievement->ShowPopup(pdb->ArrayAchievement[0]); });
        // The names reach the tests and are matched there: the toast test skips the screen called
        // "toast", so a new name here would need the same change there.
        check("toast", [&] { engine->popupAchievementClear->ShowPopup(pdb->ArrayAchievement[1]); });
        check("tutorial", [&] { engine->popupTutorial->ShowPopup("upgrade"); });
        check("get medal", [&] { engine->popupGetMedal->ShowPopup(); });
        // The event popups may be null, and their steps are then left out.
        if (PopupHalloween* halloween = engine->popupHalloween.get())
            check("halloween", [&] { halloween->ShowPopup(); });
        if (ChristmasManager* christmas = ChristmasManager::sharedChristmasManager.get())
            check("christmas", [&] { christmas->ShowChristmasEvent(); });
        closeAll();
    }
};
