#pragma once
// Sound through SDL2 audio and our own mixer (per-voice pitch, which SDL2_mixer lacks). Without an audio
// device it logs one line and stays silent; the audio sources keep their own playing state either way.
#include <memory>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/audio/AudioMixer.h"

namespace platform {

class SdlAudio : public AudioOutput {
  public:
    // Voices the mixer keeps: more than the game's ten sources, so a restart never cuts another sound.
    static constexpr int kMixerVoices = 16;

    // With open false no device is tried (benchmarks, tests): silent, but the mixer still works.
    explicit SdlAudio(bool open = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return device_ != 0; }
    AudioMixer& mixer() { return *mixer_; }

    int startVoice(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void stopVoice(int voice) override;
    void setVoiceVolume(int voice, float volume) override;
    void setVoicePitch(int voice, float pitch) override;
    // Pauses the device while the game is in the background.
    void setPaused(bool paused);

  private:
    int slotOf(int voice) const;
    static void callback(void* self, unsigned char* stream, int length);

    unsigned device_ = 0;
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<int> slotVoice_; // voice id playing in each mixer slot (0: none)
    int nextVoice_ = 0;
};

} // namespace platform
