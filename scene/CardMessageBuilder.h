// Builds the story card spawned as "Prefebs/CardMessage"; it stands in with a close button until the
// story screens give it its card set.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

engine::GameObject* BuildCardMessage(engine::Runtime& runtime, engine::GameObject* parent);
