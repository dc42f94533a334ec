// The renderer's text: glyphs, cached layouts, baking lines into textures and drawing them.
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlDrawHelpers.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RichText.h"

namespace platform {
using namespace sdldraw;

// Renders a character once per size and style and serves it from glyphs_ afterwards. One that
// yields no picture is cached too, with a null surface, so it isn't tried again; callers test
// surface before using it.
const SdlRenderer::Glyph& SdlRenderer::glyph(char32_t cp, int pixelSize, bool italic, bool bold) {
    // The clamp also keeps the key's fields apart: the largest size, 512, shifted by two gives
    // 2048, which stays below bit 12, where the code point starts. Size 20 in bold fills the low
    // bits with 80 | 2 = 82.
    pixelSize = std::clamp(pixelSize, 1, 512);
    uint64_t key = (uint64_t(cp) << 12) | (uint64_t(pixelSize) << 2) | (italic ? 1u : 0u) | (bold ? 2u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    g.ascent = fonts_.ascent(pixelSize);
    if (SDL_Surface* s = fonts_.renderGlyph(cp, pixelSize, italic, bold)) {
        g.surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (g.surface) {
            g.width = g.surface->w;
            g.height = g.surface->h;
        }
    }
    return glyphs_.emplace(key, g).first->second;
}

// Finds the text's cache entry and lays it out again when an input differs from the stored one.
// Entries are keyed by the component's address, so these comparisons also catch a different text
// at a reused address. A new property that affects layout must be both compared and stored here.
SdlRenderer::CachedText& SdlRenderer::layoutOf(const Text& text, float boxW, float boxH) {
    // Colours are laid out relative to the text's alpha, which is applied when drawing: fading costs nothing.
    Color c = text.color;
    c.a = 1;
    uint32_t packed = packColor(c);
    CachedText& cached = texts_[&text];
    cached.lastFrame = frame_;
    const int fontSize = text.fittedFontSize();
    // An entry just created by the lookup has no lines, so it can't pass as a hit even if its
    // fields happen to match.
    if (cached.text == text.text && cached.fontSize == fontSize && cached.lineSpacing == text.lineSpacing &&
        cached.boxW == boxW && cached.boxH == boxH && cached.alignment == static_cast<int>(text.alignment) &&
        cached.rich == text.richText && cached.wrap == text.wrap && cached.italic == text.italic &&
        cached.bold == text.bold && cached.color == packed && !cached.layout.lines.empty())
        return cached;
    cached.text = text.text;
    cached.fontSize = fontSize;
    cached.lineSpacing = text.lineSpacing;
    cached.boxW = boxW;
    cached.boxH = boxH;
    cached.alignment = static_cast<int>(text.alignment);
    cached.rich = text.richText;
    cached.wrap = text.wrap;
    cached.italic = text.italic;
    cached.bold = text.bold;
    cached.color = packed;
    // Marks the old picture as stale: keys built by bake contain a slash and so differ from an
    // empty one. The texture itself stays until bake destroys it.
    cached.bakedKey.clear();
    auto runs = RichText::parse(text.text, TextColor{c.r, c.g, c.b, 1}, fontSize, text.richText, text.italic,
                                text.bold);
    Vec2 align = alignmentOf(text.alignment);
    TextLayoutOptions o;
    o.wrapWidth = text.wrap ? boxW : 0;
    o.lineSpacing = text.lineSpacing;
    o.alignX = align.x;
    o.alignY = align.y;
    o.boxWidth = boxW;
    o.boxHeight = boxH;
    cached.layout = TextLayout::layout(runs, fonts_, o);
    return cached;
}

namespace {

// "Over" compositing of a white glyph tinted with c onto an ARGB8888 picture, straight alpha.
void compose(SDL_Surface* dst, const SDL_Surface* glyph, int x0, int y0, const float* c) {
    const int w = glyph->w, h = glyph->h;
    for (int y = 0; y < h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= dst->h) continue;
        const uint32_t* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyph->pixels) + y * glyph->pitch);
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            // The glyph gives only coverage; its own colour is ignored in favour of c. Skipping
            // zero also keeps oa above zero, and ch divides by it.
            float sa = static_cast<float>(src[x] >> 24) / 255.0f * c[3];
            if (sa <= 0) continue;
            uint32_t d = out[dx];
            float da = static_cast<float>(d >> 24) / 255.0f;
            // Straight alpha means colours are weighted by coverage, then divided by the combined
            // alpha. Half-covering white over half-covered black gives oa = 0.5 + 0.5 * 0.5 = 0.75
            // and a channel of 0.5 / 0.75, about 0.67.
            float oa = sa + da * (1 - sa);
            auto ch = [&](int shift, float s) {
                float t = static_cast<float>((d >> shift) & 0xff) / 255.0f;
                return (s * sa + t * da * (1 - sa)) / oa;
            };
            out[dx] = (uint32_t(byteOf(oa)) << 24) | (uint32_t(byteOf(ch(16, c[0]))) << 16) |
                      (uint32_t(byteOf(ch(8, c[1]))) << 8) | uint32_t(byteOf(ch(0, c[2])));
        }
    }
}

} // namespace

