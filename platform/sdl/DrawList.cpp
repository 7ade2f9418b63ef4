#include "platform/sdl/DrawList.h"

#include <cmath>
#include <utility>

#include "platform/engine/Math.h"

namespace sdl {

DrawList::Run& DrawList::GeometryRun(SDL_Texture* texture) {
    if (_runs.empty() || _runs.back().fill || _runs.back().texture != texture) {
        Run run;
        run.texture = texture;
        run.firstVertex = static_cast<int>(_vertices.size());
        run.firstIndex = static_cast<int>(_indices.size());
        _runs.push_back(run);
    }
    return _runs.back();
}

void DrawList::Quad(const AtlasRegion& region, const SDL_FRect& source, const SDL_FRect& dest, float degrees,
                    SDL_RendererFlip flip, SDL_Color color) {
    Run& run = GeometryRun(region.texture);
    const auto textureWidth = static_cast<float>(region.textureWidth);
    const auto textureHeight = static_cast<float>(region.textureHeight);
    float u0 = (static_cast<float>(region.rect.x) + source.x) / textureWidth;
    float u1 = (static_cast<float>(region.rect.x) + source.x + source.w) / textureWidth;
    float v0 = (static_cast<float>(region.rect.y) + source.y) / textureHeight;
    float v1 = (static_cast<float>(region.rect.y) + source.y + source.h) / textureHeight;
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        std::swap(u0, u1);
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        std::swap(v0, v1);
    }
    const float cx = dest.x + dest.w * 0.5f;
    const float cy = dest.y + dest.h * 0.5f;
    const float hw = dest.w * 0.5f;
    const float hh = dest.h * 0.5f;
    // Screen y runs downwards, so this turns clockwise on screen, as SDL's own copies do.
    const float radians = degrees * engine::DEG_TO_RAD;
    const float c = degrees == 0.0f ? 1.0f : std::cos(radians);
    const float s = degrees == 0.0f ? 0.0f : std::sin(radians);
    const auto corner = [&](float dx, float dy, float u, float v) {
        return SDL_Vertex{{cx + dx * c - dy * s, cy + dx * s + dy * c}, color, {u, v}};
    };
    const int first = static_cast<int>(_vertices.size()) - run.firstVertex;
    _vertices.push_back(corner(-hw, -hh, u0, v0));
    _vertices.push_back(corner(hw, -hh, u1, v0));
    _vertices.push_back(corner(hw, hh, u1, v1));
    _vertices.push_back(corner(-hw, hh, u0, v1));
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    run.vertexCount += 4;
    run.indexCount += 6;
}

void DrawList::Fan(SDL_Texture* texture, const std::vector<SDL_Vertex>& fan) {
    if (fan.size() < 3) {
        return;
    }
    Run& run = GeometryRun(texture);
    const int first = static_cast<int>(_vertices.size()) - run.firstVertex;
    _vertices.insert(_vertices.end(), fan.begin(), fan.end());
    run.vertexCount += static_cast<int>(fan.size());
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
        run.indexCount += 3;
    }
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Run run;
    run.fill = true;
    run.rect = rect;
    run.color = color;
    _runs.push_back(run);
}

void DrawList::Submit() {
    for (const Run& run : _runs) {
        ++_drawCalls;
        if (run.fill) {
            SDL_SetRenderDrawColor(_renderer, run.color.r, run.color.g, run.color.b, run.color.a);
            SDL_RenderFillRectF(_renderer, &run.rect);
            continue;
        }
        if (run.texture != nullptr) {
            // The vertex colours tint; a colour left on the texture would apply twice.
            SDL_SetTextureColorMod(run.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(run.texture, 255);
        }
        SDL_RenderGeometry(_renderer, run.texture, _vertices.data() + run.firstVertex, run.vertexCount,
                           _indices.data() + run.firstIndex, run.indexCount);
    }
    _runs.clear();
    _vertices.clear();
    _indices.clear();
}

}  // namespace sdl
