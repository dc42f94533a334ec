#pragma once
// Synthesized stand-ins for the game's sounds ("SFX/..."): blips, pings, swishes, rising chords and a
// looping battle tune, chosen by the clip's name. A WAV with the same path under assets/ replaces them.
#include <string_view>

#include "platform/SoundSamples.h"

class PlaceholderSound {
  public:
    static constexpr int kSampleRate = 22050;
    // Synthesizes the clip for `path`; false when the path is not a sound of the game.
    static bool synthesize(std::string_view path, platform::SoundSamples& out);
    // Whether `path` is the battle music (the clip the game loops).
    static bool isMusic(std::string_view path);
};
