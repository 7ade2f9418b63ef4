/*
 * Collects textured quads and draws those that share a texture with one SDL_RenderGeometry call.
 * Add flushes by itself when the texture changes, so quads reach the renderer in the order they
 * were added. The last ones wait for a Flush from outside, which has to come before the frame is
 * presented or anything else is drawn over them.
 */
#include "platform/sdl/QuadBatch.h"

#include <cmath>
#include <utility>

#include "platform/engine/Math.h"

namespace sdl {

void QuadBatch::Add(const AtlasRegion& region, const SDL_FRect& source, const SDL_FRect& dest, float degrees,
                    SDL_RendererFlip flip, SDL_Color color) {
    // The waiting quads belong to the old texture, so they are flushed before _texture changes.
    if (region.texture != _texture) {
        Flush();
        _texture = region.texture;
    }
    const auto textureWidth = static_cast<float>(region.textureWidth);
    const auto textureHeight = static_cast<float>(region.textureHeight);
    // The source rectangle is relative to the region: a region at x 64 with a source 32 wide in a
    // 256 wide texture gives u from 0.25 to 0.375.
    float u0 = (static_cast<float>(region.rect.x) + source.x) / textureWidth;
    float u1 = (static_cast<float>(region.rect.x) + source.x + source.w) / textureWidth;
    float v0 = (static_cast<float>(region.rect.y) + source.y) / textureHeight;
    float v1 = (static_cast<float>(region.rect.y) + source.y + source.h) / textureHeight;
    // Flipping swaps texture coordinates and leaves the corners alone, so the picture is flipped
    // first and then turned.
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
    // Taken before the corners are added, as indices count from the start of the batch: the second
    // quad uses 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(_vertices.size());
    _vertices.push_back(corner(-hw, -hh, u0, v0));
    _vertices.push_back(corner(hw, -hh, u1, v0));
    _vertices.push_back(corner(hw, hh, u1, v1));
    _vertices.push_back(corner(-hw, hh, u0, v1));
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::Flush() {
    // An empty batch returns before _texture is used and does not count as a draw call.
    if (_vertices.empty()) {
        return;
    }
    // The vertex colours tint; a colour left on the texture would apply twice.
    SDL_SetTextureColorMod(_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_texture, 255);
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
    ++_drawCalls;
    // Only the lists are emptied; _texture stays, so further quads of the same texture start the
    // next batch without another flush.
    _vertices.clear();
    _indices.clear();
}

}  // namespace sdl
