#include "platform/engine/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0.0f;
    _emitCarry = 0.0f;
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
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_playing) {
        _time += dt;
        _emitCarry += emissionRate * dt;
        const int whole = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(whole);
        Emit(whole);
        if (_time >= duration) {
            if (loop) {
                _time -= duration;
                Emit(burstCount);
            } else {
                _playing = false;
            }
        }
    }
    if (!_playing && _particles.empty() && disableWhenDone) {
        Owner().SetActive(false);
    }
}

}  // namespace engine
