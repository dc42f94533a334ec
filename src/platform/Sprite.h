#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A picture: RGBA pixels (row 0 at the top) with its size in pixels and its world size through pixelsPerUnit.
// Sprites live as long as the runtime's resource store.
class Sprite {
  public:
    std::string name;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, width x height, may be empty

    float worldWidth() const { return width / pixelsPerUnit; }
    float worldHeight() const { return height / pixelsPerUnit; }

    // Free for the drawing backend (its texture for this sprite).
    mutable std::shared_ptr<void> backendCache;
};

} // namespace platform
