/*
 * Two walks of the scene's roots gather what is to be drawn, one for sprites and particle systems
 * and one for canvases, and each list is then sorted into drawing order. Both walks go parent
 * before child and leave out a hidden or dying object with everything below it. The lists hold
 * plain pointers into the scene, so they are good only while those components live.
 */
#include "platform/sdl/DrawOrder.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"

namespace sdl {

namespace {

bool Visible(const engine::GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroyPending();
}

void CollectWorld(const engine::GameObject& object, const engine::Camera& camera,
                  std::vector<WorldDrawable>& out) {
    // Returning here drops the whole subtree, so a branch with nothing to draw costs one check
    // instead of a full walk.
    if (!Visible(object) || !object.HasWorldDrawersBelow()) {
        return;
    }
    // Most objects of the world only place their children.
    if (object.HasWorldDrawers()) {
        // Depth is taken once from the object's position, so all its drawers share it and fall
        // back on scene order among themselves.
        const float depth = camera.WorldToScreenPoint(object.GetTransform().Position()).z;
        for (const auto& component : object.Components()) {
            if (!component->IsEffective()) {
                continue;
            }
            if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get())) {
                // `out.size()` is read before the push, so it equals the entry's own index and no
                // two entries share a scene order.
                out.push_back({sprite, nullptr, sprite->sortingOrder, depth, out.size()});
            } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
                out.push_back({nullptr, particles, particles->sortingOrder, depth, out.size()});
            }
        }
    }
    for (const auto& child : object.Children()) {
        CollectWorld(*child, camera, out);
    }
}

void CollectCanvases(const engine::GameObject& object, std::vector<const engine::Canvas*>& out) {
    if (!Visible(object)) {
        return;
    }
    // The walk stops at an effective canvas, which keeps nested ones out of the list. A canvas
    // that is not effective does not stop it, so canvases further down can still be collected on
    // their own.
    if (const auto* canvas = object.GetComponent<engine::Canvas>(); canvas && canvas->IsEffective()) {
        out.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children()) {
        CollectCanvases(*child, out);
    }
}

}  // namespace

void WorldDrawOrder(const engine::Runtime& runtime, const engine::Camera& camera,
                    std::vector<WorldDrawable>& order) {
    order.clear();
    for (const auto& root : runtime.Roots()) {
        CollectWorld(*root, camera, order);
    }
    // The scene order breaks ties, so a plain sort keeps the order stable without a stable sort's buffer.
    std::sort(order.begin(), order.end(), [](const WorldDrawable& a, const WorldDrawable& b) {
        // Entries of (order 0, depth 5), (order 1, depth 20) and (order 0, depth 9) come out with
        // depths 9, 5, 20: sorting order decides first, and depth counts only within it.
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.sceneOrder < b.sceneOrder;
    });
}

std::vector<WorldDrawable> WorldDrawOrder(const engine::Runtime& runtime, const engine::Camera& camera) {
    std::vector<WorldDrawable> order;
    WorldDrawOrder(runtime, camera, order);
    return order;
}

void CanvasDrawOrder(const engine::Runtime& runtime, std::vector<const engine::Canvas*>& order) {
    order.clear();
    for (const auto& root : runtime.Roots()) {
        CollectCanvases(*root, order);
    }
    // Every mode other than ScreenSpaceOverlay falls in the first group, whatever its sorting
    // order.
    const auto before = [](const engine::Canvas* a, const engine::Canvas* b) {
        const bool aOverlay = a->renderMode == engine::eRenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode == engine::eRenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) {
            return !aOverlay;
        }
        return a->sortingOrder < b->sortingOrder;
    };
    // A handful of canvases: an insertion sort keeps scene order among equals and needs no buffer.
    for (size_t i = 1; i < order.size(); ++i) {
        // Swaps happen only when one canvas is strictly before the other, so equals never pass
        // each other. Overlay 1, world 7, overlay 0 becomes world 7, overlay 0, overlay 1.
        for (size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
}

std::vector<const engine::Canvas*> CanvasDrawOrder(const engine::Runtime& runtime) {
    std::vector<const engine::Canvas*> order;
    CanvasDrawOrder(runtime, order);
    return order;
}

}  // namespace sdl
