/*
 * Draws shapes into a pixel image by working out how much of a pixel the shape covers, from 0 to
 * 1. That coverage goes to blend, which mixes the colour over what the picture already holds, so
 * later calls cover earlier ones. Lines and stars are turned into point lists for fillPolygon.
 * Labels bypass blend: the bitmap font writes them into the image. Coordinates are in pixels, with
 * y growing downward and pixel centres at .5.
 */
#include "content/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/BitmapFont.h"

namespace {
// Clamping lets a colour be brightened past 1, as scaled(1.3f) can do, and come out at full
// brightness instead of as a wrapped byte. Rounding maps 0.5 to 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
// Packed as the pictures store it: red in the lowest byte.
uint32_t pack(const ArtColor& k) {
    return (uint32_t(toByte(k.a)) << 24) | (uint32_t(toByte(k.b)) << 16) | (uint32_t(toByte(k.g)) << 8) |
           uint32_t(toByte(k.r));
}
} // namespace

ArtColor ArtColor::hsv(float h, float s, float v, float a) {
    // Drops whole turns, so hues outside 0 to 1 work: 1.2 becomes 0.2 and -0.25 becomes 0.75.
    h = h - std::floor(h);
    float i = std::floor(h * 6), f = h * 6 - i;
    float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    // Each case is a sixth of the colour wheel. Hue 0.5 with s and v at 1 gives i = 3, f = 0, p =
    // 0 and q = 1, so cyan. The % 6 catches a hue that rounds up to exactly 1.
    switch (static_cast<int>(i) % 6) {
    case 0:
        return {v, t, p, a};
    case 1:
        return {q, v, p, a};
    case 2:
        return {p, v, t, a};
    case 3:
        return {p, q, v, a};
    case 4:
        return {t, p, v, a};
    default:
        return {v, p, q, a};
    }
}

ArtColor ArtColor::rgb(uint32_t hex, float a) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a};
}

ArtCanvas::ArtCanvas(platform::PixelImage& image, int width, int height) : image_(image) {
    image_.resize(width, height, 0);
}

void ArtCanvas::blend(int x, int y, const ArtColor& c, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    uint32_t& d = image_.at(x, y);
    float da = (d >> 24) / 255.0f;
    float dr = (d & 0xff) / 255.0f, dg = ((d >> 8) & 0xff) / 255.0f, db = ((d >> 16) & 0xff) / 255.0f;
    // Stored colours are not multiplied by their alpha, hence the division by oa. Half-opaque red
    // on a clear pixel gives sa = oa = 0.5 and red 0.5 / 0.5 = 1, stored with alpha 128; without
    // the division the red would darken to 0.5.
    float oa = sa + da * (1 - sa);
    auto ch = [&](float s, float t) { return oa > 0 ? (s * sa + t * da * (1 - sa)) / oa : 0.0f; };
    d = pack(ArtColor{ch(c.r, dr), ch(c.g, dg), ch(c.b, db), oa});
}

void ArtCanvas::fillRect(float x0, float y0, float x1, float y1, const ArtColor& c) {
    for (int y = std::max(0, int(std::floor(y0))); y < std::min(height(), int(std::ceil(y1))); ++y)
        for (int x = std::max(0, int(std::floor(x0))); x < std::min(width(), int(std::ceil(x1))); ++x) {
            // Coverage is the overlap in x times the overlap in y. From x0 = 2.25 to x1 = 4.5,
            // columns 2, 3 and 4 get 0.75, 1 and 0.5.
            float cov = std::clamp(std::min(x + 1.0f, x1) - std::max(float(x), x0), 0.0f, 1.0f) *
                        std::clamp(std::min(y + 1.0f, y1) - std::max(float(y), y0), 0.0f, 1.0f);
            blend(x, y, c, cov);
        }
}

void ArtCanvas::fillRoundRect(float x0, float y0, float x1, float y1, float radius, const ArtColor& c) {
    radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
    for (int y = std::max(0, int(y0)); y < std::min(height(), int(std::ceil(y1))); ++y)
        for (int x = std::max(0, int(x0)); x < std::min(width(), int(std::ceil(x1))); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // qx and qy tell how far the pixel centre lies beyond the corner centres and are 0
            // between them, so dist is the signed distance to the rounded outline, negative
            // inside.
            float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
            float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
            float dist = std::sqrt(qx * qx + qy * qy) - radius;
            float edge = std::max({x0 - px, px - x1, y0 - py, py - y1});
            blend(x, y, c, std::clamp(0.5f - std::max(dist, edge), 0.0f, 1.0f));
        }
}

void ArtCanvas::fillEllipse(float cx, float cy, float rx, float ry, const ArtColor& c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = std::max(0, int(cy - ry - 1)); y < std::min(height(), int(cy + ry + 2)); ++y)
        for (int x = std::max(0, int(cx - rx - 1)); x < std::min(width(), int(cx + rx + 2)); ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // Distance to the edge in pixels, roughly, for a one-pixel soft edge.
            float px = (1 - d) * std::min(rx, ry);
            blend(x, y, c, std::clamp(px + 0.5f, 0.0f, 1.0f));
        }
}

