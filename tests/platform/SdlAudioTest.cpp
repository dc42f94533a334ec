/*
 * Checks the mixer's voice handling without a sound device: volume, stopping and what happens when
 * all voices are taken. The clips hold one constant value, so a mixed sample is simply the sum of
 * the playing voices times their volumes, and level reads that sum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/AudioClip.h"
#include "platform/sdl/SdlAudio.h"

using namespace platform;

namespace {

AudioClip tone(float value, int frames) {
    AudioClip c;
    c.sampleRate = 44100;
    c.channels = 1;
    c.samples.assign(static_cast<size_t>(frames), value);
    return c;
}

// Mixes 64 stereo frames and picks one sample from the block. Each call also moves the voices on
// by those 64 frames.
float level(SdlAudio& audio) {
    std::vector<float> out(64 * 2);
    audio.mixer().mix(out.data(), 64);
    return out[40];
}

} // namespace

TEST(SdlAudio, VoicesFollowTheirSourcesAndTheOldestGivesWay) {
    SdlAudio audio(false); // no device: the mixer still runs, silently
    EXPECT_FALSE(audio.hasDevice());
    AudioClip quiet = tone(0.01f, 44100);
    std::vector<int> voices;
    for (int i = 0; i < SdlAudio::kMixerVoices; ++i)
        voices.push_back(audio.startVoice(quiet, 1, 1, true));
    EXPECT_NEAR(level(audio), 0.01f * SdlAudio::kMixerVoices, 1e-4);

    // One more than the mixer holds: the first started gives way, and stopping it later touches nobody.
    AudioClip loud = tone(0.5f, 44100);
    int extra = audio.startVoice(loud, 1, 1, false);
    EXPECT_NEAR(level(audio), 0.5f + 0.01f * (SdlAudio::kMixerVoices - 1), 1e-4);
    // This handle's voice has been replaced. The unchanged level shows that a stale handle doesn't
    // stop the voice that took its place.
    audio.stopVoice(voices[0]);
    EXPECT_NEAR(level(audio), 0.5f + 0.01f * (SdlAudio::kMixerVoices - 1), 1e-4);

    audio.setVoiceVolume(extra, 0.5f);
    EXPECT_NEAR(level(audio), 0.25f + 0.01f * (SdlAudio::kMixerVoices - 1), 1e-4);
    audio.stopVoice(extra);
    // Starts at 1 because voice 0 has already given way.
    for (size_t i = 1; i < voices.size(); ++i)
        audio.stopVoice(voices[i]);
    EXPECT_EQ(level(audio), 0.0f);
    audio.stopVoice(12345); // unknown voices are ignored
    audio.setVoicePitch(-1, 2);
}
