#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Sprite.h"

namespace platform {

// Sprites and clips by path. Loaders (procedural content, files under assets/) are asked in order of
// priority, highest first; the first that gives something wins and the result is kept for the runtime's life.
// A path nobody can load gives nullptr and is asked again next time.
class ResourceStore {
  public:
    using SpriteLoader = std::function<std::unique_ptr<Sprite>(const std::string& path)>;
    using ClipLoader = std::function<std::unique_ptr<AudioClip>(const std::string& path)>;

    void addSpriteLoader(int priority, SpriteLoader loader);
    void addClipLoader(int priority, ClipLoader loader);
    Sprite* loadSprite(std::string_view path);
    AudioClip* loadClip(std::string_view path);
    // Puts a ready resource under a path (replacing none already loaded).
    Sprite* addSprite(std::string path, std::unique_ptr<Sprite> sprite);
    AudioClip* addClip(std::string path, std::unique_ptr<AudioClip> clip);

  private:
    std::vector<std::pair<int, SpriteLoader>> spriteLoaders_;
    std::vector<std::pair<int, ClipLoader>> clipLoaders_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

class Resources {
  public:
    static Sprite* loadSprite(std::string_view path);
    static AudioClip* loadClip(std::string_view path);
};

} // namespace platform
