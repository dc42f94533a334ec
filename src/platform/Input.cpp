/*
 * Keeps key state as held flags plus edges that last one frame, and answers queries from the
 * current runtime's state. beginFrame must run before the frame's presses and releases are fed in,
 * or it would wipe them. Without a runtime, queries report nothing pressed and a zero position.
 */
#include "platform/Input.h"

#include <cctype>

#include "platform/Runtime.h"

namespace platform {

namespace {
// Indexed by the Key value, so the order must match the enum.
constexpr const char* keyNames[keyCount] = {"Escape", "E", "R", "Q", "D", "A", "S",
                                            "O",      "K", "L", "P", "T", "Y"};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values, hence the casts to unsigned char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const InputState* state() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->input() : nullptr;
}
bool validButton(int b) {
    return b >= 0 && b < 3;
}
} // namespace

const char* keyName(Key key) {
    return keyNames[static_cast<int>(key)];
}

std::optional<Key> keyFromName(std::string_view name) {
    if (equalsIgnoreCase(name, "Esc")) return Key::Escape;
    for (int i = 0; i < keyCount; ++i)
        if (equalsIgnoreCase(name, keyNames[i])) return static_cast<Key>(i);
    return std::nullopt;
}

void InputState::beginFrame() {
    down.fill(false);
    up.fill(false);
    mouseDown.fill(false);
    mouseUp.fill(false);
    pointers.clear();
    wheel = Vec2{};
}

// A repeated press of a held key makes no new edge. Press and release within one frame leave both
// down and up set and held false, so a quick tap is not lost.
void InputState::pressKey(Key key) {
    auto i = static_cast<size_t>(key);
    if (!held[i]) down[i] = true;
    held[i] = true;
}

void InputState::releaseKey(Key key) {
    auto i = static_cast<size_t>(key);
    if (held[i]) up[i] = true;
    held[i] = false;
}

bool Input::getKeyDown(Key key) {
    return state() && state()->down[static_cast<size_t>(key)];
}
bool Input::getKeyUp(Key key) {
    return state() && state()->up[static_cast<size_t>(key)];
}
bool Input::getKey(Key key) {
    return state() && state()->held[static_cast<size_t>(key)];
}
bool Input::getMouseButtonDown(int b) {
    // The range is checked first, as the arrays hold three buttons.
    return validButton(b) && state() && state()->mouseDown[size_t(b)];
}
bool Input::getMouseButtonUp(int b) {
    return validButton(b) && state() && state()->mouseUp[size_t(b)];
}
bool Input::getMouseButton(int b) {
    return validButton(b) && state() && state()->mouseHeld[size_t(b)];
}
Vec2 Input::mousePosition() {
    return state() ? state()->mousePosition : Vec2{};
}

} // namespace platform