// Turns a finished layout into one texture at scale k. It first places the glyphs to learn their
// bounds, then composites effects and letters into a picture of that size. If nothing is visible,
// the picture is too large or SDL fails, the texture stays null and drawText draws nothing.
void SdlRenderer::bake(CachedText& cached, const Text& text, float k) {
    // The effects that change the picture are part of its key.
    const Shadow* shadow = text.gameObject()->getComponent<Shadow>();
    const Outline* outline = text.gameObject()->getComponent<Outline>();
    if (shadow && !shadow->enabled()) shadow = nullptr;
    if (outline && !outline->enabled()) outline = nullptr;
    // The words and their layout aren't in this key because layoutOf clears bakedKey when they
    // change. The text's alpha is left out too, so a fade reuses the picture.
    std::string key = std::to_string(k) + "/" + std::to_string(pixelScale_);
    if (shadow)
        key += "/s" + std::to_string(packColor(shadow->effectColor)) + "," +
               std::to_string(shadow->effectDistance);
    if (outline)
        key += "/o" + std::to_string(packColor(outline->effectColor)) + "," +
               std::to_string(outline->effectDistance);
    if (cached.texture && cached.bakedKey == key) return;
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
    cached.bakedKey = key;

    // Where every glyph goes, in output pixels from the box's top-left corner.
    struct Placed {
        const Glyph* glyph;
        int x, y;
        float color[4];
    };
    std::vector<Placed> placed;
    const float s = k * pixelScale_;
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (const TextLine& line : cached.layout.lines) {
        for (const PlacedGlyphs& piece : line.pieces) {
            int px = static_cast<int>(std::lround(piece.size * s));
            if (px <= 0) continue;
            float pen = line.x + piece.x;
            for (size_t i = 0; i < piece.text.size();) {
                char32_t cp = decodeUtf8(piece.text, i);
                const Glyph& g = glyph(cp, px, piece.italic, piece.bold);
                if (g.surface) {
                    Placed p{&g,
                             static_cast<int>(std::lround(pen * s)),
                             static_cast<int>(std::lround(line.baseline * s - g.ascent)),
                             {piece.color.r, piece.color.g, piece.color.b, piece.color.a}};
                    minX = std::min(minX, p.x);
                    minY = std::min(minY, p.y);
                    maxX = std::max(maxX, p.x + g.width);
                    maxY = std::max(maxY, p.y + g.height);
                    placed.push_back(p);
                }
                // The pen runs in unrounded text units and is rounded per glyph, so rounding
                // errors don't add up along a line. Characters without a surface still move it.
                pen += fonts_.advance(cp, piece.size, piece.italic, piece.bold);
            }
        }
    }
    if (placed.empty()) return;
    // Room on every side for the shifted copies, so effects aren't cut off at the edge. A shadow
    // distance of 1.5 at s = 2 shifts by 3 pixels and gets a margin of 4.
    int margin = 1;
    if (shadow)
        margin = std::max(margin, static_cast<int>(std::ceil(std::fabs(shadow->effectDistance) * s)) + 1);
    if (outline)
        margin = std::max(margin, static_cast<int>(std::ceil(std::fabs(outline->effectDistance) * s)) + 1);
    int w = maxX - minX + 2 * margin, h = maxY - minY + 2 * margin;
    // The limit is on area, so a low picture may be wider than 4096. The product is taken in 64
    // bits because it could overflow an int.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 4096 * 4096) return;
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pic) return;
    SDL_FillRect(pic, nullptr, 0);
    // Moves the leftmost and topmost glyph edges onto the margin: with minX = -2 and a margin of
    // 1, ox is 3 and that glyph lands at x = 1.
    const int ox = margin - minX, oy = margin - minY;
    auto pass = [&](int dx, int dy, const float* tint) {
        for (const Placed& p : placed)
            compose(pic, p.glyph->surface, p.x + ox + dx, p.y + oy + dy, tint ? tint : p.color);
    };
    // Effects under the letters: a shadow to the lower right, an outline on the four diagonals.
    if (shadow) {
        int d = static_cast<int>(std::lround(shadow->effectDistance * s));
        float tint[4] = {shadow->effectColor.r, shadow->effectColor.g, shadow->effectColor.b,
                         shadow->effectColor.a};
        pass(d, d, tint);
    }
    if (outline) {
        int d = static_cast<int>(std::lround(outline->effectDistance * s));
        float tint[4] = {outline->effectColor.r, outline->effectColor.g, outline->effectColor.b,
                         outline->effectColor.a};
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                pass(sx * d, sy * d, tint);
    }
    // Letters go last, since each pass composites over the earlier ones.
    pass(0, 0, nullptr);
    cached.texture = SDL_CreateTextureFromSurface(renderer_, pic);
    SDL_FreeSurface(pic);
    if (!cached.texture) return;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    if (software_) SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeNearest);
    // Undoes pixelScale_ and stores the picture's corner relative to the box's corner. With ox = 3
    // and a pixelScale_ of 2 the picture starts 1.5 to the left of the box.
    cached.originX = static_cast<float>(-ox) / pixelScale_;
    cached.originY = static_cast<float>(-oy) / pixelScale_;
    cached.width = static_cast<float>(w) / pixelScale_;
    cached.height = static_cast<float>(h) / pixelScale_;
}

