// The order the scene is drawn in: world sprites and particles through the camera, then world-space
// canvases, then screen-space canvases on top.
#pragma once

#include <cstddef>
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
    int sortingOrder = 0;
    float depth = 0.0f;          // from the camera
    std::size_t sceneOrder = 0;  // place in a walk of the scene
};

// Effective sprites and particle systems: lower sorting orders first, within one order the farther
// first, then scene order. Fills `order`, whose room is kept from frame to frame.
void WorldDrawOrder(const engine::Runtime& runtime, const engine::Camera& camera,
                    std::vector<WorldDrawable>& order);
std::vector<WorldDrawable> WorldDrawOrder(const engine::Runtime& runtime, const engine::Camera& camera);

// Effective canvases that are not inside another canvas (a nested canvas draws with its parent's tree,
// as it takes input): world-space ones first, then screen-space ones; each kind by sorting order, then
// in scene order.
void CanvasDrawOrder(const engine::Runtime& runtime, std::vector<const engine::Canvas*>& order);
std::vector<const engine::Canvas*> CanvasDrawOrder(const engine::Runtime& runtime);

}  // namespace sdl
