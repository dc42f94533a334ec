#pragma once
#include "platform/Component.h"

namespace platform {

class AudioClip;

// Plays a clip through the backend's audio output. Whether it is playing follows the clip's length and the
// pitch in play time (the same headless and with sound); disabling the component or its object stops it.
class AudioSource : public Component {
  public:
    AudioClip* clip = nullptr;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return position_; }

    void onUpdate() override;
    void onDisable() override;

  private:
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    double position_ = 0;
    int voice_ = 0;
};

} // namespace platform
