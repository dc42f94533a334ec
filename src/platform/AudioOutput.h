#pragma once
#include "platform/AudioClip.h"

namespace platform {

// The sound device as the audio sources see it. Headless uses the silent one. Voices are numbered > 0.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual int startVoice(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void stopVoice(int voice) = 0;
    virtual void setVoiceVolume(int voice, float volume) = 0;
    virtual void setVoicePitch(int voice, float pitch) = 0;
};

class SilentAudioOutput : public AudioOutput {
  public:
    int startVoice(const AudioClip&, float, float, bool) override { return ++next_; }
    void stopVoice(int) override {}
    void setVoiceVolume(int, float) override {}
    void setVoicePitch(int, float) override {}

  private:
    int next_ = 0;
};

} // namespace platform
