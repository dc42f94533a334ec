// Every text of the built scene, rich-text colours included, stands out from the panel under it by at
// least 3:1, the large-text minimum of the web's accessibility guidelines, in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "battle/ControllerFixture.h"
#include "core/Contrast.h"
#include "data/Achievement.h"
#include "data/Equipment.h"
#include "data/Guardian.h"
#include "events/PopupHalloween.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/DrawList.h"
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
#include "ui/PopupInfoText.h"
#include "ui/PopupLanguage.h"
#include "ui/PopupMedalInfo.h"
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

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

namespace {

Color over(const Color& top, float alpha, const Color& under) {
    return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
            top.b * alpha + under.b * (1 - alpha), 1};
}

struct Box {
    Vec3 upperLeft, right, down; // the corner and the full width and height as world vectors
    float minX, maxX, minY, maxY;
    bool contains(Vec3 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};
bool boxOf(const SceneObject* o, Box& box) {
    const auto* rect = o ? o->getComponent<platform::RectTransform>() : nullptr;
    if (!rect) return false;
    Vec3 c[4];
    rect->worldCorners(c); // lower-left, upper-left, upper-right, lower-right
    box.upperLeft = c[1];
    box.right = {c[2].x - c[1].x, c[2].y - c[1].y, 0};
    box.down = {c[0].x - c[1].x, c[0].y - c[1].y, 0};
    box.minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    box.maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    box.minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    box.maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return true;
}

std::string pathOf(const SceneObject* o) {
    std::string p = o->name;
    for (const SceneObject* q = o->parent(); q; q = q->parent())
        p = q->name + "/" + p;
    return p;
}

// The colour an image shows at a world point, with its alpha; false when it does not cover the point.
bool imageColorAt(const platform::DrawItem& item, Vec3 p, Color& color, float& alpha) {
    const auto* image = static_cast<const platform::Image*>(item.component);
    Box box;
    if (!boxOf(item.object, box) || !box.contains(p)) return false;
    if (item.mask) {
        Box mask;
        if (boxOf(item.mask, mask) && !mask.contains(p)) return false;
    }
    const float u = (box.maxX > box.minX) ? (p.x - box.minX) / (box.maxX - box.minX) : 0;
    const float v = (box.maxY > box.minY) ? (box.maxY - p.y) / (box.maxY - box.minY) : 0;
    if (image->filled && image->fillAmount < 0.999f) {
        if (image->fillMethod != platform::Image::FillMethod::Horizontal || u > image->fillAmount) return false;
    }
    color = image->color;
    alpha = image->color.a * item.alpha;
    const platform::Sprite* sprite = image->sprite;
    if (sprite && sprite->width > 0 && sprite->height > 0 &&
        sprite->pixels.size() >= static_cast<size_t>(sprite->width) * sprite->height) {
        const int x = std::clamp(static_cast<int>(u * sprite->width), 0, sprite->width - 1);
        const int y = std::clamp(static_cast<int>(v * sprite->height), 0, sprite->height - 1);
        const uint32_t px = sprite->pixels[static_cast<size_t>(y) * sprite->width + x];
        color.r *= ((px >> 16) & 0xff) / 255.0f;
        color.g *= ((px >> 8) & 0xff) / 255.0f;
        color.b *= (px & 0xff) / 255.0f;
        alpha *= (px >> 24) / 255.0f;
    }
    return alpha > 0.01f;
}

// What is drawn under a point before draw item `upTo`, from the nearest opaque picture up; false when
// no opaque picture lies under it (the text stands over the battle field, on its outline).
bool panelUnder(const std::vector<platform::DrawItem>& items, size_t upTo, Vec3 p, Color& panel) {
    bool opaque = false;
    for (size_t j = 0; j < upTo; ++j) {
        if (items[j].kind != platform::DrawItem::Kind::Image) continue;
        Color c;
        float a = 0;
        if (!imageColorAt(items[j], p, c, a)) continue;
        if (a >= 0.9f) {
            panel = opaque ? over(c, a, panel) : c;
            opaque = true;
        } else if (opaque) {
            panel = over(c, a, panel);
        }
    }
    return opaque;
}

// Something drawn after item `from` hides or dims the point: a popup or its dark layer lies over it.
bool coveredAfter(const std::vector<platform::DrawItem>& items, size_t from, Vec3 p) {
    for (size_t j = from + 1; j < items.size(); ++j) {
        if (items[j].kind != platform::DrawItem::Kind::Image) continue;
        Color c;
        float a = 0;
        if (imageColorAt(items[j], p, c, a) && a >= 0.5f) return true;
    }
    return false;
}

// Every shown piece of text that falls below 3:1 against its panel.
std::vector<std::string> lowContrast(platform::Runtime& runtime, platform::FontMetrics& fonts) {
    std::vector<std::string> found;
    const std::vector<platform::DrawItem> items = platform::DrawList::build(runtime);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != platform::DrawItem::Kind::Text) continue;
        const auto* text = static_cast<const platform::Text*>(items[i].component);
        if (text->text.empty() || text->color.a * items[i].alpha < 0.3f) continue;
        Box box;
        const auto* rect = text->gameObject()->getComponent<platform::RectTransform>();
        if (!rect || !boxOf(text->gameObject(), box)) continue;
        Box mask;
        const bool masked = items[i].mask && boxOf(items[i].mask, mask);
        const int size = text->fittedFontSize();
        Color base = text->color;
        const auto runs = platform::RichText::parse(text->text, {base.r, base.g, base.b, 1}, size,
                                                    text->richText, text->italic, text->bold);
        const int anchor = static_cast<int>(text->alignment);
        platform::TextLayoutOptions o;
        o.wrapWidth = text->wrap ? rect->size.x : 0;
        o.lineSpacing = text->lineSpacing;
        o.alignX = static_cast<float>(anchor % 3) * 0.5f;
        o.alignY = static_cast<float>(anchor / 3) * 0.5f;
        o.boxWidth = rect->size.x;
        o.boxHeight = rect->size.y;
        const platform::TextLayoutResult layout = platform::TextLayout::layout(runs, fonts, o);
        for (const platform::TextLine& line : layout.lines) {
            for (const platform::PlacedGlyphs& piece : line.pieces) {
                if (platform::RichText::plainText(piece.text).find_first_not_of(" ") == std::string::npos)
                    continue;
                const float u = (line.x + piece.x + piece.width / 2) / std::max(rect->size.x, 1.0f);
                const float v = (line.top + line.height / 2) / std::max(rect->size.y, 1.0f);
                const Vec3 p{box.upperLeft.x + box.right.x * u + box.down.x * v,
                             box.upperLeft.y + box.right.y * u + box.down.y * v, 0};
                if (masked && !mask.contains(p)) continue;
                if (coveredAfter(items, i, p)) continue;
                Color panel;
                if (!panelUnder(items, i, p, panel)) continue;
                const float alpha = piece.color.a * text->color.a * items[i].alpha;
                const Color ink = over({piece.color.r, piece.color.g, piece.color.b, 1}, alpha, panel);
                const float ratio = contrast::ratio(ink, panel);
                if (ratio < contrast::kLargeTextMinimum) {
                    char line[160];
                    std::snprintf(line, sizeof line, " \"%s\" %.2f:1 (ink %.2f %.2f %.2f on %.2f %.2f %.2f)",
                                  piece.text.c_str(), ratio, ink.r, ink.g, ink.b, panel.r, panel.g, panel.b);
                    found.push_back(pathOf(text->gameObject()) + line);
                }
            }
        }
    }
    return found;
}

