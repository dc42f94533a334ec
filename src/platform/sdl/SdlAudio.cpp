/*
 * Plays clips by giving each start a new voice id and a mixer slot; SDL's callback then pulls the
 * mixed sound from the mixer. slotVoice_ links the two: later calls look up the slot by voice id,
 * and an id whose slot has been taken over is ignored. The mixer exists with or without a device,
 * so callers need no special case for silence.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace platform {
namespace {

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// Asking SDL for a device where there is none makes the sound libraries print pages of errors; look first.
bool soundMayExist() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    if (exists("/dev/snd")) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
        return exists(std::string(run) + "/pulse/native") || exists(std::string(run) + "/pipewire-0");
    return false;
}

} // namespace

SdlAudio::SdlAudio(bool open) {
    int rate = 44100;
    if (open && !soundMayExist()) {
        Log::warning("Audio: no audio device; the game runs silent");
    } else if (open) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::warning(std::string("Audio: no audio device (") + SDL_GetError() +
                         "); the game runs silent");
        } else {
            SDL_AudioSpec want{}, have{};
            want.freq = 44100;
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = &SdlAudio::callback;
            want.userdata = this;
            // Only the frequency may differ from the request; SDL converts the rest itself, so the
            // callback can count on stereo floats. The mixer is then built for the rate the device
            // really got.
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
            if (device_ == 0) {
                Log::warning(std::string("Audio: no audio device (") + SDL_GetError() +
                             "); the game runs silent");
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            } else {
                rate = have.freq;
            }
        }
    }
    mixer_ = std::make_unique<AudioMixer>(rate, kMixerVoices);
    slotVoice_.assign(kMixerVoices, 0);
    // SDL opens a device paused. It is released only now, when the mixer the callback reads
    // exists.
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Closing the device ends the callbacks before the members, the mixer among them, are
        // destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::callback(void* self, unsigned char* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // A stereo float frame is 8 bytes, so a stream of 8192 bytes asks for 1024 frames.
    audio->mixer_->mix(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
}

int SdlAudio::slotOf(int voice) const {
    // Zero marks a slot never used, so it must not match as a voice.
    if (voice <= 0) return -1;
    for (size_t i = 0; i < slotVoice_.size(); ++i)
        if (slotVoice_[i] == voice) return static_cast<int>(i);
    return -1;
}

int SdlAudio::startVoice(const AudioClip& clip, float volume, float pitch, bool loop) {
    // The mixer's copy of the samples lives with the clip, made once.
    auto samples = std::static_pointer_cast<const SoundSamples>(clip.backendCache);
    // The copy is made only while the cache is empty; later changes to the clip's samples are not
    // heard as long as it is set.
    if (!samples) {
        auto made = std::make_shared<SoundSamples>();
        made->sampleRate = clip.sampleRate;
        made->channels = clip.channels;
        made->samples = clip.samples;
        samples = made;
        clip.backendCache = made;
    }
    int voice = ++nextVoice_;
    // A free slot, else the one started longest ago.
    int slot = -1;
    for (int i = 0; i < kMixerVoices && slot < 0; ++i)
        if (!mixer_->isPlaying(i)) slot = i;
    // Ids only grow, so the smallest one started first: with 5, 3 and 9 in the slots, the slot
    // holding 3 is taken. Its old id then no longer finds a slot, and a late stopVoice(3) cannot
    // stop the new sound.
    if (slot < 0) {
        slot = 0;
        for (int i = 1; i < kMixerVoices; ++i)
            if (slotVoice_[static_cast<size_t>(i)] < slotVoice_[static_cast<size_t>(slot)]) slot = i;
    }
    slotVoice_[static_cast<size_t>(slot)] = voice;
    mixer_->play(slot, samples, volume, pitch, loop);
    return voice;
}

void SdlAudio::stopVoice(int voice) {
    int slot = slotOf(voice);
    if (slot >= 0) mixer_->stop(slot);
}

void SdlAudio::setVoiceVolume(int voice, float volume) {
    int slot = slotOf(voice);
    if (slot >= 0) mixer_->setVolume(slot, volume);
}

void SdlAudio::setVoicePitch(int voice, float pitch) {
    int slot = slotOf(voice);
    if (slot >= 0) mixer_->setPitch(slot, pitch);
}

void SdlAudio::setPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace platform
