// A runtime drawn by the host's scene drawer with SDL's software renderer into a surface in memory, and
// helpers to build UI and read back pixels in engine coordinates (origin bottom left).
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/DevLog.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace sdltest {

inline const engine::Color BACKGROUND = engine::Color::FromRgba8(20, 40, 80);

class SoftwareScene {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 180;

    SoftwareScene();
    ~SoftwareScene();

    engine::Runtime runtime;
    std::vector<std::string> log;

    // A screen canvas whose units are screen pixels (its reference resolution is the screen's).
    engine::Canvas* AddScreenCanvas(int sortingOrder = 0);
    // A UI object whose rectangle is `rect` in its parent's units, from the parent's bottom-left corner.
    engine::GameObject* AddUi(engine::GameObject& parent, const std::string& name, engine::Rect rect);
    engine::GameObject* AddCamera();

    void Draw();
    SDL_Color Pixel(int x, int y) const;
    // Pixels inside `rect` (engine coordinates) for which `match` holds.
    int Count(engine::Rect rect, const std::function<bool(SDL_Color)>& match) const;
    // The mean position of those pixels, in engine coordinates.
    engine::Vec2 Centroid(engine::Rect rect, const std::function<bool(SDL_Color)>& match) const;

    sdl::TextCache& Texts() { return *_texts; }
    sdl::TextureAtlas& Atlas() { return *_atlas; }
    const sdl::SceneDrawer& Drawer() const { return *_drawer; }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<sdl::FontSet> _fonts;
    std::unique_ptr<sdl::TextureAtlas> _atlas;
    std::unique_ptr<sdl::SpriteCache> _sprites;
    std::unique_ptr<sdl::TextCache> _texts;
    std::unique_ptr<sdl::SceneDrawer> _drawer;
};

bool Near(SDL_Color c, engine::Color expected, int tolerance = 8);
bool IsBackground(SDL_Color c);

}  // namespace sdltest
