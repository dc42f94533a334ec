#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class PlayerDatabase;
namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

// One looping music track and up to nine overlapping sound effects, by clip name. The player's options
// in the record switch effects and music. Lives on the persistent root.
class SoundManager : public platform::Component {
  public:
    static constexpr int MAX_AUDIOSOURCE = 10;
    static platform::Ref<SoundManager> sharedSoundManager;

    // Source 0 plays the music; 1 to 9 the effects.
    std::vector<platform::AudioSource*> arrayAudioSource;
    // The clip cache, keyed by the clip's full path; it only grows.
    std::vector<platform::AudioClip*> arrayAudioClip;
    std::vector<std::string> arrayAudioFileString;
    // Set by the root once the record exists.
    PlayerDatabase* pdb = nullptr;

    void onCreate() override;

    static platform::AudioSource* playAudio(const std::string& name);
    // Plays an effect once at `volume` with a pitch drawn in [minPitch, maxPitch]; none when nothing
    // plays (no record, effects off, empty name, or all nine effect sources busy).
    static platform::AudioSource* playAudio(const std::string& name, float volume, float minPitch,
                                            float maxPitch);
    // Starts the looping music on source 0 (volume 0 while music is off); none for an empty name.
    static platform::AudioSource* playMusic(const std::string& name);
    static void setMusicVolume(float volume);
    // Loads or makes the clip now, so that its first play does not hold up that frame.
    static void prepare(const std::string& name);

  private:
    platform::AudioClip* clipFor(const std::string& name);
};
