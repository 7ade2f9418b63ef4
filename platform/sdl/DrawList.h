// One frame's drawing, gathered first and sent to the renderer at the end: triangles from one texture go
// out as one geometry call. A piece joins an earlier run of its texture only when nothing drawn since
// overlaps it, so what covers what is exactly the scene's order. Gathering first also keeps
// texture uploads (new texts, finished sprites) ahead of any draw that uses the atlas, so an upload
// never has to wait for the renderer.
#pragma once

#include <SDL.h>

#include <cstdint>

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
    // Screen pixels covered by everything drawn so far, each piece counted by its bounds inside the
    // screen: on a renderer that fills on the CPU this, more than the number of calls, is a frame's cost.
    double PixelsCovered() const { return _pixelsCovered; }
    // Pictures (quads, fans and fills) drawn so far: with the pixels, what a frame hands the renderer.
    int64_t PiecesDrawn() const { return _piecesDrawn; }

private:
    // A renderer call: a plain fill, or the triangles of one texture.
    struct Run {
        SDL_Texture* texture = nullptr;
        bool fill = false;
        SDL_FRect rect{};  // a fill's rectangle
        SDL_Color color{};
        SDL_FRect bounds{};  // all the run covers on screen: a quick test before its pieces'
        int lastPiece = -1;  // its pieces, latest first, through Piece::previousInRun
        int vertexCount = 0;
        int indexCount = 0;
        int firstVertex = 0;  // in the sorted buffers, set when submitting
        int firstIndex = 0;
    };
    // One quad or fan as it arrived; its indices count from its own first vertex.
    struct Piece {
        SDL_FRect bounds{};
        int previousInRun = -1;
        int run = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void CountPixels();

    // Runs a piece looks back over for one of its texture; a bound keeps gathering linear.
    static constexpr int MAX_RUNS_PASSED = 64;

    // Whether anything of `run` covers part of `bounds`.
    bool Overlaps(const Run& run, const SDL_FRect& bounds) const;
    // Records the triangles added since `firstVertex` and `firstIndex` as one piece of `texture`.
    void AddPiece(SDL_Texture* texture, int firstVertex, int firstIndex);
    // The run a new piece of `texture` covering `bounds` joins: the latest one of that texture that no
    // later run overlaps, else a new one.
    int RunFor(SDL_Texture* texture, const SDL_FRect& bounds);
    // Copies the pieces into per-run order, so each run's triangles are one span.
    void SortPieces();

    SDL_Renderer* _renderer;
    std::vector<Run> _runs;
    std::vector<Piece> _pieces;
    std::vector<SDL_Vertex> _vertices;  // as gathered
    std::vector<int> _indices;
    std::vector<SDL_Vertex> _sortedVertices;  // as drawn
    std::vector<int> _sortedIndices;
    std::vector<int> _runFill;  // per run: vertices and indices already placed while sorting
    std::vector<int> _runIndexFill;
    int _drawCalls = 0;
    double _pixelsCovered = 0.0;
    int64_t _piecesDrawn = 0;
};

}  // namespace sdl
