/*
 * Checks the mixer by listening to its output: sine clips of known pitch and peak go in, and the
 * rendered stereo buffer is measured for frequency and loudness. Nothing here opens a sound
 * device, because time in the mixer passes only as frames are rendered. A test therefore moves a
 * voice along by rendering, then asks whether it is still playing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioMixer.h"

using platform::AudioMixer;
using platform::SoundSamples;

namespace {

constexpr int kRate = 44100;

// A mono sine of `hz` lasting `seconds`, peak 1.
std::shared_ptr<SoundSamples> sine(float hz, float seconds, int rate = kRate) {
    auto s = std::make_shared<SoundSamples>();
    s->sampleRate = rate;
    s->channels = 1;
    size_t n = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < n; ++i)
        s->samples.push_back(std::sin(2.0f * 3.14159265f * hz * i / rate));
    return s;
}

// Advances the mixer by `frames` and returns interleaved left and right samples, hence two floats
// per frame.
std::vector<float> render(AudioMixer& m, size_t frames) {
    std::vector<float> out(frames * 2);
    m.mix(out.data(), frames);
    return out;
}

// Frequency of the left channel from its rising zero crossings.
float frequency(const std::vector<float>& stereo, int rate) {
    // Whole crossings are counted, so the result is coarse: over a quarter second each one is
    // worth 4 Hz. A 441 Hz tone gives about 110 crossings, read as 440.
    int crossings = 0;
    size_t frames = stereo.size() / 2;
    for (size_t f = 1; f < frames; ++f)
        if (stereo[(f - 1) * 2] < 0 && stereo[f * 2] >= 0) ++crossings;
    return crossings * static_cast<float>(rate) / frames;
}

float peak(const std::vector<float>& stereo) {
    float p = 0;
    for (float v : stereo)
        p = std::max(p, std::fabs(v));
    return p;
}

} // namespace

TEST(AudioMixer, PitchResamplesFrequencyAndLength) {
    struct Case {
        float pitch;
        int clipRate;
        float expectedHz;
    } cases[] = {
        {1.0f, kRate, 441},    {2.0f, kRate, 882}, {0.5f, kRate, 220.5f}, {0.7f, kRate, 308.7f},
        {1.3f, kRate, 573.3f}, {1.0f, 22050, 441}, // a clip at another rate plays at its own speed
    };
    // The quarter second measured must fit in the shortest clip, which lasts half a second at
    // pitch 2.
    for (const auto& c : cases) {
        AudioMixer m(kRate);
        m.play(1, sine(441, 1.0f, c.clipRate), 1.0f, c.pitch, false);
        auto out = render(m, kRate / 4);
        EXPECT_NEAR(frequency(out, kRate), c.expectedHz, c.expectedHz * 0.02f) << "pitch " << c.pitch;
        // The clip lasts 1 s at pitch 1, so it ends after 1/pitch seconds of output.
        size_t total = kRate / 4;
        size_t expectedEnd = static_cast<size_t>(kRate / c.pitch);
        // Steps of 441 frames overshoot the end by less than one step, which sets the tolerance
        // below. The ten second cap ends the loop if the voice never stops.
        while (m.isPlaying(1) && total < 10 * kRate) {
            render(m, 441);
            total += 441;
        }
        EXPECT_NEAR(static_cast<double>(total), static_cast<double>(expectedEnd), 441.0)
            << "pitch " << c.pitch;
    }
}

TEST(AudioMixer, VolumeScalesAndVoicesAdd) {
    struct Case {
        float a, b;
        float peak;
    } cases[] = {
        {1.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.5f},  {0.25f, 0.25f, 0.5f},
        {0.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}, // nonsense volumes are clamped, not amplified or inverted
        {0.8f, 0.8f, 1.0f},                      // the sum is clipped to full scale
    };
    for (const auto& c : cases) {
        AudioMixer m(kRate);
        // Both voices share one clip and start together, so their peaks coincide and add: 0.25 +
        // 0.25 gives 0.5. At 441 Hz a period is exactly 100 samples, so sample 25 hits the full
        // peak.
        auto clip = sine(441, 0.5f);
        m.play(0, clip, c.a, 1.0f, false);
        m.play(5, clip, c.b, 1.0f, false);
        EXPECT_NEAR(peak(render(m, 4410)), c.peak, 0.01f) << c.a << " + " << c.b;
    }
}

TEST(AudioMixer, LiveVolumeChangeAndStop) {
    AudioMixer m(kRate);
    m.play(0, sine(441, 1.0f), 0.6f, 1.0f, true);
    EXPECT_NEAR(peak(render(m, 2000)), 0.6f, 0.01f);
    // Volume 0 silences the voice from the next render on but does not end it; only the stop below
    // does.
    m.setVolume(0, 0.0f);
    EXPECT_EQ(peak(render(m, 2000)), 0.0f);
    EXPECT_TRUE(m.isPlaying(0));
    m.stop(0);
    EXPECT_FALSE(m.isPlaying(0));
}

TEST(AudioMixer, LoopingMusicKeepsPlaying) {
    AudioMixer m(kRate);
    m.play(0, sine(441, 0.1f), 1.0f, 1.0f, true);
    for (int i = 0; i < 10; ++i)
        render(m, kRate / 10);
    EXPECT_TRUE(m.isPlaying(0));
    EXPECT_NEAR(peak(render(m, 4410)), 1.0f, 0.01f);
    // Two clip lengths are rendered after looping ends, enough to run out from wherever the voice
    // stood.
    m.setLoop(0, false);
    render(m, kRate / 5);
    EXPECT_FALSE(m.isPlaying(0));
}

TEST(AudioMixer, StereoClipKeepsItsChannels) {
    auto clip = std::make_shared<SoundSamples>();
    clip->channels = 2;
    for (int i = 0; i < 1000; ++i) {
        clip->samples.push_back(0.5f);
        clip->samples.push_back(-0.25f);
    }
    AudioMixer m(kRate);
    m.play(2, clip, 1.0f, 1.0f, false);
    auto out = render(m, 100);
    // Index 20 is the left sample of frame 10 and 21 its right one.
    EXPECT_FLOAT_EQ(out[20], 0.5f);
    EXPECT_FLOAT_EQ(out[21], -0.25f);
}

TEST(AudioMixer, BadCallsAreIgnored) {
    AudioMixer m(kRate);
    m.play(-1, sine(441, 0.1f), 1, 1, false);
    m.play(10, sine(441, 0.1f), 1, 1, false);
    m.play(3, nullptr, 1, 1, false);
    m.play(4, std::make_shared<SoundSamples>(), 1, 1, false); // empty clip
    m.setPitch(99, 2);
    m.stop(-5);
    EXPECT_FALSE(m.isPlaying(3));
    EXPECT_FALSE(m.isPlaying(4));
    EXPECT_FALSE(m.isPlaying(10));
    EXPECT_EQ(peak(render(m, 100)), 0.0f);
}
