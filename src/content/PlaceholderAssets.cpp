#include "content/PlaceholderAssets.h"

#include "content/PlaceholderArt.h"
#include "content/PlaceholderSound.h"

bool PlaceholderAssets::drawSprite(std::string_view path, platform::PixelImage& out, float& pixelsPerUnit) {
    return PlaceholderArt::draw(path, out, pixelsPerUnit);
}

bool PlaceholderAssets::synthesizeClip(std::string_view path, platform::SoundSamples& out) {
    return PlaceholderSound::synthesize(path, out);
}

void PlaceholderAssets::install() {
    platform::AssetGenerator::install(std::make_shared<PlaceholderAssets>());
}