// Draws a layout glyph by glyph from separate textures, without a baked picture. The layout is in
// text units, topLeft and offset in screen units; a tint replaces the colour and alpha of the
// pieces.
void SdlRenderer::drawLines(const TextLayoutResult& layout, Vec2 topLeft, float unitsToPixels, float alpha,
                            Vec2 offset, const float* tint) {
    for (const TextLine& line : layout.lines) {
        for (const PlacedGlyphs& piece : line.pieces) {
            // pixelScale_ raises the size asked for and is divided out of width, height and ascent
            // below, so a dense output gets finer glyphs, not larger ones.
            int px = static_cast<int>(std::lround(piece.size * unitsToPixels * pixelScale_));
            if (px <= 0) continue;
            float pen = topLeft.x + (line.x + piece.x) * unitsToPixels + offset.x;
            float step = unitsToPixels; // layout advances are in text units
            const float* c = tint ? tint : &piece.color.r;
            float a = (tint ? tint[3] : piece.color.a) * alpha;
            if (a <= 0.001f) continue;
            for (size_t i = 0; i < piece.text.size();) {
                char32_t cp = decodeUtf8(piece.text, i);
                Glyph& g = const_cast<Glyph&>(glyph(cp, px, piece.italic, piece.bold));
                if (!g.texture && g.surface) {
                    g.texture = SDL_CreateTextureFromSurface(renderer_, g.surface);
                    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
                }
                if (g.texture) {
                    float top = topLeft.y + line.baseline * unitsToPixels - g.ascent / pixelScale_ + offset.y;
                    SDL_FRect dst{pen, top, g.width / pixelScale_, g.height / pixelScale_};
                    tintTexture(g.texture, c[0], c[1], c[2], a);
                    SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
                }
                pen += fonts_.advance(cp, piece.size, piece.italic, piece.bold) * step;
            }
        }
    }
}

// Skips texts too faint or too small to see, then calls layoutOf before bake: bake reads the lines
// layoutOf prepares and relies on it to mark an old picture as stale.
void SdlRenderer::drawText(const DrawItem& item) {
    auto* text = static_cast<Text*>(item.component);
    auto* rt = item.object->getComponent<RectTransform>();
    if (!rt || text->text.empty()) return;
    float alpha = text->color.a * item.alpha;
    if (alpha <= 0.001f) return;
    Rect r = rt->rect();
    Vec3 scale = item.object->worldScale();
    // Screen units per text unit: a world scale of 0.02 at 0.01 world units per pixel gives 2.
    // Without a camera the object's scale counts alone.
    float k = (hasCamera_ ? 1.0f / worldPerPixel_ : 1.0f) * std::fabs(scale.y);
    if (k * text->fontSize < 1.0f) return; // too small to read
    Vec2 topLeft = toScreen(item.object->transformPoint(Vec3{r.x, r.y + r.height, 0}));
    CachedText& cached = layoutOf(*text, r.width, r.height);
    bake(cached, *text, k);
    if (!cached.texture) return;
    SDL_FRect dst{topLeft.x + cached.originX, topLeft.y + cached.originY, cached.width, cached.height};
    // The layout was made at full text alpha, so the fade of the text and its canvas groups is
    // applied here on each draw.
    SDL_SetTextureAlphaMod(cached.texture, byteOf(alpha));
    SDL_RenderCopyF(renderer_, cached.texture, nullptr, &dst);
}

} // namespace platform
