#pragma once
// Content that makes pictures and sounds from their path (placeholder art, synthesized sounds). The
// resource service asks it when no file under assets/ overrides the path; backends turn the plain
// buffers into textures and audio.
#include <memory>
#include <string_view>

#include "platform/PixelImage.h"
#include "platform/SoundSamples.h"

namespace platform {

class AssetGenerator {
  public:
    virtual ~AssetGenerator() = default;
    // Draws the picture for a sprite path; false when the path names no picture. pixelsPerUnit says how
    // many pixels make one world unit (the sprite's world height is height / pixelsPerUnit).
    virtual bool drawSprite(std::string_view path, PixelImage& out, float& pixelsPerUnit) = 0;
    // Synthesizes the sound for a clip path; false when the path names no sound.
    virtual bool synthesizeClip(std::string_view path, SoundSamples& out) = 0;

    // The generator the game's content installed (none until then).
    static AssetGenerator* current();
    static void install(std::shared_ptr<AssetGenerator> generator);
};

} // namespace platform
