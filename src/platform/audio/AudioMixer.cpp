/*
 * Mixes the playing voices into a stereo float buffer, resampling each to the output rate. Control
 * calls change a voice under mutex_, and mix() holds the same lock while it reads the voices, so a
 * change takes effect between two blocks and not inside one. A voice that does not loop ends by
 * itself when mix() finds its position past the clip.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// std::clamp would pass NaN through, hence the finite test; an infinite volume becomes silence
// too.
float clampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
// Pitch 0 holds the sound still; we do not play backwards.
float clampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, 0.0f, 4.0f) : 1.0f;
}

} // namespace

AudioMixer::AudioMixer(int outputRate, int voices)
    : outputRate_(outputRate > 0 ? outputRate : 44100), voices_(static_cast<size_t>(std::max(voices, 0))) {}

void AudioMixer::play(int voice, std::shared_ptr<const SoundSamples> clip, float volume, float pitch,
                      bool loop) {
    std::lock_guard lock(mutex_);
    if (!valid(voice)) return;
    Voice& v = voices_[static_cast<size_t>(voice)];
    // Judged before clip is moved from. An unusable clip still replaces the old one, so the voice
    // falls silent.
    bool usable =
        clip && clip->frames() > 0 && clip->sampleRate > 0 && (clip->channels == 1 || clip->channels == 2);
    v.clip = usable ? std::move(clip) : nullptr;
    v.position = 0;
    v.volume = clampVolume(volume);
    v.pitch = clampPitch(pitch);
    v.loop = loop;
    v.playing = usable;
}

void AudioMixer::stop(int voice) {
    std::lock_guard lock(mutex_);
    // The voice keeps its hold on the clip until the next play() replaces it.
    if (valid(voice)) voices_[static_cast<size_t>(voice)].playing = false;
}

void AudioMixer::setVolume(int voice, float volume) {
    std::lock_guard lock(mutex_);
    if (valid(voice)) voices_[static_cast<size_t>(voice)].volume = clampVolume(volume);
}

void AudioMixer::setPitch(int voice, float pitch) {
    std::lock_guard lock(mutex_);
    if (valid(voice)) voices_[static_cast<size_t>(voice)].pitch = clampPitch(pitch);
}

void AudioMixer::setLoop(int voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (valid(voice)) voices_[static_cast<size_t>(voice)].loop = loop;
}

bool AudioMixer::isPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    return valid(voice) && voices_[static_cast<size_t>(voice)].playing;
}

void AudioMixer::mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.playing || !v.clip) continue;
        const SoundSamples& clip = *v.clip;
        const size_t length = clip.frames();
        // Source frames per output frame: a 22050 Hz clip on a 44100 Hz output steps 0.5 at pitch
        // 1 and 1 at pitch 2.
        const double step = static_cast<double>(v.pitch) * clip.sampleRate / outputRate_;
        const bool stereo = clip.channels == 2;
        const float* s = clip.samples.data();
        for (size_t f = 0; f < frames; ++f) {
            if (v.position >= static_cast<double>(length)) {
                if (!v.loop) {
                    v.playing = false;
                    break;
                }
                // fmod keeps the fraction, so 100.5 in a clip of 100 frames goes on at 0.5, and it
                // also copes with a step longer than the clip.
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            // Linear interpolation between neighbouring source frames; the last frame of a loop blends
            // into the first so the seam does not click.
            size_t i0 = static_cast<size_t>(v.position);
            // Without a loop the last frame blends with itself, which avoids reading past the
            // samples.
            size_t i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
            float t = static_cast<float>(v.position - static_cast<double>(i0));
            float l, r;
            if (stereo) {
                l = s[i0 * 2] + (s[i1 * 2] - s[i0 * 2]) * t;
                r = s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * t;
            } else {
                l = r = s[i0] + (s[i1] - s[i0]) * t;
            }
            out[f * 2] += l * v.volume;
            out[f * 2 + 1] += r * v.volume;
            v.position += step;
        }
    }
    // Limited only after all voices are summed: two at 0.8 make 1.6, cut to 1.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace platform
