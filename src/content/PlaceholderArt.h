#pragma once
// Procedural stand-ins for every picture the game asks for by path: a shape, a colour and a short label
// per family (heroine frames, monsters, medals, skills, buttons and tabs, backgrounds, items...), so that
// the game is legible before real art exists. A PNG with the same path under assets/ replaces them.
#include <string_view>

#include "platform/PixelImage.h"

class PlaceholderArt {
  public:
    // Draws the picture for `path`; false when the path belongs to no family of the game's pictures.
    static bool draw(std::string_view path, platform::PixelImage& out, float& pixelsPerUnit);
};
