// A burst or stream of short-lived sprites. When it has played and finished (not looping, every particle
// gone) it switches its object off, so pooled effects free themselves.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SpriteNote.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
};

class ParticleSystem : public Component {
public:
    std::string sprite;
    // The host's own note on `sprite`, for drawing.
    mutable SpriteNote spriteNote;
    Color color = Color::White();
    float duration = 1.0f;
    bool loop = false;
    // Plays the moment it is enabled, with the settings it has then: scene code creates effects hidden,
    // sets them up and shows them.
    bool playOnEnable = true;
    // Particles per second while playing, plus `burstCount` at the start of every cycle.
    float emissionRate = 10.0f;
    int burstCount = 0;
    float startSize = 0.3f;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float gravity = 0.0f;
    int sortingOrder = 100;
    bool disableWhenDone = true;

    void Play();
    void Stop();
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _played = false;
    double _time = 0.0;
    double _emitCarry = 0.0;
};

}  // namespace engine
