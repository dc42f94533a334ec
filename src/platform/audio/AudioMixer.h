#pragma once
// Our own mixer: a fixed set of voices, each with volume, pitch (by resampling) and looping, mixed into
// interleaved stereo float. Control calls come from the game thread, mix() from the audio thread.
#include <memory>
#include <mutex>
#include <vector>

#include "platform/SoundSamples.h"

namespace platform {

class AudioMixer {
  public:
    static constexpr int kDefaultVoices = 10;

    explicit AudioMixer(int outputRate, int voices = kDefaultVoices);

    int outputRate() const { return outputRate_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // Starts `clip` on `voice` from its beginning, replacing what played there.
    void play(int voice, std::shared_ptr<const SoundSamples> clip, float volume, float pitch, bool loop);
    void stop(int voice);
    void setVolume(int voice, float volume);
    void setPitch(int voice, float pitch);
    void setLoop(int voice, bool loop);
    bool isPlaying(int voice) const;

    // Adds nothing and writes `frames` stereo frames (2 x frames floats) of the mix into out.
    void mix(float* out, size_t frames);

  private:
    struct Voice {
        std::shared_ptr<const SoundSamples> clip;
        double position = 0; // in source frames
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
    };
    bool valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voices_.size()); }

    int outputRate_;
    std::vector<Voice> voices_;
    mutable std::mutex mutex_;
};

} // namespace platform
