// Textured quads gathered while they come from one texture and drawn with one geometry call. A quad
// from another texture, or anything else the drawer draws, flushes the batch first, so the drawing
// order stays exactly the scene's.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/TextureAtlas.h"

namespace sdl {

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : _renderer(renderer) {}

    // `source`: the part of the region's picture, in its pixels from the top left; `dest`: on screen,
    // turned by `degrees` clockwise about its centre; the picture's colours are multiplied by `color`.
    void Add(const AtlasRegion& region, const SDL_FRect& source, const SDL_FRect& dest, float degrees,
             SDL_RendererFlip flip, SDL_Color color);
    void Flush();

    // Geometry calls made so far; lets tests see how many draws a frame takes.
    int DrawCalls() const { return _drawCalls; }

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
};

}  // namespace sdl
