// Builds the world behind the interface: the main camera with its pan and zoom, the "World" root with
// Santa, the workers, every asset figure, snow and the tap-booster effects, and the world canvas for
// speech balloons; and, separately, the world-map panel under the UI root.
#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

inline constexpr std::string_view SPEECH_BALLOON_TEMPLATE = "Prefebs/SpeechBalloon";

void BuildWorld(engine::Runtime& runtime);
// Needs this scene's UI root, so it runs after the UI root is built.
void BuildWorldMapPanel(engine::Runtime& runtime);
