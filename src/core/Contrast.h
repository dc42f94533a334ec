#pragma once
// How far two colours stand apart to the eye: relative luminance and contrast ratio as the web's
// accessibility guidelines define them (large text wants 3:1).
#include <algorithm>
#include <cmath>

#include "platform/Color.h"

namespace contrast {

inline constexpr float kLargeTextMinimum = 3.0f;

inline float linear(float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
inline float luminance(float r, float g, float b) {
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}
inline float luminance(const platform::Color& c) {
    return luminance(c.r, c.g, c.b);
}
// From 1 (the same) to 21 (black on white).
inline float ratio(const platform::Color& a, const platform::Color& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace contrast
