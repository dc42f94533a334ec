#pragma once
// Pictures and sounds from files under the assets folder: "assets/<path>.png" and "assets/<path>.wav" take
// the place of the placeholders with the same path. A broken file is reported once and skipped.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip;
class ResourceStore;
class Sprite;

class SdlAssetFiles {
  public:
    // Adds the PNG and WAV loaders to the store, above the placeholders (priority).
    static void install(ResourceStore& store, std::string root, int priority);
    // The assets folder: next to the working directory, or beside the program's build folder.
    static std::string defaultRoot();
    static std::unique_ptr<Sprite> loadPng(const std::string& file, std::string name);
    static std::unique_ptr<AudioClip> loadWav(const std::string& file, std::string name);
    // A resource path names a file inside the assets folder only: relative, no "..", no odd characters.
    static bool safePath(std::string_view path);
};

} // namespace platform
