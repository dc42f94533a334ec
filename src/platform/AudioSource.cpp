/*
 * Starts a voice at the runtime's audio output and counts the play position itself, frame by
 * frame, without asking the output. A voice number of 0 means there is no voice to adjust or stop.
 */
#include "platform/AudioSource.h"

#include "platform/AudioClip.h"
#include "platform/AudioOutput.h"
#include "platform/Runtime.h"
#include "platform/Time.h"

namespace platform {

namespace {
AudioOutput* output() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->audio() : nullptr;
}
} // namespace

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (playing_ && voice_ && output()) output()->setVoiceVolume(voice_, volume);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    if (playing_ && voice_ && output()) output()->setVoicePitch(voice_, pitch);
}

void AudioSource::play() {
    // Ends the old voice first, as its number is about to be overwritten.
    stop();
    if (!clip || !isActiveAndEnabled()) return;
    playing_ = true;
    position_ = 0;
    if (AudioOutput* out = output()) voice_ = out->startVoice(*clip, volume_, pitch_, loop);
}

void AudioSource::stop() {
    if (playing_ && voice_ && output()) output()->stopVoice(voice_);
    playing_ = false;
    voice_ = 0;
    position_ = 0;
}

void AudioSource::onUpdate() {
    if (!playing_ || !clip) return;
    // At pitch 2 a 3-second clip ends after 1.5 seconds; a negative pitch holds the position
    // still.
    position_ += Time::unscaledDeltaTime() * static_cast<double>(pitch_ > 0 ? pitch_ : 0);
    double len = clip->length();
    if (position_ >= len) {
        // The length check keeps an empty clip from looping here forever.
        if (loop && len > 0) {
            while (position_ >= len)
                position_ -= len;
        } else {
            stop();
        }
    }
}

void AudioSource::onDisable() {
    stop();
}

} // namespace platform
