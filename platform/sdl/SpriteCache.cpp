#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/AssetPath.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/DevLog.h"

namespace sdl {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, fs::path assetDir, engine::DevLog& log)
    : _renderer(renderer), _assetDir(std::move(assetDir)), _log(log) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, entry] : _textures) {
        SDL_DestroyTexture(entry.sprite.texture);
    }
}

std::optional<fs::path> SpriteCache::Resolve(const fs::path& assetDir, std::string_view name) {
    if (!StaysInside(name)) {
        return std::nullopt;
    }
    const std::string n(name);
    for (const fs::path& candidate :
         {assetDir / "sprites" / (n + ".svg"), assetDir / "sprites" / (n + ".png"), assetDir / (n + ".svg"),
          assetDir / (n + ".png"), assetDir / "sprites" / n, assetDir / n}) {
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

int SpriteCache::RasterStep(float pixels) {
    for (int k = 0;; ++k) {
        const int step = static_cast<int>(std::ceil(MIN_RASTER_SIZE * std::pow(2.0, k / 2.0) - 1e-9));
        if (step >= MAX_RASTER_SIZE) {
            return MAX_RASTER_SIZE;
        }
        if (static_cast<float>(step) >= pixels) {
            return step;
        }
    }
}

const SpriteCache::Source* SpriteCache::FindSource(std::string_view name) {
    if (auto it = _sources.find(name); it != _sources.end()) {
        return &it->second;
    }
    if (_missing.contains(name)) {
        return nullptr;
    }
    const std::optional<fs::path> path = Resolve(_assetDir, name);
    Source source;
    if (path) {
        source.path = *path;
        source.svg = path->extension() == ".svg";
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        source.bytes = bytes.str();
    }
    if (!path || source.bytes.empty()) {
        _log.Error("sprite '" + std::string(name) + "' has no readable file under " + _assetDir.string());
        _missing.emplace(name);
        return nullptr;
    }
    // The SVG loader leaks what it parsed when a file is no SVG at all; such files never reach it.
    if (source.svg && source.bytes.find("<svg") == std::string::npos) {
        _log.Error("sprite '" + std::string(name) + "': " + path->string() + " is not an SVG file");
        _missing.emplace(name);
        return nullptr;
    }
    return &_sources.emplace(std::string(name), std::move(source)).first->second;
}

SDL_Surface* SpriteCache::Rasterise(const Source& source, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = source.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

const SpriteTexture* SpriteCache::Get(std::string_view name, float drawWidth, float drawHeight) {
    const Source* source = FindSource(name);
    if (source == nullptr) {
        return nullptr;
    }
    // An SVG is rasterised to fit its longer drawn side; the other side follows its own proportions.
    const bool wide = drawWidth >= drawHeight;
    const int step = RasterStep(std::max(drawWidth, drawHeight));
    std::string key(name);
    if (source->svg) {
        key += wide ? "@w" : "@h";
        key += std::to_string(step);
    }
    if (auto it = _textures.find(key); it != _textures.end()) {
        it->second.lastUse = _frame;
        return &it->second.sprite;
    }
    SDL_Surface* surface = Rasterise(*source, wide ? step : 0, wide ? 0 : step);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    if (texture == nullptr) {
        _log.Error("sprite '" + std::string(name) + "' cannot be loaded from " + source->path.string() +
                   ": " + IMG_GetError());
        SDL_FreeSurface(surface);
        _sources.erase(_sources.find(name));
        _missing.emplace(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Entry& entry = _textures[key];
    entry.sprite = {texture, surface->w, surface->h};
    entry.lastUse = _frame;
    SDL_FreeSurface(surface);
    return &entry.sprite;
}

void SpriteCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUse >= EVICT_AFTER_FRAMES) {
            SDL_DestroyTexture(it->second.sprite.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl
