/*
 * Turns one frame's draw list into SDL calls. draw() stores the frame's size, scale and camera,
 * which toScreen() and the draw methods read, then walks the items in list order, sets the clip
 * for each and hands it to the method for its kind. Textures for sprites, plain fills and the
 * particle dot are made on first use and kept between frames. With a software renderer,
 * textureFor() and fillRect() replace slow stretching and blending with pictures prepared at the
 * drawn size.
 */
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info{};
    // A failed query counts as not software, which turns the prescaling and ready-made fills off.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Must run while renderer_ still exists: destroying an SDL renderer also frees its textures, and
// the pointers kept here would then dangle.
SdlRenderer::~SdlRenderer() {
    for (auto& [s, t] : sprites_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.scaled) SDL_DestroyTexture(t.scaled);
    }
    for (auto& [k, t] : fills_)
        SDL_DestroyTexture(t);
    for (auto& [k, g] : glyphs_) {
        if (g.texture) SDL_DestroyTexture(g.texture);
        if (g.surface) SDL_FreeSurface(g.surface);
    }
    for (auto& [t, c] : texts_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    if (dot_) SDL_DestroyTexture(dot_);
}

// Uploads a sprite's pixels once and returns that texture on later calls. The result is null for
// an empty sprite, for too few pixels or when SDL cannot create the texture. The map keeps
// ownership.
SDL_Texture* SdlRenderer::textureOf(const Sprite& sprite) {
    auto it = sprites_.find(&sprite);
    // The address alone does not identify a sprite, since a new one can reuse freed memory. The
    // weak token tells them apart: once it has expired, the entry belongs to a sprite that is
    // gone.
    if (it != sprites_.end() && !it->second.alive.expired()) return it->second.texture;
    if (it != sprites_.end()) {
        // Another sprite now lives where a released one was.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        if (it->second.scaled) SDL_DestroyTexture(it->second.scaled);
        sprites_.erase(it);
    }
    SpriteTexture st;
    // The sprite holds the only strong reference made here, so the entry can notice its end
    // without keeping it alive.
    if (!sprite.backendCache) sprite.backendCache = std::make_shared<int>(0);
    st.alive = sprite.backendCache;
    // Negative sizes count as 0 and the product is taken in size_t, so a large picture cannot
    // overflow int. SDL_UpdateTexture reads this many pixels, hence the check below.
    size_t needed =
        static_cast<size_t>(std::max(sprite.width, 0)) * static_cast<size_t>(std::max(sprite.height, 0));
    if (sprite.width > 0 && sprite.height > 0 && sprite.pixels.size() >= needed) {
        st.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       sprite.width, sprite.height);
        if (st.texture) {
            SDL_UpdateTexture(st.texture, nullptr, sprite.pixels.data(), sprite.width * 4);
            // Opaque pictures (backgrounds) are copied, not blended: much cheaper in software.
            bool opaque = std::all_of(sprite.pixels.begin(),
                                      sprite.pixels.begin() + static_cast<std::ptrdiff_t>(needed),
                                      [](uint32_t p) { return (p >> 24) == 0xff; });
            SDL_SetTextureBlendMode(st.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            st.opaque = opaque;
            if (software_) SDL_SetTextureScaleMode(st.texture, SDL_ScaleModeNearest);
        }
    }
    // Stored even when the texture is null, so a sprite that cannot be uploaded is not tried again
    // each frame.
    sprites_[&sprite] = st;
    return st.texture;
}

// May change dst, so callers must draw with the adjusted rectangle. They must also tint the
// texture returned here, because colour and alpha modulation belong to each texture separately.
SDL_Texture* SdlRenderer::textureFor(const Sprite& sprite, SDL_FRect& dst) {
    SDL_Texture* tex = textureOf(sprite);
    if (!tex || !software_) return tex;
    // Size in output pixels: a 150 wide dst at pixelScale_ 2 needs a copy 300 wide.
    int w = static_cast<int>(std::lround(dst.w * pixelScale_)),
        h = static_cast<int>(std::lround(dst.h * pixelScale_));
    // A copy is kept only if it differs from the sprite's own size and its area is worth it: 200 x
    // 100 = 20000 qualifies, 199 x 100 does not. The upper limit bounds the memory of one copy.
    if (w <= 0 || h <= 0 || (w == sprite.width && h == sprite.height) ||
        static_cast<int64_t>(w) * h < 20000 || static_cast<int64_t>(w) * h > 4096 * 4096)
        return tex;
    SpriteTexture& st = sprites_[&sprite];
    if (!st.scaled || st.scaledW != w || st.scaledH != h) {
        if (st.scaled) SDL_DestroyTexture(st.scaled);
        st.scaled = nullptr;
        // Wraps the sprite's pixels without copying them, so freeing this surface leaves them
        // alone. The non-null texture above already proved that enough pixels exist.
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(sprite.pixels.data()), sprite.width,
                                               sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (src && out && SDL_SoftStretchLinear(src, nullptr, out, nullptr) == 0) {
            st.scaled = SDL_CreateTextureFromSurface(renderer_, out);
            if (st.scaled)
                SDL_SetTextureBlendMode(st.scaled, st.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        if (src) SDL_FreeSurface(src);
        if (out) SDL_FreeSurface(out);
        // Recorded on failure as well: the stretch is then not repeated until the size changes,
        // and the plain texture is used meanwhile.
        st.scaledW = w;
        st.scaledH = h;
    }
    if (!st.scaled) return tex;
    // Snaps to whole output pixels so that the copy maps one to one and needs no stretching. With
    // pixelScale_ 2, x = 10.3 becomes round(20.6) / 2 = 10.5.
    dst.x = std::round(dst.x * pixelScale_) / pixelScale_;
    dst.y = std::round(dst.y * pixelScale_) / pixelScale_;
    dst.w = static_cast<float>(w) / pixelScale_;
    dst.h = static_cast<float>(h) / pixelScale_;
    return st.scaled;
}

// Expects the draw blend mode to be BLEND on entry, as draw() sets it, and leaves it that way on
// each path.
void SdlRenderer::fillRect(const SDL_FRect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Full alpha hides what lies below, so blending can be switched off for this one fill.
    if (a == 255) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    // Only middling areas get a picture: 64 x 64 = 4096 is the smallest, 2048 x 2048 the largest.
    // Others are blended directly.
    if (software_ && w > 0 && h > 0 && static_cast<int64_t>(w) * h >= 4096 &&
        static_cast<int64_t>(w) * h <= 2048 * 2048) {
        // Software blending of a fill goes pixel by pixel; a ready picture of it takes the fast blitter.
        std::string key = std::to_string(w) + "x" + std::to_string(h) + "#" +
                          std::to_string((uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a);
        auto it = fills_.find(key);
        if (it == fills_.end()) {
            // Sizes that change each frame, as in an animated panel, would grow the map without
            // end. At 65 entries the next new fill empties it first.
            if (fills_.size() > 64) {
                for (auto& [k, t] : fills_)
                    SDL_DestroyTexture(t);
                fills_.clear();
            }
            SDL_Texture* t = nullptr;
            if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
                SDL_FillRect(s, nullptr, (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b);
                t = SDL_CreateTextureFromSurface(renderer_, s);
                SDL_FreeSurface(s);
                if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            }
            // A null texture is stored too; such a fill then takes the direct path at the end.
            it = fills_.emplace(key, t).first;
        }
        if (it->second) {
            SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), w, h};
            SDL_RenderCopy(renderer_, it->second, nullptr, &d);
            return;
        }
    }
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRectF(renderer_, &dst);
}

SDL_Texture* SdlRenderer::dotTexture() {
    if (dot_) return dot_;
    // A soft round dot: the default look of a particle.
    const int n = 32;
    std::vector<uint32_t> px(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            // Alpha falls from 1 at the centre to 0 at the rim, and doubling it keeps the inner
            // half solid: at radius 0.75 it is 0.25 * 2 = 0.5. The colour stays white so that
            // tinting can give any particle colour.
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            a = std::min(1.0f, a * 2.0f);
            px[static_cast<size_t>(y * n + x)] = (uint32_t(byteOf(a)) << 24) | 0xffffffu;
        }
    dot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n);
    if (dot_) {
        SDL_UpdateTexture(dot_, nullptr, px.data(), n * 4);
        SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    }
    return dot_;
}

// World y points up and screen y down, so y is subtracted. The camera position lands in the middle
// of the screen: at 0.01 world units per pixel and width 800, a point 1 unit right of it gets x =
// 100 + 400 = 500. Without a camera, world units are pixels counted from the bottom-left corner.
Vec2 SdlRenderer::toScreen(Vec3 w) const {
    if (!hasCamera_) return Vec2{w.x, static_cast<float>(height_) - w.y};
    return Vec2{(w.x - camera_.x) / worldPerPixel_ + width_ * 0.5f,
                height_ * 0.5f - (w.y - camera_.y) / worldPerPixel_};
}

// Draws a whole frame but does not present it; that is left to the caller.
void SdlRenderer::draw(Runtime& runtime, int width, int height, float pixelScale) {
    width_ = width;
    height_ = height;
    // pixelScale_ is a divisor in textureFor(), so zero and negative values become 1.
    pixelScale_ = pixelScale > 0 ? pixelScale : 1;
    ++frame_;
    Camera* cam = Camera::main();
    // A camera with no positive scale would make toScreen() divide by zero. It then counts as
    // absent for positions, though its background colour is still used.
    hasCamera_ = cam && cam->worldPerPixel() > 0;
    if (hasCamera_) {
        worldPerPixel_ = cam->worldPerPixel();
        camera_ = cam->gameObject()->worldPosition();
    }
    Color bg = cam ? cam->backgroundColor : Color::black();
    SDL_SetRenderDrawColor(renderer_, byteOf(bg.r), byteOf(bg.g), byteOf(bg.b), 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Matches the clip just removed from SDL. Forgetting the mask also makes applyClip() measure
    // it anew each frame, as it may have moved.
    clipMask_ = nullptr;
    clipSet_ = false;

    DrawList::build(runtime, items_);
    for (const DrawItem& item : items_) {
        applyClip(item);
        // The kind vouches for the type of item.component: each draw method casts it without a
        // check, so the pairs here must stay matched.
        switch (item.kind) {
        case DrawItem::Kind::Sprite:
            drawSprite(item);
            break;
        case DrawItem::Kind::Image:
            drawImage(item);
            break;
        case DrawItem::Kind::Text:
            drawText(item);
            break;
        case DrawItem::Kind::Particles:
            drawParticles(item);
            break;
        }
    }
    // The last item's mask would otherwise cut the labels too.
    SDL_RenderSetClipRect(renderer_, nullptr);

    // Immediate-mode labels: screen pixels, over everything.
    for (const GuiLabel& label : runtime.guiLabels()) {
        auto runs =
            RichText::parse(label.text, TextColor{label.color.r, label.color.g, label.color.b, label.color.a},
                            label.fontSize);
        TextLayoutOptions o;
        o.wrapWidth = label.rect.width;
        o.boxWidth = label.rect.width;
        TextLayoutResult layout = TextLayout::layout(runs, fonts_, o);
        drawLines(layout, Vec2{label.rect.x, label.rect.y}, 1.0f, 1.0f, Vec2{}, nullptr);
    }

    // Forget the layouts of texts that were not drawn for a while.
    if (frame_ % 300 == 0) {
        // Runs every 300 frames. At frame 600 a layout last used in frame 299 goes, while one from
        // frame 300 stays until frame 900. Erasing returns the next iterator, so only the other
        // branch advances.
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frame_ - it->second.lastFrame > 300) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SdlRenderer::applyClip(const DrawItem& item) {
    // Neighbouring items under the same mask keep the clip already set, which saves walking the
    // parents again.
    if (item.mask == clipMask_ && (clipSet_ || !item.mask)) return;
    clipMask_ = item.mask;
    if (!item.mask) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipSet_ = false;
        return;
    }
    // The intersection of every enabled mask from the nearest one up.
    float x0 = 0, y0 = 0, x1 = static_cast<float>(width_), y1 = static_cast<float>(height_);
    for (const SceneObject* o = item.mask; o; o = o->parent()) {
        auto* m = o->getComponent<RectMask2D>();
        auto* rt = o->getComponent<RectTransform>();
        // Parents without an enabled mask and a rectangle do not narrow the clip, but the walk
        // goes on past them.
        if (!m || !m->enabled() || !rt) continue;
        Vec3 c[4];
        rt->worldCorners(c);
        // Starts inverted so that the first corner replaces all four bounds. Taking the minimum
        // and maximum copes with the flipped y axis and turns a rotated mask into its upright
        // bounding box.
        float mx0 = 1e30f, my0 = 1e30f, mx1 = -1e30f, my1 = -1e30f;
        for (auto& w : c) {
            Vec2 s = toScreen(w);
            mx0 = std::min(mx0, s.x);
            mx1 = std::max(mx1, s.x);
            my0 = std::min(my0, s.y);
            my1 = std::max(my1, s.y);
        }
        x0 = std::max(x0, mx0);
        y0 = std::max(y0, my0);
        x1 = std::min(x1, mx1);
        y1 = std::min(y1, my1);
    }
    SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               std::max(0, static_cast<int>(std::ceil(x1 - x0))),
               std::max(0, static_cast<int>(std::ceil(y1 - y0)))};
    // A single pixel off the screen keeps clipping on while letting nothing visible through.
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-10, -10, 1, 1}; // clipped away entirely
    SDL_RenderSetClipRect(renderer_, &r);
    clipSet_ = true;
}

