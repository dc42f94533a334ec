#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

// The keys the game reads.
enum class Key { Escape, E, R, Q, D, A, S, O, K, L, P, T, Y };
inline constexpr int keyCount = 13;

const char* keyName(Key key);
// Parses a key name as written in scripts ("Escape" or "Esc", "E", "d", ...), case-insensitive.
std::optional<Key> keyFromName(std::string_view name);

enum class PointerPhase { Began, Moved, Ended, Canceled };

// One pointer change in this frame; the object under its position takes it, as under a finger.
struct PointerSample {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position;
};

// The input of one frame, filled by the backend at the start of the frame.
struct InputState {
    std::array<bool, keyCount> held{}, down{}, up{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mousePosition;
    Vec2 wheel; // mouse-wheel notches turned in this frame (y > 0 away from the player)
    std::vector<PointerSample> pointers;

    // Clears the edges of the previous frame; held state stays.
    void beginFrame();
    void pressKey(Key key);
    void releaseKey(Key key);
};

// Input of the current frame. Screen positions are pixels, origin at the lower-left corner, y up.
class Input {
  public:
    static bool getKeyDown(Key key); // pressed in this frame
    static bool getKeyUp(Key key);   // released in this frame
    static bool getKey(Key key);     // held
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button); // released anywhere in this frame
    static bool getMouseButton(int button);
    static Vec2 mousePosition();
};

} // namespace platform
