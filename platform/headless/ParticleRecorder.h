// Records every particle effect that starts playing, with the frame, game time and the object's path;
// the latest are kept (see RecentWindow), the count per path stays exact.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <map>

#include "platform/engine/Runtime.h"
#include "platform/headless/RecentWindow.h"

namespace headless {

struct RecordedParticles {
    uint64_t frame = 0;
    double time = 0.0;
    std::string path;  // "Root/Child/Effect", as a script would name the object
    std::string sprite;
};

class ParticleRecorder final : public engine::RuntimeObserver {
public:
    void OnParticlePlayed(const engine::ParticleSystem& particles) override;

    const std::vector<RecordedParticles>& Played() const { return _played.Items(); }
    int CountAt(std::string_view path) const;
    void Clear() {
        _played.Clear();
        _counts.clear();
    }

private:
    RecentWindow<RecordedParticles> _played;
    std::map<std::string, int, std::less<>> _counts;
};

}  // namespace headless
