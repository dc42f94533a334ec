// Every text of the built scene, rich-text colours included, stands out from the panel under it by at
// least 3:1, the large-text minimum of the web's accessibility guidelines, in every language.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/ScreenTour.h"
#include "core/Contrast.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/ui/DrawList.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec3;

namespace {

Color over(const Color& top, float alpha, const Color& under) {
    return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
            top.b * alpha + under.b * (1 - alpha), 1};
}

using tour::Box;
using tour::boxOf;
using tour::pathOf;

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
        Box mask;
        const bool masked = items[i].mask && boxOf(items[i].mask, mask);
        tour::forEachPiece(*text, fonts, [&](const tour::Piece& piece) {
            const Vec3 p{(piece.box.minX + piece.box.maxX) / 2, (piece.box.minY + piece.box.maxY) / 2, 0};
            if (masked && !mask.contains(p)) return;
            if (coveredAfter(items, i, p)) return;
            Color panel;
            if (!panelUnder(items, i, p, panel)) return;
            const auto& color = piece.glyphs->color;
            const float alpha = color.a * text->color.a * items[i].alpha;
            const Color ink = over({color.r, color.g, color.b, 1}, alpha, panel);
            const float ratio = contrast::ratio(ink, panel);
            if (ratio < contrast::kLargeTextMinimum) {
                char line[160];
                std::snprintf(line, sizeof line, " \"%s\" %.2f:1 (ink %.2f %.2f %.2f on %.2f %.2f %.2f)",
                              piece.glyphs->text.c_str(), ratio, ink.r, ink.g, ink.b, panel.r, panel.g,
                              panel.b);
                found.push_back(pathOf(text->gameObject()) + line);
            }
        });
    }
    return found;
}

class Contrast : public ScreenTour {};

} // namespace

TEST_F(Contrast, EveryTextStandsOutFromItsPanelInEveryLanguage) {
    tourInEveryLanguage([&](const std::string& screen) {
        EXPECT_EQ(lowContrast(g->runtime(), fonts), std::vector<std::string>{}) << screen;
    });
}
