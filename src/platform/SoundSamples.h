#pragma once
// Decoded or synthesized sound: interleaved float samples in -1..1.
#include <vector>

namespace platform {

struct SoundSamples {
    int sampleRate = 44100;
    int channels = 1; // 1 or 2
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    float seconds() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0.0f; }
};

} // namespace platform
