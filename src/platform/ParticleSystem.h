#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Random.h"

namespace platform {

class Sprite;

// A simple emitter simulated in game time, headless included (so isAlive() means the same everywhere).
// Particles live in world space.
class ParticleSystem : public Component {
  public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color = Color::white();
    };

    // Emission set-up (content decides the looks).
    float duration = 1;      // seconds of emission per play
    bool looping = false;    // emit again after each duration
    bool playOnAwake = true; // play when the component is enabled the first time
    float startLifetime = 1; // seconds
    float startSpeed = 2;    // world units per second, in a random direction within spreadDegrees of up
    float spreadDegrees = 180;
    float startSize = 0.1f;
    float emissionRate = 10; // particles per second while emitting
    int burstCount = 0;      // particles at the start of each duration
    float gravity = 0;       // world units per second squared, downwards
    int maxParticles = 200;
    float shapeRadius = 0;
    Sprite* sprite = nullptr;
    Color startColor = Color::white();
    // Empty: drawn by where the emitter sits (its canvas, the figure it belongs to, else just over the UI
    // canvas of its layer). Set: drawn in this sorting layer and order instead.
    std::string sortingLayer;
    int sortingOrder = 0;

    void play();
    void stop();  // stops emitting; live particles run out
    void clear(); // removes live particles
    bool isPlaying() const { return emitting_; }
    // Emitting or still showing live particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnable() override;
    void onUpdate() override;
    // Advances the simulation by dt seconds.
    void simulate(float dt);

  private:
    void emit(int count);
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool playedOnAwake_ = false;
    float emitClock_ = 0;
    float emitCarry_ = 0;
    RandomGenerator random_{0x9e3779b97f4a7c15ull};
};

} // namespace platform
