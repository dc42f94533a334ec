#pragma once
// The content's generator of pictures and sounds, installed into the platform at start.
#include "platform/AssetGenerator.h"

class PlaceholderAssets : public platform::AssetGenerator {
  public:
    bool drawSprite(std::string_view path, platform::PixelImage& out, float& pixelsPerUnit) override;
    bool synthesizeClip(std::string_view path, platform::SoundSamples& out) override;

    // Installs the placeholder generator for the resource service.
    static void install();
};
