/*
 * Simulates a particle emitter step by step. play opens emission; simulate then ages and moves the
 * live particles, drops expired ones and turns elapsed time into calls to emit. emitting_ gates
 * only new particles, so after stop the others keep moving until their lifetime runs out.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace platform {

void ParticleSystem::play() {
    emitting_ = true;
    emitClock_ = 0;
    emitCarry_ = 0;
    if (burstCount > 0) emit(burstCount);
}

void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::onEnable() {
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        play();
    }
}

void ParticleSystem::onUpdate() {
    simulate(Time::deltaTime());
}

void ParticleSystem::emit(int count) {
    Vec3 origin = gameObject() ? gameObject()->worldPosition() : Vec3{};
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // 90 degrees points straight up, so a spreadDegrees of 0 fires upwards and 180 covers the
        // full circle.
        float angle = (90.0f + random_.range(-spreadDegrees, spreadDegrees)) * 3.14159265f / 180.0f;
        Vec3 dir{std::cos(angle), std::sin(angle), 0};
        p.position = origin + dir * (shapeRadius * random_.value());
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt < 0) dt = 0;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    emitClock_ += dt;
    emitCarry_ += emissionRate * dt;
    // The fraction is carried over: at rate 10 and dt 0.05 each step adds 0.5, so one particle
    // appears every second step instead of none.
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    if (n > 0) emit(n);
    if (duration > 0 && emitClock_ >= duration) {
        if (looping) {
            emitClock_ = std::fmod(emitClock_, duration);
            if (burstCount > 0) emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
}

} // namespace platform