void ArtCanvas::ring(float cx, float cy, float r, float thickness, const ArtColor& c) {
    for (int y = std::max(0, int(cy - r - 1)); y < std::min(height(), int(cy + r + 2)); ++y)
        for (int x = std::max(0, int(cx - r - 1)); x < std::min(width(), int(cx + r + 2)); ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The band runs inward from r: with r = 10 and thickness 4 its middle is at 8, and a
            // pixel at distance 10 gets 0.5 + 2 - 2 = 0.5.
            float cov = std::clamp(0.5f + thickness / 2 - std::fabs(d - (r - thickness / 2)), 0.0f, 1.0f);
            blend(x, y, c, cov);
        }
}

void ArtCanvas::fillPolygon(const std::vector<float>& pts, const ArtColor& c) {
    size_t n = pts.size() / 2;
    if (n < 3) return;
    float minY = pts[1], maxY = pts[1];
    for (size_t i = 0; i < n; ++i) {
        minY = std::min(minY, pts[i * 2 + 1]);
        maxY = std::max(maxY, pts[i * 2 + 1]);
    }
    // Coverage is summed for the whole row and blended once. Blending at each sub-scanline would
    // lay a translucent colour over itself.
    std::vector<float> cover(static_cast<size_t>(std::max(0, width())), 0.0f);
    std::vector<float> xs;
    // Four sub-scanlines per row give the edges some softness.
    for (int y = std::max(0, int(minY)); y < std::min(height(), int(std::ceil(maxY))); ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        for (int sub = 0; sub < 4; ++sub) {
            float sy = y + (sub + 0.5f) / 4;
            xs.clear();
            for (size_t i = 0; i < n; ++i) {
                float ax = pts[i * 2], ay = pts[i * 2 + 1];
                float bx = pts[((i + 1) % n) * 2], by = pts[((i + 1) % n) * 2 + 1];
                // The lower bound counts and the upper one doesn't, so an outline passing through
                // a corner crosses once and crossings come in pairs. Level edges fail the test,
                // which keeps by - ay from being zero below.
                if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
                    xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (int x = std::max(0, int(xs[k])); x < std::min(width(), int(std::ceil(xs[k + 1]))); ++x) {
                    float cov =
                        std::clamp(std::min(x + 1.0f, xs[k + 1]) - std::max(float(x), xs[k]), 0.0f, 1.0f);
                    cover[static_cast<size_t>(x)] += cov / 4;
                }
        }
        for (int x = 0; x < width(); ++x)
            if (cover[static_cast<size_t>(x)] > 0) blend(x, y, c, cover[static_cast<size_t>(x)]);
    }
}

void ArtCanvas::line(float x0, float y0, float x1, float y1, float thickness, const ArtColor& c) {
    float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0) return;
    float nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    fillPolygon({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny}, c);
}

void ArtCanvas::verticalGradient(float y0, float y1, const ArtColor& top, const ArtColor& bottom) {
    for (int y = std::max(0, int(y0)); y < std::min(height(), int(std::ceil(y1))); ++y) {
        ArtColor c = top.mixed(bottom, (y - y0) / std::max(1.0f, y1 - y0));
        for (int x = 0; x < width(); ++x)
            blend(x, y, c);
    }
}

void ArtCanvas::star(float cx, float cy, float outer, float inner, int points, const ArtColor& c) {
    std::vector<float> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Starts at -90 degrees, so the first tip points up. Five points make 10 corners, 36
        // degrees apart, outer and inner in turn.
        float a = -1.5707963f + 3.14159265f * i / points;
        pts.push_back(cx + r * std::cos(a));
        pts.push_back(cy + r * std::sin(a));
    }
    fillPolygon(pts, c);
}

void ArtCanvas::label(std::string_view text, float cx, float cy, float maxWidth, int scale,
                      const ArtColor& c) {
    using platform::BitmapFont;
    std::string s(text);
    // Shrinks the font first and cuts characters off the end only when that isn't enough. One
    // character stays even if it is too wide.
    while (scale > 1 && BitmapFont::textWidth(s, scale) > maxWidth)
        --scale;
    while (s.size() > 1 && BitmapFont::textWidth(s, scale) > maxWidth)
        s.pop_back();
    int w = BitmapFont::textWidth(s, scale), h = BitmapFont::kGlyphHeight * scale;
    int x = static_cast<int>(std::lround(cx - w / 2.0f)), y = static_cast<int>(std::lround(cy - h / 2.0f));
    uint32_t outline = pack(ArtColor{0.08f, 0.08f, 0.1f, std::min(1.0f, c.a * 0.9f)});
    int o = std::max(1, scale / 2);
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
            if (ox || oy) BitmapFont::draw(image_, s, x + ox * o, y + oy * o, scale, outline);
    BitmapFont::draw(image_, s, x, y, scale, pack(c));
}
