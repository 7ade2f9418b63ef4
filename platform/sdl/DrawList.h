// One frame's drawing, gathered first and sent to the renderer at the end: consecutive triangles from
// one texture go out as one geometry call, in exactly the scene's order. Gathering first also keeps
// texture uploads (new texts, finished sprites) ahead of any draw that uses the atlas, so an upload
// never has to wait for the renderer.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/TextureAtlas.h"

namespace sdl {

class DrawList {
public:
    explicit DrawList(SDL_Renderer* renderer) : _renderer(renderer) {}

    // `source`: the part of the region's picture, in its pixels from the top left; `dest`: on screen,
    // turned by `degrees` clockwise about its centre; the picture's colours are multiplied by `color`.
    void Quad(const AtlasRegion& region, const SDL_FRect& source, const SDL_FRect& dest, float degrees,
              SDL_RendererFlip flip, SDL_Color color);
    // A triangle fan around its first vertex, textured when `texture` is set.
    void Fan(SDL_Texture* texture, const std::vector<SDL_Vertex>& fan);
    void Fill(const SDL_FRect& rect, SDL_Color color);

    // Draws everything gathered, in order, and empties the list.
    void Submit();

    // Calls made to the renderer so far; lets tests see how many draws a frame takes.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        bool fill = false;
        SDL_FRect rect{};
        SDL_Color color{};
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    // The run that new triangles of `texture` join: the last one when it is of the same texture.
    Run& GeometryRun(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    std::vector<Run> _runs;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
};

}  // namespace sdl
