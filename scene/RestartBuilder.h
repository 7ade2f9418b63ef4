// Builds the clear-all message spawned as "Prefebs/Restart" from the settings: the question, then a
// second confirmation before anything is deleted.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

engine::GameObject* BuildRestart(engine::Runtime& runtime, engine::GameObject* parent);
