/*
 * Finds sprites and clips by path and owns them once found. A load looks in the cache, then asks
 * the sorted loaders, then the current AssetGenerator, and stores a hit through addSprite or
 * addClip, which hand back a raw pointer to the stored object. The static Resources calls forward
 * to the current runtime's store and give nullptr without a runtime.
 */
#include "platform/Resources.h"

#include <algorithm>

#include "platform/AssetGenerator.h"
#include "platform/Runtime.h"

namespace platform {

void ResourceStore::addSpriteLoader(int priority, SpriteLoader loader) {
    spriteLoaders_.emplace_back(priority, std::move(loader));
    // The sort is stable, so loaders of equal priority are asked in the order they were added.
    std::stable_sort(spriteLoaders_.begin(), spriteLoaders_.end(),
                     [](auto& a, auto& b) { return a.first > b.first; });
}

void ResourceStore::addClipLoader(int priority, ClipLoader loader) {
    clipLoaders_.emplace_back(priority, std::move(loader));
    std::stable_sort(clipLoaders_.begin(), clipLoaders_.end(),
                     [](auto& a, auto& b) { return a.first > b.first; });
}

Sprite* ResourceStore::loadSprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    std::string key(path);
    for (auto& [prio, loader] : spriteLoaders_) {
        if (auto s = loader(key)) return addSprite(key, std::move(s));
    }
    // Last, the content's generated pictures.
    if (AssetGenerator* gen = AssetGenerator::current()) {
        PixelImage image;
        float ppu = 100;
        // A drawing without width or height counts as a miss, and nothing is cached for it.
        if (gen->drawSprite(key, image, ppu) && !image.empty()) {
            auto s = std::make_unique<Sprite>();
            s->width = image.width;
            s->height = image.height;
            // A scale of zero or less falls back to 100 pixels per unit.
            s->pixelsPerUnit = ppu > 0 ? ppu : 100;
            s->pixels = std::move(image.pixels);
            return addSprite(key, std::move(s));
        }
    }
    return nullptr;
}

AudioClip* ResourceStore::loadClip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    std::string key(path);
    for (auto& [prio, loader] : clipLoaders_) {
        if (auto c = loader(key)) return addClip(key, std::move(c));
    }
    if (AssetGenerator* gen = AssetGenerator::current()) {
        SoundSamples sound;
        if (gen->synthesizeClip(key, sound) && !sound.samples.empty()) {
            auto c = std::make_unique<AudioClip>();
            c->sampleRate = sound.sampleRate;
            c->channels = sound.channels;
            c->samples = std::move(sound.samples);
            return addClip(key, std::move(c));
        }
    }
    return nullptr;
}

Sprite* ResourceStore::addSprite(std::string path, std::unique_ptr<Sprite> sprite) {
    // The first entry under a path stays and the newcomer is freed, so pointers handed out earlier
    // remain valid even when a loader has itself added the same path.
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    // The name is taken before the emplace below moves path away; a name already set is kept.
    if (sprite->name.empty()) sprite->name = path;
    Sprite* raw = sprite.get();
    sprites_.emplace(std::move(path), std::move(sprite));
    return raw;
}

AudioClip* ResourceStore::addClip(std::string path, std::unique_ptr<AudioClip> clip) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    if (clip->name.empty()) clip->name = path;
    AudioClip* raw = clip.get();
    clips_.emplace(std::move(path), std::move(clip));
    return raw;
}

Sprite* Resources::loadSprite(std::string_view path) {
    Runtime* rt = Runtime::current();
    return rt ? rt->resources().loadSprite(path) : nullptr;
}

AudioClip* Resources::loadClip(std::string_view path) {
    Runtime* rt = Runtime::current();
    return rt ? rt->resources().loadClip(path) : nullptr;
}

} // namespace platform