std::string splice(const std::string& key, int n) {
    std::string words = LanguageManager::GetStringUI(key);
    const size_t at = words.find("xxx");
    if (at != std::string::npos) words.replace(at, 3, std::to_string(n));
    return words;
}

class Contrast : public ControllerFixture {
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
        });
        LanguageManager::ChangeLanguage(language);
        g->step(2);
    }
    // Hides every popup the previous screen opened.
    void closeAll() {
        for (const char* name : {"PopupOption", "PopupLanguage", "PopupInfoText", "PopupOfflineIncome",
                                 "PopupMedalInfo", "PopupGetDiamond", "PopupFeatureLocked", "PopupRewardList",
                                 "PopupCraftingChoice", "PopupCraftingComplete", "PopupEquipmentInfo",
                                 "PopupEquipmentInventory", "PopupCostumeInventory", "PopupVessaStats",
                                 "PopupRerollEquipment", "PopupRebirth", "PopupDailyGift", "PopupTutorial",
                                 "PopupAchievement", "PopupAchievementClear", "PopupSummon", "PopupReorder",
                                 "PopupGetMedal", "PopupHalloween"})
            if (SceneObject* o = g->find(name)) o->setActive(false);
        engine->TherePopup = false;
        engine->BlackScreenPopup->setActive(false);
    }
    void check(const std::string& screen, const std::function<void()>& open) {
        closeAll();
        open();
        g->runSeconds(0.7); // past the scale-in and the fades
        const auto found = lowContrast(g->runtime(), fonts);
        EXPECT_EQ(found, std::vector<std::string>{}) << screen;
    }
};

} // namespace

