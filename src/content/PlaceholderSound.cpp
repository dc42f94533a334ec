/*
 * Builds clips by mixing tones and filtered noise into one float buffer. `synthesize` tests the
 * name against keywords, picks a recipe and adds its voices through `Synth`. A hash of the name
 * shifts the pitch or seeds the noise in many recipes, so effects differ while one name keeps
 * giving the same clip.
 */
#include "content/PlaceholderSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr int kRate = PlaceholderSound::kSampleRate;

// Compares lowered copies, so case counts on neither side. The cast to unsigned char is needed
// because `tolower` is undefined for negative characters.
bool contains(std::string_view s, std::string_view p) {
    std::string a(s), b(p);
    std::transform(a.begin(), a.end(), a.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(b.begin(), b.end(), b.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a.find(b) != std::string::npos;
}

// Relies on unsigned wrap-around in the multiply. Case matters here, unlike in `contains`, so two
// spellings of a name can get different pitches.
uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -9 about 261.6.
float noteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// Borrows the caller's buffer, which must outlive it. Voices are added to what is already there
// and `ensure` only lengthens with silence, so they may overlap and come in any order.
struct Synth {
    std::vector<float>& out;

    void ensure(size_t n) {
        if (out.size() < n) out.resize(n, 0.0f);
    }
    // A tone with a quick attack and exponential decay; `sweep` multiplies the frequency over its length.
    void tone(float start, float seconds, float hz, float gain, float sweep = 1.0f, bool square = false) {
        // Neither time may be negative, since both become unsigned sample counts.
        size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(seconds * kRate);
        ensure(s0 + n);
        float phase = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            float f = hz * std::pow(sweep, t);
            // Summing the phase keeps the wave continuous while the frequency moves: with a sweep
            // of 0.4, a 420 Hz tone slides towards 168 Hz.
            phase += kTwoPi * f / kRate;
            float wave = square ? (std::sin(phase) >= 0 ? 0.6f : -0.6f) : std::sin(phase);
            // The ramp lasts about 88 samples, so the tone does not start with a click; the decay
            // falls to about 0.018 by the end.
            float env = std::min(1.0f, static_cast<float>(i) / (0.004f * kRate)) * std::exp(-4.0f * t);
            out[s0 + i] += wave * env * gain;
        }
    }
    void noise(float start, float seconds, float gain, uint32_t seed) {
        size_t s0 = static_cast<size_t>(start * kRate), n = static_cast<size_t>(seconds * kRate);
        ensure(s0 + n);
        float low = 0;
        for (size_t i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and map to the range from -1 to just under 1.
            float white = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
            low += (white - low) * 0.35f; // soften the hiss
            float t = static_cast<float>(i) / static_cast<float>(n);
            out[s0 + i] += low * gain * (1 - t) * (1 - t);
        }
    }
};

void music(Synth& s) {
    // Eight bars in 4/4 at 120 beats a minute over I-V-vi-IV in C: 16 s that loop seamlessly.
    const float beat = 0.5f;
    const int roots[4] = {-9, -2, 0, -4}; // C, G, A, F relative to A4
    const int melody[32] = {3, 7, 10, 7,  5,  2, 5, 7, 3, 0, 3, 7, 8, 7, 5, 3,
                            3, 7, 10, 12, 10, 7, 5, 7, 8, 7, 5, 3, 2, 3, 5, 3};
    const size_t total = static_cast<size_t>(32 * 2 * beat * kRate);
    s.ensure(total);
    for (int bar = 0; bar < 8; ++bar) {
        int root = roots[bar % 4];
        for (int b = 0; b < 4; ++b) {
            float t = (bar * 4 + b) * beat;
            s.tone(t, beat * 0.9f, noteHz(root - 12), 0.22f);
            s.tone(t + beat / 2, beat * 0.4f, noteHz(root), 0.06f, 1.0f, true);
        }
    }
    for (int i = 0; i < 64; ++i) {
        s.tone(i * beat, beat * 0.95f, noteHz(melody[i % 32]), 0.13f, 1.0f, true);
    }
    s.out.resize(total);
}

} // namespace

bool PlaceholderSound::isMusic(std::string_view path) {
    return contains(path, "music") || contains(path, "bgm");
}

bool PlaceholderSound::synthesize(std::string_view path, platform::SoundSamples& out) {
    // The prefix is case-sensitive, and a bare "SFX/" is refused too. `out` is left untouched on
    // failure.
    if (path.substr(0, 4) != "SFX/" || path.size() <= 4) return false;
    std::string_view name = path.substr(4);
    out.sampleRate = kRate;
    out.channels = 1;
    // Voices add to the buffer, so samples left from an earlier clip would sound through this one.
    out.samples.clear();
    Synth s{out.samples};
    uint32_t h = hashOf(name);
    float pitch = 1.0f + static_cast<float>(h % 9) * 0.04f; // related sounds still differ a little

    // The first match wins, so the order of the branches matters: a name with both "coin" and
    // "open" gets the coin pings, not the arpeggio.
    if (isMusic(path)) {
        music(s);
    } else if (contains(name, "coin") || contains(name, "gold")) {
        s.tone(0, 0.12f, 1318.5f * pitch, 0.35f);
        s.tone(0.07f, 0.25f, 1760.0f * pitch, 0.35f);
    } else if (contains(name, "attack") || contains(name, "kick") || contains(name, "miss")) {
        s.noise(0, 0.16f, contains(name, "miss") ? 0.3f : 0.6f, h);
        s.tone(0, 0.12f, (contains(name, "kick") ? 180.0f : 420.0f) * pitch, 0.4f, 0.4f);
    } else if (contains(name, "drag") || contains(name, "whistle") || contains(name, "change")) {
        s.tone(0, 0.18f, 500.0f * pitch, 0.3f, contains(name, "end") ? 0.6f : 1.8f);
    } else if (contains(name, "skill") || contains(name, "level") || contains(name, "star") ||
               contains(name, "rebirth") || contains(name, "craft") || contains(name, "open") ||
               contains(name, "equip") || contains(name, "reroll") || contains(name, "refine") ||
               contains(name, "halloween") || contains(name, "complete") || contains(name, "toy") ||
               contains(name, "petfood") || contains(name, "milk") || contains(name, "lantern")) {
        // A rising major arpeggio, its root picked from the name so each effect has its own colour.
        int root = static_cast<int>(h % 7) - 3;
        // Semitones above the root: root 0 gives about 440, 554, 659 and 880 Hz. Notes start 0.06
        // s apart but last 0.3 s, so they ring together.
        const int steps[4] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i)
            s.tone(i * 0.06f, 0.3f, noteHz(root + steps[i]), 0.22f);
    } else if (contains(name, "cancel")) {
        s.tone(0, 0.1f, 600.0f, 0.35f);
        s.tone(0.08f, 0.14f, 400.0f, 0.35f);
    } else {
        // Clicks, selections, pops: one short blip.
        s.tone(0, 0.07f, 880.0f * pitch, 0.4f, 1.2f, true);
    }
    for (float& v : out.samples)
        v = std::clamp(v, -1.0f, 1.0f);
    return true;
}
