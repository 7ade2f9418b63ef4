// Builds the world behind the interface: the main camera with its pan and zoom, the "World" root with
// Santa, the workers, every asset figure, snow and the tap-booster effects, and the world canvas for
// speech balloons; and the world-map panel under this scene's UI root, which must be built first.
#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

inline constexpr std::string_view SPEECH_BALLOON_TEMPLATE = "Prefebs/SpeechBalloon";
inline constexpr std::string_view GIFT_GAGE_TEMPLATE = "Prefebs/GiftGage";

void BuildWorld(engine::Runtime& runtime);
