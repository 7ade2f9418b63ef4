#include "platform/headless/ParticleRecorder.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/headless/ObjectPath.h"

namespace headless {

void ParticleRecorder::OnParticlePlayed(const engine::ParticleSystem& particles) {
    const engine::Runtime& runtime = particles.GetRuntime();
    _played.push_back(
        {runtime.FrameCount(), runtime.Time(), ObjectPath(particles.Owner()), particles.sprite});
}

int ParticleRecorder::CountAt(std::string_view path) const {
    return static_cast<int>(std::count_if(_played.begin(), _played.end(),
                                          [&](const RecordedParticles& p) { return p.path == path; }));
}

}  // namespace headless
