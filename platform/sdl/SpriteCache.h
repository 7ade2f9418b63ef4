// Sprite textures by name, loaded through SDL2_image from the asset folder. SVGs are rasterised at the
// size they are drawn (in steps, so a growing sprite is not rasterised every frame, and never larger
// than the screen can show); PNGs load once. Pictures are packed into a shared atlas. Pictures are made on
// worker threads: until a sprite's own size is ready, the nearest size already made is drawn, so no frame
// waits for a rasterisation.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/sdl/SpriteRasterizer.h"
#include "platform/sdl/TextureAtlas.h"

namespace engine {
class DevLog;
struct SpriteNote;
}  // namespace engine

namespace sdl {

struct SpriteTexture {
    AtlasRegion region;
    int width = 0;
    int height = 0;
    float Aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

// What to draw for a sprite this frame.
struct SpriteLookup {
    // The sprite's texture nearest to the asked size; nullptr while none is made yet, or when missing.
    const SpriteTexture* texture = nullptr;
    // The sprite has no readable file and never will have a texture.
    bool missing = false;
};

class SpriteCache {
public:
    static constexpr int MIN_RASTER_SIZE = 16;
    static constexpr int MAX_RASTER_SIZE = 4096;
    // The longer side of the small pictures made of every sprite ahead of its first sight.
    static constexpr int PREVIEW_SIZE = 64;
    // A raster is never larger than this many screens' longer side: a sprite drawn larger shows less
    // than half of itself, and the camera's deepest zoom stays within it.
    static constexpr float MAX_SCREENS = 2.0f;
    // A picture is never larger than this: making one texture costs time in proportion to its bytes
    // (about 18 ms for the 13 MB a wide backdrop would take on a software renderer), and that is paid in
    // one frame. A sprite drawn larger is made at a smaller step and scaled, as the screen cap does.
    static constexpr size_t MAX_RASTER_BYTES = 10u << 20;
    // Bytes of finished pictures copied into textures in one frame: a zoom that finishes many sizes at
    // once, or one large picture, is spread over a few frames.
    static constexpr size_t UPLOAD_BYTES_PER_FRAME = 512u << 10;
    // Textures not drawn for this many frames are freed (previews stay).
    static constexpr uint64_t EVICT_AFTER_FRAMES = 600;

    // Pictures go into `atlas`, which must outlive the cache.
    SpriteCache(TextureAtlas& atlas, std::filesystem::path assetDir, engine::DevLog& log);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Asks the workers for a preview of every sprite under <assets>/sprites, behind any sprite on
    // screen, so that a sprite seen for the first time has something to draw at once.
    void PrepareAll();
    // The screen's size in pixels caps the raster sizes; 0 × 0: no cap but MAX_RASTER_SIZE.
    void SetScreenSize(int width, int height);

    // The texture to draw `name` at about `drawWidth` × `drawHeight` pixels now. When that size is not
    // made yet it is asked for, and the nearest size made is returned. A sprite without a readable file
    // is reported to the developer log once.
    SpriteLookup Get(std::string_view name, float drawWidth, float drawHeight);
    // The same, remembering on `note` where the sprite's record is, so that the next frame finds it
    // without a lookup by name.
    SpriteLookup Get(std::string_view name, engine::SpriteNote& note, float drawWidth, float drawHeight);
    // Turns pictures the workers finished into textures, up to UPLOAD_BYTES_PER_FRAME; called before a
    // frame is drawn.
    void BeginFrame();
    void EndFrame();
    // Waits for every picture asked for and takes it, so that the next frame is drawn as it settles
    // (screenshots, tests).
    void Settle();

    size_t TextureCount() const;
    bool Waiting() const { return _waiting > 0; }

    // Where a sprite's file is: <assets>/sprites/<name>.svg or .png, or <assets>/<name> with either
    // extension. Names that leave the asset folder are refused.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& assetDir,
                                                        std::string_view name);
    // The raster size for an SVG drawn at `pixels` on its longer side: the next of the steps
    // 16·√2^k (16, 23, 32, 46, 64, 91, 128, ...), at most `cap`.
    static int RasterStep(float pixels, int cap = MAX_RASTER_SIZE);
    // The drawn sizes that RasterStep turns into `step`: above `first`, up to `second`.
    static std::pair<float, float> PixelsOfStep(int step, int cap = MAX_RASTER_SIZE);
    // `step`, or the largest smaller step whose picture of `aspect` (width / height) fits in
    // MAX_RASTER_BYTES; `wide`: the step is the picture's width, else its height.
    static int StepWithinBytes(int step, float aspect, bool wide);

private:
    // Sizes are named by keys: an SVG's step times two, plus one when it is fitted to its width; the
    // preview and a PNG's only picture have their own.
    static constexpr int PREVIEW_KEY = -1;
    static constexpr int PNG_KEY = 0;

    struct Raster {
        SpriteTexture sprite;
        uint64_t lastUse = 0;
    };
    struct Sprite {
        std::filesystem::path path;
        bool svg = false;
        std::shared_ptr<const std::string> bytes;
        std::map<int, Raster> rasters;
        std::set<int> waiting;
        // One size on screen is made at a time, so a zoom asks for the size it ends at, not every
        // step it passes.
        bool urgentWaiting = false;
    };

    Sprite* FindSprite(std::string_view name);
    Sprite* FindSprite(std::string_view name, engine::SpriteNote& note);
    int StepFor(const Sprite& sprite, float pixels, bool wide) const;
    // Every note made before now stops matching: a record or picture it may point at is gone or changed.
    void StartNewGeneration();
    // `exact`, when given, is set to the picture of the asked size when there is one.
    SpriteLookup Lookup(Sprite* sprite, std::string_view name, float drawWidth, float drawHeight,
                        Raster** exact = nullptr);
    void Ask(std::string_view name, Sprite& sprite, int key, int width, int height, bool urgent);
    // A finished picture whose copy into its texture is under way.
    struct Upload {
        RasterResult result;
        AtlasRegion region;
        int row = 0;
    };

    // Makes room for a finished picture; false (reported) when it cannot be had.
    bool StartUpload(RasterResult result);
    void FinishUpload();
    void MarkMissing(std::string_view name);
    static Raster* Nearest(Sprite& sprite, float pixels);

    TextureAtlas& _atlas;
    std::filesystem::path _assetDir;
    engine::DevLog& _log;
    // Every drawn sprite is looked up by name every frame: hashed, and found by a view of the name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> _sprites;
    std::unordered_set<std::string, NameHash, std::equal_to<>> _missing;
    // Finished pictures not yet made textures, oldest first.
    std::deque<RasterResult> _results;
    std::optional<Upload> _upload;
    int _rasterCap = MAX_RASTER_SIZE;
    uint64_t _generation = 0;
    int _waiting = 0;
    uint64_t _frame = 0;
    // Last, so that the workers stop before what they would hand their pictures to goes.
    SpriteRasterizer _rasterizer;
};

}  // namespace sdl
