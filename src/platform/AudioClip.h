#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound: interleaved float samples in -1..1.
class AudioClip {
  public:
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    // Length in seconds.
    double length() const {
        return (sampleRate > 0 && channels > 0) ? double(samples.size()) / channels / sampleRate : 0.0;
    }
    mutable std::shared_ptr<void> backendCache;
};

} // namespace platform
