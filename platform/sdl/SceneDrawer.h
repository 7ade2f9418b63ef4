// Draws a runtime's scene with an SDL renderer: the world through the main camera, then world-space
// canvases, then screen-space canvases, each UI tree in hierarchy order. Engine coordinates have the
// origin at the bottom left; SDL's is at the top left. The frame is gathered into a draw list first and
// sent at the end, so runs of quads from one atlas texture go out as one call, in the scene's order.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/Math.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/DrawOrder.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class Runtime;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace sdl {

class SpriteCache;
class TextureAtlas;
class TextCache;
struct SpriteTexture;

class SceneDrawer {
public:
    // `atlas` must outlive the drawer: a white patch in it paints the plain fills.
    SceneDrawer(SDL_Renderer* renderer, TextureAtlas& atlas, SpriteCache& sprites, TextCache& texts);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Clears and draws one frame; the caller presents it.
    void Draw(const engine::Runtime& runtime);
    // Geometry calls of every frame so far.
    int DrawCalls() const { return _list.DrawCalls(); }
    double PixelsCovered() const { return _list.PixelsCovered(); }
    int64_t PiecesDrawn() const { return _list.PiecesDrawn(); }

private:
    void DrawWorld(const engine::Runtime& runtime, const engine::Camera& camera);
    void DrawSprite(const engine::SpriteRenderer& sprite, const engine::Camera& camera);
    void DrawParticles(const engine::ParticleSystem& particles, const engine::Camera& camera);
    void DrawUiTree(const engine::GameObject& object);
    void DrawGraphic(const engine::Graphic& graphic);
    void DrawImage(const engine::Image& image);
    void DrawRadial(const engine::Image& image, engine::Rect rect, const SpriteTexture* sprite);
    void DrawText(const engine::Text& text);
    void FillRect(engine::Rect rect, engine::Color color);

    // An engine rectangle in SDL's top-left coordinates.
    SDL_FRect ToSdl(engine::Rect rect) const;
    static SDL_Color ToSdl(engine::Color color);

    SDL_Renderer* _renderer;
    TextureAtlas& _atlas;
    // Plain fills (backings, dimmers, pictureless radial fills) are drawn from this white patch, so they
    // join the runs of the sprites and texts on its page instead of breaking them.
    AtlasRegion _white;
    SpriteCache& _sprites;
    TextCache& _texts;
    DrawList _list;
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<SDL_Vertex> _fan;
    std::vector<WorldDrawable> _worldOrder;
    std::vector<const engine::Canvas*> _canvasOrder;
    float _screenHeight = 0.0f;
};

}  // namespace sdl
