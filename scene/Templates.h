// Registers the templates spawned by name: the clear-all popup, the card message and the particle
// effects.
#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

inline constexpr std::string_view PARTICLE_COIN_TEMPLATE = "Particles/Coin";
inline constexpr std::string_view PARTICLE_TOUCH_EFFECT_TEMPLATE = "Particles/TouchEffect";
inline constexpr std::string_view PARTICLE_SMOKE_TEMPLATE = "Particles/Smoke";
inline constexpr std::string_view PARTICLE_CLICK_MISSION_TEMPLATE = "Particles/ClickMission";

void RegisterTemplates(engine::Runtime& runtime);
