#pragma once
// Draws a frame of the scene with an SDL renderer: sprites, UI images and texts (rich text through our
// layout and a glyph cache), particles, scroll-view clipping, canvas alpha and the immediate-mode labels.
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

class Runtime;
class SdlFonts;
class Sprite;
class Text;

class SdlRenderer {
  public:
    // width x height is the logical screen (the game's pixels); pixelScale is output pixels per logical one.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void draw(Runtime& runtime, int width, int height, float pixelScale);

  private:
    struct Glyph {
        SDL_Surface* surface = nullptr; // white with alpha, ARGB8888
        SDL_Texture* texture = nullptr; // made when first drawn directly
        int width = 0, height = 0;
        float ascent = 0; // of its font at its pixel size
    };
    struct CachedText {
        std::string text;
        int fontSize = 0;
        float lineSpacing = 0, boxW = 0, boxH = 0;
        int alignment = 0;
        bool rich = false, wrap = false, italic = false, bold = false;
        uint32_t color = 0;
        TextLayoutResult layout;
        int64_t lastFrame = 0;
        // The text drawn once into a picture, redrawn only when the text, its look or its scale changes.
        SDL_Texture* texture = nullptr;
        std::string bakedKey;
        float originX = 0, originY = 0; // of the picture from the box's top-left corner, logical pixels
        float width = 0, height = 0;    // logical pixels
    };
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<void> alive; // expires with the sprite
        bool opaque = false;
        // In software, big pictures are kept scaled to the size they are drawn at: a plain copy is far
        // cheaper than stretching every frame.
        SDL_Texture* scaled = nullptr;
        int scaledW = 0, scaledH = 0;
    };

    SDL_Texture* textureOf(const Sprite& sprite);
    // The sprite's texture to draw into dst: its prescaled copy when that pays, with dst snapped to it.
    SDL_Texture* textureFor(const Sprite& sprite, SDL_FRect& dst);
    void fillRect(const SDL_FRect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    const Glyph& glyph(char32_t cp, int pixelSize, bool italic, bool bold);
    SDL_Texture* dotTexture();
    Vec2 toScreen(Vec3 world) const; // logical pixels, origin top-left
    void applyClip(const DrawItem& item);
    void drawSprite(const DrawItem& item);
    void drawImage(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawParticles(const DrawItem& item);
    void drawLines(const TextLayoutResult& layout, Vec2 topLeft, float unitsToPixels, float alpha,
                   Vec2 offset, const float* tint);
    CachedText& layoutOf(const Text& text, float boxW, float boxH);
    void bake(CachedText& cached, const Text& text, float unitsToPixels);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::unordered_map<const Sprite*, SpriteTexture> sprites_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<const Text*, CachedText> texts_;
    std::unordered_map<std::string, SDL_Texture*> fills_; // software: translucent fills of a size and colour
    SDL_Texture* dot_ = nullptr;
    std::vector<DrawItem> items_;
    bool software_ = false; // no filtering when scaling in software: it costs more than it shows

    // Per frame.
    int width_ = 0, height_ = 0;
    float pixelScale_ = 1;
    float worldPerPixel_ = 1;
    Vec3 camera_;
    bool hasCamera_ = false;
    int64_t frame_ = 0;
    const SceneObject* clipMask_ = nullptr;
    bool clipSet_ = false;
};

} // namespace platform
