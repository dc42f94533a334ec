#pragma once
// The content's generator of pictures and sounds, installed into the platform at start.
#include "platform/AssetGenerator.h"
#include "platform/Resources.h"

class PlaceholderAssets : public platform::AssetGenerator {
  public:
    bool drawSprite(std::string_view path, platform::PixelImage& out, float& pixelsPerUnit) override;
    bool synthesizeClip(std::string_view path, platform::SoundSamples& out) override;

    // Installs the placeholder generator for the resource service.
    static void install();
    // Adds the placeholders to a runtime's resource store as its lowest-priority loaders.
    static void registerWith(platform::ResourceStore& store, int priority = -100);
};
