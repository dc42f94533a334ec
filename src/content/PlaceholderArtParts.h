#pragma once
// What the placeholder painters of content/PlaceholderArt*.cpp share: name tests and the common colours.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/ArtCanvas.h"

namespace placeholder {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kPixelsPerUnit = 100.0f;

inline uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

inline float hueOf(std::string_view s) {
    return static_cast<float>(hashOf(s) % 360u) / 360.0f;
}

inline bool startsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
inline bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
inline bool contains(std::string_view s, std::string_view p) {
    return s.find(p) != std::string_view::npos;
}

// "medal_golden_fox" -> "GOLDEN FOX": drop the family word, underscores to spaces, upper case.
inline std::string labelOf(std::string_view name, std::string_view dropPrefix = {}) {
    if (!dropPrefix.empty() && startsWith(name, dropPrefix)) name.remove_prefix(dropPrefix.size());
    std::string s;
    for (char c : name)
        s += c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

inline const ArtColor kWhite{1, 1, 1, 1};
inline const ArtColor kInk{0.1f, 0.1f, 0.12f, 1};
inline const ArtColor kGold = ArtColor::rgb(0xf2c230);
inline const ArtColor kSkin = ArtColor::rgb(0xffd9b8);

// The UI kit's pictures ("UI/..."): buttons, tabs, panels, bars and symbols.
bool drawUi(std::string_view name, platform::PixelImage& out);

} // namespace placeholder
