#pragma once
#include <optional>
#include <string>

#include "platform/Color.h"

namespace platform {
class SceneObject;
class Sprite;
class Text;
} // namespace platform

// Stateless helpers: the game clock, colours from 0-255 components, the colour of whatever graphic an
// object carries, text rectangles fitted to their content and sprites by path.
class Misc {
  public:
    // Whole seconds from 2017-01-01 00:00:00 local time to now (negative before it), clamped to int.
    static int GetCurrentSeconds();
    // Whole minutes from the same epoch: the real seconds divided by 60, truncated.
    static int GetCurrentMinutes();
    // Whether the clock may stamp the record: false while the device clock reads before the epoch, when
    // every stamp would be wrong; the game then keeps the stamps it has. The first such reading of a
    // run is logged.
    static bool ClockUsable();
    // The clock's reading to stamp the record with, or none while the clock is unusable.
    static std::optional<int> UsableSeconds();
    static std::optional<int> UsableMinutes();
    // Moves a stamp that lies after `now` back to `now`, as after the clock was set back, unless the
    // clock is unusable; whether it moved.
    static bool PullStampBack(int& stamp, int now);

    // Channels r, g, b in 0..255; alpha in 0..255 when above 1, else in 0..1.
    static platform::Color GetColor(float r, float g, float b, float alpha);
    // The first graphic of the object, in the order UI image, UI text, sprite renderer.
    static void SetColor(platform::SceneObject* object, platform::Color color);
    static void SetColorAlpha(platform::SceneObject* object, float alpha);

    // The text's rectangle takes the text's preferred width (height kept), or preferred height.
    static void TextContentWidthFitter(platform::Text* text);
    static void TextContentHeightFitter(platform::Text* text);

    // The sprite at that resource path; none (and an error line) when there is no such sprite.
    static platform::Sprite* GetSprite(const std::string& path);
};
