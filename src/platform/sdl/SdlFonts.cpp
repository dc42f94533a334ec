/*
 * Picks one usable font file per style, then serves glyph metrics and white glyph pictures from
 * fonts opened on demand. The constructor starts SDL2_ttf and settles the three paths; an empty
 * regular path afterwards sends all sizes to BitmapFont. font() opens and caches a font per size
 * and style, and the metric and drawing methods go through it, so measuring and drawing share the
 * same font. Widths are cached separately by advance().
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/BitmapFont.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Sizes outside this range are clamped: a broken size must not ask SDL2_ttf for a huge font.
int clampSize(int size) {
    return std::clamp(size, 1, 512);
}

bool readable(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

} // namespace

std::vector<std::string> SdlFonts::defaultRegularPaths() {
    // Order is preference: the program's own asset, relative to the working directory, comes
    // before the system directories.
    return {"assets/fonts/regular.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/TTF/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/freefont/FreeSans.ttf"};
}

std::vector<std::string> SdlFonts::defaultItalicPaths() {
    return {"assets/fonts/italic.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
            "/usr/share/fonts/TTF/DejaVuSans-Oblique.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Oblique.ttf"};
}

std::vector<std::string> SdlFonts::defaultBoldPaths() {
    return {"assets/fonts/bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
}

// Needs a started SDL2_ttf, as TTF_OpenFont fails without it. An empty result means no candidate
// worked.
std::string SdlFonts::firstOpenable(const std::vector<std::string>& paths) {
    for (const auto& p : paths) {
        if (!readable(p)) continue;
        // Opening once checks that the file really is a font.
        if (TTF_Font* f = TTF_OpenFont(p.c_str(), 12)) {
            TTF_CloseFont(f);
            return p;
        }
    }
    return {};
}

SdlFonts::SdlFonts(std::vector<std::string> regular, std::vector<std::string> italic,
                   std::vector<std::string> bold) {
    // SDL2_ttf counts its starts: every instance starts it and quits it once, so fonts of a headless
    // measure and of a window can live side by side.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        Log::warning(std::string("Fonts: SDL_ttf could not start (") + SDL_GetError() +
                     "); using the pixel font");
        return;
    }
    regularPath_ = firstOpenable(regular);
    if (regularPath_.empty()) {
        Log::warning("Fonts: no font file could be opened; using the pixel font");
        return;
    }
    // Either path may stay empty without a warning, because font() can derive both styles from the
    // regular file.
    italicPath_ = firstOpenable(italic);
    boldPath_ = firstOpenable(bold);
}

// Fonts must close before TTF_Quit shuts the library down; the quit is paired only with a start
// that succeeded.
SdlFonts::~SdlFonts() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

// The size is clamped before the lookup, so 600 and 512 share one entry. The cache owns the
// returned font and callers must not close it.
TTF_Font* SdlFonts::font(int size, int style) {
    if (regularPath_.empty()) return nullptr;
    size = clampSize(size);
    auto key = std::make_pair(size, style);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& own = style == Italic ? italicPath_ : style == Bold ? boldPath_ : regularPath_;
    const std::string& path = own.empty() ? regularPath_ : own;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (f) {
        // No kerning: layout sums glyph advances, and drawing must land on the same pens.
        TTF_SetFontKerning(f, 0);
        if (own.empty() && style == Italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
        if (own.empty() && style == Bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    // A failed open is stored as null too, so the same size and style is not tried on disk again
    // for every glyph.
    fonts_[key] = f;
    return f;
}

float SdlFonts::advance(char32_t cp, int size, bool italic, bool bold) {
    size = clampSize(size);
    // Italic wins when both flags are set. renderGlyph() chooses the same way, so the width
    // belongs to the picture drawn.
    int style = italic ? Italic : bold ? Bold : Regular;
    // Style sits in the lowest bits, size from bit 4 and the code point from bit 24. The largest
    // size, 512 << 4 = 8192, stays below bit 24, so fields cannot overlap. 'A' at size 16,
    // regular, gives 0x41000100.
    uint64_t key = (uint64_t(cp) << 24) | (uint64_t(size) << 4) | uint64_t(style);
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    float adv;
    TTF_Font* f = font(size, style);
    int minx, maxx, miny, maxy, a = 0;
    if (f && TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &a) == 0) {
        adv = static_cast<float>(a);
    } else {
        adv = static_cast<float>(BitmapFont::kAdvance) * size / 10.0f; // pixel font at about this size
    }
    advances_[key] = adv;
    return adv;
}

// Takes no style: the regular font sets the height for italic and bold as well.
float SdlFonts::lineHeight(int size) {
    if (TTF_Font* f = font(size, Regular)) return static_cast<float>(TTF_FontLineSkip(f));
    return clampSize(size) * 1.2f;
}

float SdlFonts::ascent(int size) {
    if (TTF_Font* f = font(size, Regular)) return static_cast<float>(TTF_FontAscent(f));
    return clampSize(size) * 0.9f;
}

SDL_Surface* SdlFonts::renderGlyph(char32_t cp, int size, bool italic, bool bold) {
    // Blank characters need no picture; their width still comes from advance().
    if (cp == U' ' || cp == U'\t' || cp == U'\u00a0') return nullptr;
    size = clampSize(size);
    if (TTF_Font* f = font(size, italic ? Italic : bold ? Bold : Regular)) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
        if (s) return s;
    }
    // The pixel font, scaled to the size, keeps text readable without any font file.
    int scale = std::max(1, size / 10);
    int w = BitmapFont::kAdvance * scale, h = static_cast<int>(lineHeight(size));
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, w, std::max(h, 7 * scale), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    const uint8_t* g = BitmapFont::glyph(cp);
    auto* px = static_cast<uint32_t*>(s->pixels);
    // Puts the glyph's bottom row on the baseline. At size 20 without a font file, ascent is 18
    // and the glyph is 7 * 2 = 14 high, so top is 4.
    int top = std::max(0, static_cast<int>(ascent(size)) - 7 * scale);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (g[row] & (0x10 >> col))
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx) {
                        // Each set bit becomes a scale by scale block, with 0x10 as the leftmost
                        // of five columns. Pitch is in bytes, hence the division by 4 for 32-bit
                        // pixels.
                        int x = col * scale + sx, y = top + row * scale + sy;
                        if (x < s->w && y < s->h) px[y * (s->pitch / 4) + x] = 0xffffffff;
                    }
    return s;
}

} // namespace platform