// Draws the sprite centred on its object's position, sized by its world size, the object's scale
// and the camera.
void SdlRenderer::drawSprite(const DrawItem& item) {
    auto* sr = static_cast<SpriteRenderer*>(item.component);
    const Sprite* sprite = sr->sprite;
    if (!sprite || sprite->pixelsPerUnit <= 0) return;
    SceneObject* o = item.object;
    Vec3 scale = o->worldScale();
    Vec2 c = toScreen(o->worldPosition());
    // Pixels per world unit: at 0.02 units per pixel k is 50, so a sprite 2 units wide at scale
    // 1.5 covers 150 pixels.
    float k = hasCamera_ ? 1.0f / worldPerPixel_ : 1.0f;
    float w = sprite->worldWidth() * std::fabs(scale.x) * k,
          h = sprite->worldHeight() * std::fabs(scale.y) * k;
    if (w < 0.01f || h < 0.01f) return;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    // Off the screen entirely: nothing to do.
    if (dst.x > width_ || dst.y > height_ || dst.x + dst.w < 0 || dst.y + dst.h < 0) return;
    int flip = SDL_FLIP_NONE;
    // The size above used absolute scales, so a negative scale shows up here as mirroring.
    // Together with the sprite's own flip it cancels out: flipX with scale.x = -1 draws unflipped.
    if (sr->flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (sr->flipY != (scale.y < 0)) flip |= SDL_FLIP_VERTICAL;
    float angle = o->worldRotationZ();
    // Angles are in degrees, and both 0 and 360 count as upright. Only upright sprites may use the
    // prescaled copy, whose gain is lost once it is rotated.
    bool turned = std::fabs(angle) > 0.01f && std::fabs(angle - 360.0f) > 0.01f;
    SDL_Texture* tex = turned ? textureOf(*sprite) : textureFor(*sprite, dst);
    if (!tex) return;
    tintTexture(tex, sr->color.r, sr->color.g, sr->color.b, sr->color.a * item.alpha);
    if (turned) {
        // SDL turns clockwise for positive angles, while world angles run counter-clockwise with y
        // up, hence the minus.
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    } else if (flip != SDL_FLIP_NONE) {
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        // The plain copy: the software renderer's rotating path costs several times more.
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}

// Works out the visible part of the rectangle in its own 0..1 coordinates, first narrowed by the
// aspect ratio and then by the fill. It is drawn as a fan, a plain copy or two triangles,
// depending on fill method and rotation.
void SdlRenderer::drawImage(const DrawItem& item) {
    auto* img = static_cast<Image*>(item.component);
    auto* rt = item.object->getComponent<RectTransform>();
    if (!rt) return;
    float alpha = img->color.a * item.alpha;
    if (alpha <= 0.001f) return;
    Vec3 wc[4];
    rt->worldCorners(wc); // lower-left, upper-left, upper-right, lower-right
    Vec2 ll = toScreen(wc[0]), ul = toScreen(wc[1]), ur = toScreen(wc[2]), lr = toScreen(wc[3]);
    float fill = img->filled ? std::clamp(img->fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0) return;
    // Null both without a sprite and when its upload failed; the image is then drawn in its plain
    // colour.
    SDL_Texture* tex = img->sprite ? textureOf(*img->sprite) : nullptr;
    SDL_Color col{byteOf(img->color.r), byteOf(img->color.g), byteOf(img->color.b), byteOf(alpha)};
    // An unrotated rectangle can use the cheaper rectangle copies instead of triangles.
    bool axisAligned = std::fabs(ul.x - ll.x) < 0.01f && std::fabs(lr.y - ll.y) < 0.01f;

    // Corners of the part to draw, in the rectangle's own 0..1 coordinates (u right, v up).
    auto at = [&](float u, float v) {
        // Interpolates along the bottom and top edges by u, then between those two points by v, so
        // it also follows rotated rectangles.
        Vec2 bottom{ll.x + (lr.x - ll.x) * u, ll.y + (lr.y - ll.y) * u};
        Vec2 top{ul.x + (ur.x - ul.x) * u, ul.y + (ur.y - ul.y) * u};
        return Vec2{bottom.x + (top.x - bottom.x) * v, bottom.y + (top.y - bottom.y) * v};
    };
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (img->preserveAspect && img->sprite && img->sprite->width > 0 && img->sprite->height > 0) {
        // Edge lengths rather than x and y differences, so the ratio holds for rotated rectangles
        // too.
        float rw = std::hypot(lr.x - ll.x, lr.y - ll.y), rh = std::hypot(ul.x - ll.x, ul.y - ll.y);
        float aspect = static_cast<float>(img->sprite->width) / static_cast<float>(img->sprite->height);
        if (rw > 0 && rh > 0) {
            if (rw / rh > aspect) {
                // The sprite is fitted inside and centred. A square sprite in a 200 x 100
                // rectangle gives part = 1 * 100 / 200 = 0.5, so u runs from 0.25 to 0.75.
                float part = aspect * rh / rw;
                u0 = (1 - part) / 2;
                u1 = u0 + part;
            } else {
                float part = rw / aspect / rh;
                v0 = (1 - part) / 2;
                v1 = v0 + part;
            }
        }
    }

    if (img->filled && img->fillMethod == Image::FillMethod::Radial360 && fill < 1.0f) {
        // A fan from the centre, starting at the bottom and turning clockwise, as cooldown dials do.
        std::vector<SDL_Vertex> verts;
        auto vert = [&](float u, float v) {
            Vec2 p = at(u0 + (u1 - u0) * u, v0 + (v1 - v0) * v);
            // Position goes through the aspect-fitted part, while the texture coordinate stays
            // relative to the whole sprite. Texture v grows downwards, hence 1 - v.
            verts.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, col, SDL_FPoint{u, 1 - v}});
        };
        // Keeps the slices about 1/64 of a turn each: a quarter fill uses 16 triangles. At least
        // two are drawn for tiny fills.
        const int steps = std::max(2, static_cast<int>(std::ceil(64 * fill)));
        // Finds where a ray from the centre meets the border of the unit square. Dividing by the
        // larger component stretches the direction to the nearest side: angle 0 gives (0.5, 0),
        // the middle of the bottom.
        auto edge = [](float angle, float& u, float& v) {
            float dx = std::sin(angle), dy = -std::cos(angle);
            float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            u = 0.5f + dx * t;
            v = 0.5f + dy * t;
        };
        for (int i = 0; i < steps; ++i) {
            float a0 = 6.2831853f * fill * i / steps, a1 = 6.2831853f * fill * (i + 1) / steps;
            float ua, va, ub, vb;
            // Negative angles make the turn clockwise: a quarter turn reaches (0, 0.5), the middle
            // of the left side.
            edge(-a0, ua, va);
            edge(-a1, ub, vb);
            vert(0.5f, 0.5f);
            vert(ua, va);
            vert(ub, vb);
        }
        // The tint travels in the vertex colours; SDL_RenderGeometry ignores the texture's colour
        // and alpha modulation.
        SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
        return;
    }
    // The fill cuts the fitted part, not the full rectangle: with u from 0.25 to 0.75 and fill
    // 0.4, u1 becomes 0.25 + 0.5 * 0.4 = 0.45.
    if (img->filled && fill < 1.0f) {
        if (img->fillMethod == Image::FillMethod::Vertical)
            v1 = v0 + (v1 - v0) * fill;
        else
            u1 = u0 + (u1 - u0) * fill;
    }
    if (axisAligned) {
        Vec2 a = at(u0, v1), b = at(u1, v0); // top-left and bottom-right on screen
        SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        if (!tex) {
            fillRect(dst, col.r, col.g, col.b, col.a);
            return;
        }
        // Only a whole picture can use the prescaled copy; the source rectangle of a partial fill
        // is counted in the sprite's own pixels.
        if (!img->filled || fill >= 1.0f) {
            SDL_Texture* whole = textureFor(*img->sprite, dst);
            tintTexture(whole, img->color.r, img->color.g, img->color.b, alpha);
            SDL_RenderCopyF(renderer_, whole, nullptr, &dst);
            return;
        }
        int tw = img->sprite->width, th = img->sprite->height;
        // Source part matching the fill: left part for horizontal, bottom part for vertical.
        float su0 = 0, su1 = 1, sv0 = 0, sv1 = 1; // v from the bottom
        if (img->filled && fill < 1.0f) {
            if (img->fillMethod == Image::FillMethod::Vertical)
                sv1 = fill;
            else
                su1 = fill;
        }
        // Source y counts from the top, so a bottom part starts at 1 - sv1: for a sprite 64 high
        // filled to 0.25, y is 48 and the height 16. At least one pixel is kept, so a tiny fill
        // does not give an empty source.
        SDL_Rect src{static_cast<int>(std::lround(su0 * tw)), static_cast<int>(std::lround((1 - sv1) * th)),
                     std::max(1, static_cast<int>(std::lround((su1 - su0) * tw))),
                     std::max(1, static_cast<int>(std::lround((sv1 - sv0) * th)))};
        tintTexture(tex, img->color.r, img->color.g, img->color.b, alpha);
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
        return;
    }
    // Rotated or skewed rectangles: two triangles.
    Vec2 p0 = at(u0, v0), p1 = at(u0, v1), p2 = at(u1, v1), p3 = at(u1, v0);
    float su1 = 1, sv1 = 1;
    if (img->filled && fill < 1.0f) {
        if (img->fillMethod == Image::FillMethod::Vertical)
            sv1 = fill;
        else
            su1 = fill;
    }
    // In the order lower-left, upper-left, upper-right, lower-right; the triangles share the
    // diagonal from the first to the third. Texture v is 1 at the bottom, and the cut coordinates
    // keep a partial fill from squeezing the picture.
    SDL_Vertex v[4] = {
        {SDL_FPoint{p0.x, p0.y}, col, SDL_FPoint{0, 1}},
        {SDL_FPoint{p1.x, p1.y}, col, SDL_FPoint{0, 1 - sv1}},
        {SDL_FPoint{p2.x, p2.y}, col, SDL_FPoint{su1, 1 - sv1}},
        {SDL_FPoint{p3.x, p3.y}, col, SDL_FPoint{su1, 1}},
    };
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

// Draws the particles as upright squares centred on their positions, with one shared texture
// tinted anew before each copy.
void SdlRenderer::drawParticles(const DrawItem& item) {
    auto* ps = static_cast<ParticleSystem*>(item.component);
    // The dot stands in only when no sprite is set; a sprite whose upload failed draws nothing.
    SDL_Texture* tex = ps->sprite ? textureOf(*ps->sprite) : dotTexture();
    if (!tex) return;
    float k = hasCamera_ ? 1.0f / worldPerPixel_ : 1.0f;
    for (const auto& p : ps->particles()) {
        // The share of life left, 1 when new and 0 at the end. A lifetime of zero or less skips
        // the division and never fades.
        float life = p.lifetime > 0 ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Fading starts once less than 0.4 of the life is left: with lifetime 2 and age 1.6, life
        // is 0.2 and alpha is halved.
        float a = p.color.a * item.alpha * std::min(1.0f, life * 2.5f); // fade out over the last part of life
        if (a <= 0.01f) continue;
        Vec2 c = toScreen(p.position);
        // At least one pixel wide, so small or distant particles do not vanish.
        float s = std::max(1.0f, p.size * k);
        SDL_FRect dst{c.x - s / 2, c.y - s / 2, s, s};
        tintTexture(tex, p.color.r, p.color.g, p.color.b, a);
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}

} // namespace platform
