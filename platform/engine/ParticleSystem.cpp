/*
 * Each Update first ages and moves the living particles, then adds new ones for the elapsed time,
 * then checks whether the effect is over. Play resets the clock and the emission carry but leaves
 * particles from an earlier run alive. After Stop the remaining particles live out their time, and
 * only then can the object switch off.
 */
#include "platform/engine/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

namespace {
// Game time is a sum of frame times; sixty frames of 1/60 s must count as one second.
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::Play() {
    _playing = true;
    _played = true;
    _time = 0.0;
    _emitCarry = 0.0;
    Emit(burstCount);
    GetRuntime().NotifyParticlePlayed(*this);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    Random& random = GetRuntime().GetRandom();
    const Vec3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        const float angle = random.Range(0.0f, 6.2831853f);
        const float speed = startSpeed * random.Range(0.5f, 1.0f);
        _particles.push_back(Particle{origin,
                                      {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f},
                                      0.0f,
                                      startLifetime,
                                      startSize});
    }
}

void ParticleSystem::Update() {
    const double dt = GetRuntime().DeltaTime();
    const float step = static_cast<float>(dt);
    for (auto& p : _particles) {
        p.age += step;
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // move.
        p.velocity.y -= gravity * step;
        p.position = p.position + p.velocity * step;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_playing) {
        _time += dt;
        // The carry keeps fractions of a particle between frames: at rate 10 and 1/60 s steps it
        // grows by about 0.167, so one particle appears every sixth frame.
        _emitCarry += static_cast<double>(emissionRate) * dt;
        const int whole = static_cast<int>(std::floor(_emitCarry + TIME_EPSILON));
        _emitCarry -= whole;
        Emit(whole);
        if (_time + TIME_EPSILON >= duration) {
            if (loop) {
                _time -= duration;
                Emit(burstCount);
            } else {
                _playing = false;
            }
        }
    }
    if (_played && !_playing && _particles.empty() && disableWhenDone) {
        // Cleared first, so the switch-off happens once per Play.
        _played = false;
        Owner().SetActive(false);
    }
}

}  // namespace engine
