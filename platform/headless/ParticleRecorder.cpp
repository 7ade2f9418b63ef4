/*
 * Turns each started effect into a window entry and a count under its object's path, so objects
 * sharing a path share a count.
 */
#include "platform/headless/ParticleRecorder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/headless/ObjectPath.h"

namespace headless {

void ParticleRecorder::OnParticlePlayed(const engine::ParticleSystem& particles) {
    const engine::Runtime& runtime = particles.GetRuntime();
    std::string path = ObjectPath(particles.Owner());
    // The count comes first because the next line moves the path away.
    ++_counts[path];
    _played.Add({runtime.FrameCount(), runtime.Time(), std::move(path), particles.sprite});
}

int ParticleRecorder::CountAt(std::string_view path) const {
    const auto it = _counts.find(path);
    return it == _counts.end() ? 0 : it->second;
}

}  // namespace headless
