#pragma once
// What a frame draws, back to front: sprites, UI images and texts, and particles, ordered by sorting layer,
// then order in the layer, then (for equal keys) canvases behind world things, then hierarchy order.
// The window backend draws this list; the UI raycast walks it from the front.
#include <cstdint>
#include <vector>

namespace platform {

class Component;
class Runtime;
class SceneObject;

struct DrawItem {
    enum class Kind { Sprite, Image, Text, Particles };
    Kind kind = Kind::Sprite;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    float alpha = 1;                   // product of the canvas groups above
    bool blocksRaycasts = true;        // no canvas group above says otherwise
    const SceneObject* mask = nullptr; // nearest object above (or itself) with a clipping mask
    int layer = 0;
    int order = 0;
    bool inCanvas = false;
    uint32_t sequence = 0; // hierarchy order
};

class DrawList {
  public:
    // Builds the list from the active objects of the runtime's scene.
    static std::vector<DrawItem> build(Runtime& runtime);
    // Builds into `out` (kept between frames to save allocations).
    static void build(Runtime& runtime, std::vector<DrawItem>& out);
};

} // namespace platform
