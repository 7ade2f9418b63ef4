// The order the scene is drawn in: world sprites and particles through the camera, then world-space
// canvases, then screen-space canvases on top.
#pragma once

#include <vector>

namespace engine {
class Camera;
class Canvas;
class ParticleSystem;
class Runtime;
class SpriteRenderer;
}  // namespace engine

namespace sdl {

// Exactly one of the two is set.
struct WorldDrawable {
    const engine::SpriteRenderer* sprite = nullptr;
    const engine::ParticleSystem* particles = nullptr;
};

// Effective sprites and particle systems: lower sorting orders first, within one order the farther
// first, then scene order.
std::vector<WorldDrawable> WorldDrawOrder(const engine::Runtime& runtime, const engine::Camera& camera);

// Effective canvases that are not inside another canvas (a nested canvas draws with its parent's tree,
// as it takes input): world-space ones first, then screen-space ones; each kind by sorting order, then
// in scene order.
std::vector<const engine::Canvas*> CanvasDrawOrder(const engine::Runtime& runtime);

}  // namespace sdl
