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

struct SortedDrawable {
    WorldDrawable drawable;
    int sortingOrder = 0;
    float depth = 0.0f;
};

bool Visible(const engine::GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsDestroyPending();
}

void CollectWorld(const engine::GameObject& object, const engine::Camera& camera,
                  std::vector<SortedDrawable>& out) {
    if (!Visible(object)) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEffective()) {
            continue;
        }
        const float depth = camera.WorldToScreenPoint(object.GetTransform().Position()).z;
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get())) {
            out.push_back({{sprite, nullptr}, sprite->sortingOrder, depth});
        } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
            out.push_back({{nullptr, particles}, particles->sortingOrder, depth});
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
    if (const auto* canvas = object.GetComponent<engine::Canvas>(); canvas && canvas->IsEffective()) {
        out.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children()) {
        CollectCanvases(*child, out);
    }
}

}  // namespace

std::vector<WorldDrawable> WorldDrawOrder(const engine::Runtime& runtime, const engine::Camera& camera) {
    std::vector<SortedDrawable> sorted;
    for (const auto& root : runtime.Roots()) {
        CollectWorld(*root, camera, sorted);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const SortedDrawable& a, const SortedDrawable& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        return a.depth > b.depth;
    });
    std::vector<WorldDrawable> order;
    order.reserve(sorted.size());
    for (const SortedDrawable& s : sorted) {
        order.push_back(s.drawable);
    }
    return order;
}

std::vector<const engine::Canvas*> CanvasDrawOrder(const engine::Runtime& runtime) {
    std::vector<const engine::Canvas*> canvases;
    for (const auto& root : runtime.Roots()) {
        CollectCanvases(*root, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        const bool aOverlay = a->renderMode == engine::eRenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode == engine::eRenderMode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) {
            return !aOverlay;
        }
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

}  // namespace sdl
