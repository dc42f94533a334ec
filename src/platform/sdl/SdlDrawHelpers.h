/*
 * Converts float colours to SDL's byte form and text anchors to fractions of a box for the drawing
 * code.
 */
#pragma once
// Small colour and alignment helpers shared by the renderer's source files.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Color.h"
#include "platform/Text.h"
#include "platform/Geometry.h"

namespace platform::sdldraw {

// Clamping first keeps the cast within 0 to 255; 0.5 becomes lround(127.5) = 128.
inline Uint8 byteOf(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline void tintTexture(SDL_Texture* t, float r, float g, float b, float a) {
    SDL_SetTextureColorMod(t, byteOf(r), byteOf(g), byteOf(b));
    SDL_SetTextureAlphaMod(t, byteOf(a));
}

inline uint32_t packColor(const Color& c) {
    return (uint32_t(byteOf(c.r)) << 24) | (uint32_t(byteOf(c.g)) << 16) | (uint32_t(byteOf(c.b)) << 8) |
           uint32_t(byteOf(c.a));
}

inline Vec2 alignmentOf(TextAnchor a) {
    // The value is read as three columns to a row: 5 gives column 2, row 1, so {1.0, 0.5}.
    int i = static_cast<int>(a);
    return Vec2{static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

} // namespace platform::sdldraw
