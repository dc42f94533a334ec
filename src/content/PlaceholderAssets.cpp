/*
 * Supplies generated pictures and sounds to the platform by two routes: as an installed asset
 * generator, or as loaders added to a resource store. Pictures must be declared by
 * PlaceholderPaths before PlaceholderArt may draw them, while PlaceholderSound alone decides which
 * sounds it makes. The loaders pack a result into a new Sprite or AudioClip and return null when
 * it is refused or empty.
 */
#include "content/PlaceholderAssets.h"

#include "content/PlaceholderArt.h"
#include "content/PlaceholderPaths.h"
#include "content/PlaceholderSound.h"

bool PlaceholderAssets::drawSprite(std::string_view path, platform::PixelImage& out, float& pixelsPerUnit) {
    return PlaceholderPaths::declared(path) && PlaceholderArt::draw(path, out, pixelsPerUnit);
}

bool PlaceholderAssets::synthesizeClip(std::string_view path, platform::SoundSamples& out) {
    return PlaceholderSound::synthesize(path, out);
}

void PlaceholderAssets::registerWith(platform::ResourceStore& store, int priority) {
    store.addSpriteLoader(priority, [](const std::string& path) -> std::unique_ptr<platform::Sprite> {
        platform::PixelImage image;
        float ppu = 100;
        // The path test comes first because drawing is no proof that a path is known: the UI
        // painter, for one, accepts every name.
        if (!PlaceholderPaths::declared(path) || !PlaceholderArt::draw(path, image, ppu) || image.empty())
            return nullptr;
        auto s = std::make_unique<platform::Sprite>();
        s->name = path;
        s->width = image.width;
        s->height = image.height;
        s->pixelsPerUnit = ppu;
        s->pixels = std::move(image.pixels);
        return s;
    });
    store.addClipLoader(priority, [](const std::string& path) -> std::unique_ptr<platform::AudioClip> {
        platform::SoundSamples sound;
        if (!PlaceholderSound::synthesize(path, sound) || sound.samples.empty()) return nullptr;
        auto c = std::make_unique<platform::AudioClip>();
        c->name = path;
        c->sampleRate = sound.sampleRate;
        c->channels = sound.channels;
        c->samples = std::move(sound.samples);
        return c;
    });
}

void PlaceholderAssets::install() {
    platform::AssetGenerator::install(std::make_shared<PlaceholderAssets>());
}
