/*
 * Draws a runtime into a surface in memory and reads its pixels back, so tests can check a frame
 * without a window. The constructor builds the surface, renderer, fonts, atlas, caches and drawer
 * in the order they need one another, and the destructor takes them down in reverse. Between the
 * two, a test adds canvases, UI objects or a camera, calls Draw and then samples the surface.
 * Count and Centroid read through Pixel, which alone turns engine rows (y up) into surface rows (y
 * down).
 */
#include "SoftwareScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/sdl/FontLocator.h"

namespace sdltest {

SoftwareScene::SoftwareScene() {
    runtime.GetScreen() = {WIDTH, HEIGHT};
    runtime.Log().AddSink([this](std::string_view line) { log.emplace_back(line); });
    _surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    const sdl::FontFiles files = sdl::FontLocator::Locate(sdl::FontLocator::SystemSearch(""));
    _fonts = std::make_unique<sdl::FontSet>(files.paths);
    std::string error;
    // A constructor cannot use ASSERT_TRUE, which returns a value-less result from the middle of a
    // function. A font failure is recorded against the running test and the rest is still built.
    EXPECT_TRUE(_fonts->Load(error)) << error;
    _atlas = std::make_unique<sdl::TextureAtlas>(_renderer);
    _sprites = std::make_unique<sdl::SpriteCache>(*_atlas, SDL_TEST_DATA, runtime.Log());
    _texts = std::make_unique<sdl::TextCache>(*_atlas, *_fonts);
    _drawer = std::make_unique<sdl::SceneDrawer>(_renderer, *_atlas, *_sprites, *_texts);
}

SoftwareScene::~SoftwareScene() {
    // Left to themselves, these members would be destroyed after this body, when the renderer is
    // already gone. Each is released before what it was built from.
    _drawer.reset();
    _texts.reset();
    _sprites.reset();
    _atlas.reset();
    _fonts.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

engine::Canvas* SoftwareScene::AddScreenCanvas(int sortingOrder) {
    engine::GameObject* object = runtime.CreateObject("Canvas" + std::to_string(sortingOrder));
    object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)};
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::GameObject* SoftwareScene::AddUi(engine::GameObject& parent, const std::string& name,
                                         engine::Rect rect) {
    engine::GameObject* object = runtime.CreateObject(name, &parent);
    auto* rectTransform = object->AddComponent<engine::RectTransform>();
    // With both anchors and the pivot on the parent's bottom-left corner, the position is a plain
    // offset and sizeDelta is the full size: {10, 20, 30, 40} spans x 10 to 40 and y 20 to 60.
    rectTransform->anchorMin = {0.0f, 0.0f};
    rectTransform->anchorMax = {0.0f, 0.0f};
    rectTransform->pivot = {0.0f, 0.0f};
    rectTransform->anchoredPosition = {rect.x, rect.y};
    rectTransform->sizeDelta = {rect.width, rect.height};
    return object;
}

engine::GameObject* SoftwareScene::AddCamera() {
    engine::GameObject* object = runtime.CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = BACKGROUND;
    return object;
}

void SoftwareScene::Draw() {
    // Sprites are made on worker threads; the tests look at the frame once every one is made.
    _drawer->Draw(runtime);
    // Drawing again after each Settle puts the finished sprites on the surface, and the loop goes
    // on if that drawing asked for more.
    while (_sprites->Waiting()) {
        _sprites->Settle();
        _drawer->Draw(runtime);
    }
}

SDL_Color SoftwareScene::Pixel(int x, int y) const {
    // Surface rows run from the top: y = 0 is row 179 and y = 179 is row 0. Callers keep x within
    // 0..319 and y within 0..179.
    const int row = HEIGHT - 1 - y;
    const auto* pixels = static_cast<const Uint8*>(_surface->pixels);
    const Uint32 value = *reinterpret_cast<const Uint32*>(pixels + row * _surface->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGBA(value, _surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int SoftwareScene::Count(engine::Rect rect, const std::function<bool(SDL_Color)>& match) const {
    int count = 0;
    // The far edges are exclusive: {10, 10, 5, 5} covers 10..14 both ways, 25 pixels. Parts of the
    // rectangle off the surface count as nothing, since the bounds are tested before Pixel is
    // called.
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()) && y < HEIGHT; ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()) && x < WIDTH; ++x) {
            count += x >= 0 && y >= 0 && match(Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

engine::Vec2 SoftwareScene::Centroid(engine::Rect rect, const std::function<bool(SDL_Color)>& match) const {
    double sx = 0.0;
    double sy = 0.0;
    int n = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()); ++x) {
            if (match(Pixel(x, y))) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    }
    // Without a match the result is (-1, -1), a point off the surface. Otherwise it averages pixel
    // indices, not pixel centres: columns 10..13 give 11.5.
    return n == 0 ? engine::Vec2{-1.0f, -1.0f}
                  : engine::Vec2{static_cast<float>(sx / n), static_cast<float>(sy / n)};
}

bool Near(SDL_Color c, engine::Color expected, int tolerance) {
    auto close = [tolerance](Uint8 actual, float want) {
        return std::abs(static_cast<int>(actual) - static_cast<int>(std::lround(want * 255.0f))) <= tolerance;
    };
    return close(c.r, expected.r) && close(c.g, expected.g) && close(c.b, expected.b);
}

bool IsBackground(SDL_Color c) {
    return Near(c, BACKGROUND, 2);
}

}  // namespace sdltest