TEST_F(Contrast, EveryTextStandsOutFromItsPanelInEveryLanguage) {
    for (const auto language : {LanguageManager::English, LanguageManager::German, LanguageManager::Indonesia}) {
        SCOPED_TRACE(language);
        start(language);
        for (const char* tab : {"ButtonTabMedal", "ButtonTabAchievement", "ButtonTabGuardian",
                                "ButtonTabEquipment", "ButtonTabJob", "ButtonTabShop"})
            check(tab, [&] { engine->ChangeTab(tab); });
        for (const char* sub : {"ButtonWatchVideosTab", "ButtonCostumeTab", "ButtonShopItemTab",
                                "ButtonDiamondTab"})
            check(sub, [&] { g->tap(sub); });
        engine->ChangeTab("ButtonTabMedal");

        check("options", [&] { engine->popupOption->ShowPopup(engine); });
        check("language", [&] {
            engine->popupOption->ShowPopup(engine);
            PopupLanguage::sharedPopupLanguage->ShowPopup();
        });
        for (const char* desc : {"ShopGoldMultiplier", "ShopAtkMultiplier"})
            check(desc, [&] {
                for (const auto& row : engine->arrayPrefabShop)
                    if (row->desc == desc) row->ButtonClick("ButtonBuy");
            });
        check("offline", [&] {
            engine->popupOfflineIncome->ShowPopup(95, double_vintrel(12345.0),
                                                  splice("OfflineAdditionalReward_1", 4) + "\n" +
                                                      splice("OfflineAdditionalReward_2", 3) + "\n" +
                                                      splice("OfflineAdditionalReward_halloween", 2));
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
        Equipment blue;
        blue.ctrBlueEquipment(engine);
        check("crafting complete", [&] { engine->popupCraftingComplete->ShowPopup(blue); });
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
        check("summon", [&] { engine->popupSummon->ShowPopup(); });
        check("daily offer", [&] { PopupDailyGift::sharedPopupDailyGift->ShowPopup(); });
        check("achievement", [&] { engine->popupAchievement->ShowPopup(pdb->ArrayAchievement[0]); });
        check("toast", [&] { engine->popupAchievementClear->ShowPopup(pdb->ArrayAchievement[1]); });
        check("tutorial", [&] { engine->popupTutorial->ShowPopup("upgrade"); });
        check("get medal", [&] { engine->popupGetMedal->ShowPopup(); });
        if (PopupHalloween* halloween = engine->popupHalloween.get())
            check("halloween", [&] { halloween->ShowPopup(); });
        closeAll();
    }
}
