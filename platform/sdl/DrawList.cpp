/*
 * Quads and fans append vertices and indices to shared buffers, and AddPiece books each addition
 * as a piece of a run that RunFor picks; fills become runs of their own. Submit then measures the
 * frame, regroups the pieces by run and makes one renderer call per run, in run order, before
 * clearing the lists. Textures are held as plain pointers, so they have to outlive the Submit that
 * draws them. The draw, pixel and piece totals carry on across frames.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Math.h"

namespace sdl {

namespace {

// Rectangles that only touch share no pixel: a rasterizer fills an edge's pixels for one side only.
bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The result may cover ground neither rectangle does: {0,0,10,10} and {20,5,10,10} give
// {0,0,30,15}. That is why Overlaps treats a run's bounds only as a quick rejection.
SDL_FRect Union(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.w, b.x + b.w);
    const float bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

}  // namespace

bool DrawList::Overlaps(const Run& run, const SDL_FRect& bounds) const {
    if (!Overlap(run.bounds, bounds)) {
        return false;
    }
    // A fill has no pieces and its bounds are its exact rectangle, so the first test already
    // settles it.
    if (run.fill) {
        return true;
    }
    for (int p = run.lastPiece; p >= 0; p = _pieces[static_cast<size_t>(p)].previousInRun) {
        if (Overlap(_pieces[static_cast<size_t>(p)].bounds, bounds)) {
            return true;
        }
    }
    return false;
}

// Walks back from the newest run. With runs A, B and a new piece of A, the piece joins run 0 if it
// misses B, otherwise it starts run 2. On an empty list `last` is -1, the loop is skipped and the
// new run gets index 0.
int DrawList::RunFor(SDL_Texture* texture, const SDL_FRect& bounds) {
    const int last = static_cast<int>(_runs.size()) - 1;
    for (int r = last; r >= 0 && r >= last - MAX_RUNS_PASSED; --r) {
        const Run& run = _runs[static_cast<size_t>(r)];
        // The texture is compared before the overlap because a piece may cover its own run: it is
        // appended after that run's triangles and still draws on top. Fills also carry a null
        // texture, so without the `fill` test an untextured fan could join one.
        if (!run.fill && run.texture == texture) {
            return r;
        }
        if (Overlaps(run, bounds)) {
            break;
        }
    }
    Run run;
    run.texture = texture;
    // Starting from the piece's own bounds matters: AddPiece unites them again, and a default zero
    // rectangle would stretch the run to the screen's corner.
    run.bounds = bounds;
    _runs.push_back(run);
    return last + 1;
}

// Expects the vertices and indices to be in the buffers already, with at least one vertex at
// `firstVertex`, which seeds the bounds.
void DrawList::AddPiece(SDL_Texture* texture, int firstVertex, int firstIndex) {
    const auto end = static_cast<int>(_vertices.size());
    float left = _vertices[static_cast<size_t>(firstVertex)].position.x;
    float top = _vertices[static_cast<size_t>(firstVertex)].position.y;
    float right = left;
    float bottom = top;
    for (int v = firstVertex + 1; v < end; ++v) {
        const SDL_FPoint& p = _vertices[static_cast<size_t>(v)].position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const SDL_FRect bounds{left, top, right - left, bottom - top};
    const int runIndex = RunFor(texture, bounds);
    Run& run = _runs[static_cast<size_t>(runIndex)];
    run.bounds = Union(run.bounds, bounds);
    const int vertexCount = end - firstVertex;
    const int indexCount = static_cast<int>(_indices.size()) - firstIndex;
    run.vertexCount += vertexCount;
    run.indexCount += indexCount;
    // The piece takes the run's old `lastPiece` as its link before the next line replaces it;
    // swapped, the piece would link to itself and Overlaps could loop forever.
    _pieces.push_back({bounds, run.lastPiece, runIndex, firstVertex, vertexCount, firstIndex, indexCount});
    run.lastPiece = static_cast<int>(_pieces.size()) - 1;
}

void DrawList::Quad(const AtlasRegion& region, const SDL_FRect& source, const SDL_FRect& dest, float degrees,
                    SDL_RendererFlip flip, SDL_Color color) {
    const auto firstVertex = static_cast<int>(_vertices.size());
    const auto firstIndex = static_cast<int>(_indices.size());
    const auto textureWidth = static_cast<float>(region.textureWidth);
    const auto textureHeight = static_cast<float>(region.textureHeight);
    // Source pixels become fractions of the whole texture: a region at x 64 in a 256 wide texture
    // with a source from 0 to 32 gives u0 = 0.25 and u1 = 0.375.
    float u0 = (static_cast<float>(region.rect.x) + source.x) / textureWidth;
    float u1 = (static_cast<float>(region.rect.x) + source.x + source.w) / textureWidth;
    float v0 = (static_cast<float>(region.rect.y) + source.y) / textureHeight;
    float v1 = (static_cast<float>(region.rect.y) + source.y + source.h) / textureHeight;
    // Flipping swaps texture coordinates and leaves the corners alone, so the piece's bounds and
    // its turn do not change.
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
    // At 90 degrees c is 0 and s is 1, so the top left corner (-hw, -hh) lands at (cx + hh, cy -
    // hw), the top right.
    const auto corner = [&](float dx, float dy, float u, float v) {
        return SDL_Vertex{{cx + dx * c - dy * s, cy + dx * s + dy * c}, color, {u, v}};
    };
    _vertices.push_back(corner(-hw, -hh, u0, v0));
    _vertices.push_back(corner(hw, -hh, u1, v0));
    _vertices.push_back(corner(hw, hh, u1, v1));
    _vertices.push_back(corner(-hw, hh, u0, v1));
    _indices.insert(_indices.end(), {0, 1, 2, 0, 2, 3});
    AddPiece(region.texture, firstVertex, firstIndex);
}

void DrawList::Fan(SDL_Texture* texture, const std::vector<SDL_Vertex>& fan) {
    // Fewer than three points make no triangle. From there n points make n - 2: five give 0,1,2,
    // then 0,2,3, then 0,3,4.
    if (fan.size() < 3) {
        return;
    }
    const auto firstVertex = static_cast<int>(_vertices.size());
    const auto firstIndex = static_cast<int>(_indices.size());
    _vertices.insert(_vertices.end(), fan.begin(), fan.end());
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        _indices.insert(_indices.end(), {0, i, i + 1});
    }
    AddPiece(texture, firstVertex, firstIndex);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Run run;
    run.fill = true;
    run.rect = rect;
    run.color = color;
    run.bounds = rect;
    _runs.push_back(run);
}

void DrawList::CountPixels() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const SDL_FRect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const auto covered = [&](const SDL_FRect& bounds) {
        SDL_FRect inside{};
        return SDL_IntersectFRect(&bounds, &screen, &inside) == SDL_TRUE ? double{inside.w} * inside.h : 0.0;
    };
    for (const Piece& piece : _pieces) {
        _pixelsCovered += covered(piece.bounds);
        ++_piecesDrawn;
    }
    // Runs of triangles are skipped here since their pieces were counted above; fills exist only
    // as runs.
    for (const Run& run : _runs) {
        if (run.fill) {
            _pixelsCovered += covered(run.rect);
            ++_piecesDrawn;
        }
    }
}

// A counting sort: the first loop gives each run its start, the second drops pieces there in
// arrival order, which keeps the drawing order within a run. Runs of 4 and 5 vertices start at 0
// and 4.
void DrawList::SortPieces() {
    int vertices = 0;
    int indices = 0;
    for (Run& run : _runs) {
        run.firstVertex = vertices;
        run.firstIndex = indices;
        vertices += run.vertexCount;
        indices += run.indexCount;
    }
    _sortedVertices.resize(static_cast<size_t>(vertices));
    _sortedIndices.resize(static_cast<size_t>(indices));
    _runFill.assign(_runs.size(), 0);
    _runIndexFill.assign(_runs.size(), 0);
    for (const Piece& piece : _pieces) {
        const Run& run = _runs[static_cast<size_t>(piece.run)];
        int& placed = _runFill[static_cast<size_t>(piece.run)];
        int& placedIndices = _runIndexFill[static_cast<size_t>(piece.run)];
        std::copy_n(_vertices.begin() + piece.firstVertex, piece.vertexCount,
                    _sortedVertices.begin() + run.firstVertex + placed);
        // Indices shift only by what the run already holds, because Submit passes a pointer to the
        // run's first vertex. A run's second quad has `placed` at 4, so 0,1,2,0,2,3 becomes
        // 4,5,6,4,6,7.
        for (int i = 0; i < piece.indexCount; ++i) {
            _sortedIndices[static_cast<size_t>(run.firstIndex + placedIndices + i)] =
                _indices[static_cast<size_t>(piece.firstIndex + i)] + placed;
        }
        placed += piece.vertexCount;
        placedIndices += piece.indexCount;
    }
}

void DrawList::Submit() {
    CountPixels();
    SortPieces();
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
        SDL_RenderGeometry(_renderer, run.texture, _sortedVertices.data() + run.firstVertex, run.vertexCount,
                           _sortedIndices.data() + run.firstIndex, run.indexCount);
    }
    _runs.clear();
    _pieces.clear();
    _vertices.clear();
    _indices.clear();
}

}  // namespace sdl
