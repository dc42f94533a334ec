#pragma once
// Small raster kit for the placeholder art: filled shapes with soft edges, blended over a picture.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/PixelImage.h"

struct ArtColor {
    float r = 1, g = 1, b = 1, a = 1;
    ArtColor scaled(float k) const { return {r * k, g * k, b * k, a}; }
    ArtColor withAlpha(float na) const { return {r, g, b, na}; }
    ArtColor mixed(const ArtColor& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    static ArtColor hsv(float h, float s, float v, float a = 1);
    static ArtColor rgb(uint32_t hex, float a = 1);
};

class ArtCanvas {
  public:
    ArtCanvas(platform::PixelImage& image, int width, int height);

    int width() const { return image_.width; }
    int height() const { return image_.height; }

    void blend(int x, int y, const ArtColor& c, float coverage = 1);
    void fillRect(float x0, float y0, float x1, float y1, const ArtColor& c);
    void fillRoundRect(float x0, float y0, float x1, float y1, float radius, const ArtColor& c);
    void fillEllipse(float cx, float cy, float rx, float ry, const ArtColor& c);
    void fillCircle(float cx, float cy, float r, const ArtColor& c) { fillEllipse(cx, cy, r, r, c); }
    void ring(float cx, float cy, float r, float thickness, const ArtColor& c);
    // Filled polygon (even-odd), points as x0, y0, x1, y1, ...
    void fillPolygon(const std::vector<float>& points, const ArtColor& c);
    void line(float x0, float y0, float x1, float y1, float thickness, const ArtColor& c);
    void verticalGradient(float y0, float y1, const ArtColor& top, const ArtColor& bottom);
    void star(float cx, float cy, float outer, float inner, int points, const ArtColor& c);
    // A short label in the built-in pixel font, centred on (cx, cy), scaled down to fit maxWidth,
    // with a dark outline so it reads on any colour.
    void label(std::string_view text, float cx, float cy, float maxWidth, int scale, const ArtColor& c);

  private:
    platform::PixelImage& image_;
};
