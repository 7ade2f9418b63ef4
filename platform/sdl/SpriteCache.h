// Sprite textures by name, loaded through SDL2_image from the asset folder. SVGs are rasterised at the
// size they are drawn (in steps, so a growing sprite is not rasterised every frame); PNGs load once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class DevLog;
}

namespace sdl {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

class SpriteCache {
public:
    static constexpr int MIN_RASTER_SIZE = 16;
    static constexpr int MAX_RASTER_SIZE = 4096;
    // Textures not drawn for this many frames are freed.
    static constexpr uint64_t EVICT_AFTER_FRAMES = 600;

    SpriteCache(SDL_Renderer* renderer, std::filesystem::path assetDir, engine::DevLog& log);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture to draw `name` at about `drawWidth` × `drawHeight` pixels; nullptr when the sprite has
    // no readable file, which the developer log hears once.
    const SpriteTexture* Get(std::string_view name, float drawWidth, float drawHeight);
    void EndFrame();
    size_t TextureCount() const { return _textures.size(); }

    // Where a sprite's file is: <assets>/sprites/<name>.svg or .png, or <assets>/<name> with either
    // extension. Names that leave the asset folder are refused.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& assetDir,
                                                        std::string_view name);
    // The raster size for an SVG drawn at `pixels` on its longer side: the next of the steps
    // 16·√2^k (16, 23, 32, 46, 64, 91, 128, ...), at most MAX_RASTER_SIZE.
    static int RasterStep(float pixels);

private:
    struct Source {
        std::filesystem::path path;
        bool svg = false;
        std::string bytes;
    };
    struct Entry {
        SpriteTexture sprite;
        uint64_t lastUse = 0;
    };

    const Source* FindSource(std::string_view name);
    SDL_Surface* Rasterise(const Source& source, int width, int height);

    SDL_Renderer* _renderer;
    std::filesystem::path _assetDir;
    engine::DevLog& _log;
    std::map<std::string, Source, std::less<>> _sources;
    std::set<std::string, std::less<>> _missing;
    std::map<std::string, Entry, std::less<>> _textures;
    uint64_t _frame = 0;
};

}  // namespace sdl
