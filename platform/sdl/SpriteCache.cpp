/*
 * Keeps pictures of named sprites in a shared atlas and picks one for each draw. A name leads to a
 * record with the file's bytes and its pictures by size key; a size not made yet goes to the
 * worker threads, and the nearest picture stands in meanwhile. A frame runs BeginFrame, which
 * copies finished pictures into the atlas within a byte budget, then Get, then EndFrame, which
 * frees pictures long unused. Notes hold raw pointers into the records, so freeing a record or
 * picture must start a new generation. The workers see jobs and results, not the records.
 */
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/AssetPath.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>

#include "platform/engine/DevLog.h"
#include "platform/engine/SpriteNote.h"

namespace sdl {

namespace fs = std::filesystem;

namespace {

// A file system error counts as no file instead of throwing, and so does a directory.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A file that cannot be opened gives an empty string, which FindSprite treats like an empty file:
// the sprite is missing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Generations of sprite records across every cache, so that a note never matches a record of another
// cache or one that is gone. Drawing runs on the main thread only.
uint64_t g_generations = 0;

}  // namespace

SpriteCache::SpriteCache(TextureAtlas& atlas, fs::path assetDir, engine::DevLog& log)
    : _atlas(atlas), _assetDir(std::move(assetDir)), _log(log) {
    StartNewGeneration();
}

// Drops this cache's notes all at once without knowing where they are: a note counts only while
// its generation equals _generation, and the next Get fills it afresh.
void SpriteCache::StartNewGeneration() {
    _generation = ++g_generations;
}

// Gives back the regions of made pictures and of the one half copied. Results still inside the
// rasterizer are freed by its own destructor, which runs after this body.
SpriteCache::~SpriteCache() {
    for (auto& [name, sprite] : _sprites) {
        for (auto& [key, raster] : sprite.rasters) {
            _atlas.Remove(raster.sprite.region);
        }
    }
    for (RasterResult& result : _results) {
        SDL_FreeSurface(result.surface);
    }
    if (_upload) {
        _atlas.Remove(_upload->region);
        SDL_FreeSurface(_upload->result.surface);
    }
}

// The first file found wins: SVG before PNG, the sprites folder before the asset folder. The last
// two candidates serve names that already carry their extension, such as "logo.png".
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

namespace {

// The raster steps 16·√2^k up to the largest raster, asked for every sprite drawn every frame, so worked
// out once.
const std::vector<int>& Steps() {
    static const std::vector<int> steps = [] {
        std::vector<int> made;
        for (int k = 0; made.empty() || made.back() < SpriteCache::MAX_RASTER_SIZE; ++k) {
            // The small subtraction keeps a rounding error in pow from lifting an exact step such
            // as 32 to 33. k = 3 gives 45.25, so 46; k = 16 gives 4096 and ends the loop.
            made.push_back(
                static_cast<int>(std::ceil(SpriteCache::MIN_RASTER_SIZE * std::pow(2.0, k / 2.0) - 1e-9)));
        }
        return made;
    }();
    return steps;
}

}  // namespace

// With a cap of 4096, 100 pixels pass 91 and give 128. With a cap of 100 the loop meets 128, which
// is past the limit, and gives 100, so a cap need not be one of the steps.
int SpriteCache::RasterStep(float pixels, int cap) {
    const int limit = std::clamp(cap, MIN_RASTER_SIZE, MAX_RASTER_SIZE);
    for (const int step : Steps()) {
        if (step >= limit) {
            return limit;
        }
        if (static_cast<float>(step) >= pixels) {
            return step;
        }
    }
    return limit;
}

// Must stay the inverse of RasterStep, or a note would keep a picture of the wrong step. Step 128
// gives (91, 128]. With a cap of 2897, step 2897 gives everything above 2048, since RasterStep
// sends all larger sizes to the cap.
std::pair<float, float> SpriteCache::PixelsOfStep(int step, int cap) {
    const int limit = std::clamp(cap, MIN_RASTER_SIZE, MAX_RASTER_SIZE);
    float below = 0.0f;
    for (const int s : Steps()) {
        if (s >= step || s >= limit) {
            break;
        }
        below = static_cast<float>(s);
    }
    return {below, step >= limit ? std::numeric_limits<float>::infinity() : static_cast<float>(step)};
}

// A square at step 2048 needs 2048 · 2048 · 4 = 16,777,216 bytes, over the 10,485,760 allowed, so
// it drops to 1449, which needs 8,398,404. An aspect of zero or less leaves the step alone, and
// MIN_RASTER_SIZE is returned even when it does not fit.
int SpriteCache::StepWithinBytes(int step, float aspect, bool wide) {
    const auto bytes = [&](int side) {
        const double other = wide ? side / static_cast<double>(aspect) : side * static_cast<double>(aspect);
        return static_cast<double>(side) * std::ceil(other) * 4.0;
    };
    if (aspect <= 0.0f || bytes(step) <= static_cast<double>(MAX_RASTER_BYTES)) {
        return step;
    }
    int fitting = MIN_RASTER_SIZE;
    for (const int smaller : Steps()) {
        if (smaller >= step || bytes(smaller) > static_cast<double>(MAX_RASTER_BYTES)) {
            break;
        }
        fitting = smaller;
    }
    return fitting;
}

// The cap is itself a step, so small resizes seldom change it: 1280 × 720 asks for 2560 and gets
// 2897, and so does a width of 1300. Pictures already made stay; only the notes are dropped.
void SpriteCache::SetScreenSize(int width, int height) {
    const int longer = std::max(width, height);
    const int cap = longer > 0 ? RasterStep(MAX_SCREENS * static_cast<float>(longer)) : MAX_RASTER_SIZE;
    if (cap != _rasterCap) {
        _rasterCap = cap;
        StartNewGeneration();  // the pictures noted may now be of another size
    }
}

// Reads the file on first use and remembers failures in _missing, so a bad name costs one search
// and one log line, not one every frame. Records keep their address while the map grows, which the
// notes rely on.
SpriteCache::Sprite* SpriteCache::FindSprite(std::string_view name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) {
        return &it->second;
    }
    if (_missing.contains(name)) {
        return nullptr;
    }
    const std::optional<fs::path> path = Resolve(_assetDir, name);
    Sprite sprite;
    if (path) {
        sprite.path = *path;
        sprite.svg = path->extension() == ".svg";
        // Shared with the jobs, so a worker still has the bytes if MarkMissing erases the record
        // meanwhile.
        sprite.bytes = std::make_shared<const std::string>(ReadFile(*path));
    }
    if (!path || sprite.bytes->empty()) {
        _log.Error("sprite '" + std::string(name) + "' has no readable file under " + _assetDir.string());
        _missing.emplace(name);
        return nullptr;
    }
    // The SVG loader leaks what it parsed when a file is no SVG at all; such files never reach it.
    if (sprite.svg && sprite.bytes->find("<svg") == std::string::npos) {
        _log.Error("sprite '" + std::string(name) + "': " + path->string() + " is not an SVG file");
        _missing.emplace(name);
        return nullptr;
    }
    return &_sprites.emplace(std::string(name), std::move(sprite)).first->second;
}

void SpriteCache::PrepareAll() {
    const fs::path folder = _assetDir / "sprites";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (!it->is_regular_file(ec) || (path.extension() != ".svg" && path.extension() != ".png")) {
            continue;
        }
        // The name is the path below the folder without its extension: sprites/ui/coin.svg becomes
        // "ui/coin", the form Resolve looks for.
        const std::string name = path.lexically_relative(folder).replace_extension().generic_string();
        Sprite* sprite = FindSprite(name);
        // Skips a sprite that has a picture or a job already. This also covers an SVG and a PNG of
        // the same name, which share one record.
        if (sprite == nullptr || !sprite->rasters.empty() || !sprite->waiting.empty()) {
            continue;
        }
        if (sprite->svg) {
            Ask(name, *sprite, PREVIEW_KEY, PREVIEW_SIZE, 0, false);
        } else {
            Ask(name, *sprite, PNG_KEY, 0, 0, false);
        }
    }
}

// The caller makes sure `key` is not waiting already. Each call raises _waiting by one, and
// exactly one of StartUpload's failures or FinishUpload lowers it again; a missed decrement would
// leave Settle looping forever.
void SpriteCache::Ask(std::string_view name, Sprite& sprite, int key, int width, int height, bool urgent) {
    sprite.waiting.insert(key);
    sprite.urgentWaiting = sprite.urgentWaiting || urgent;
    ++_waiting;
    _rasterizer.Request({std::string(name), key, sprite.bytes, sprite.svg, width, height}, urgent);
}

// Returns nullptr when nothing is made yet. For 128 pixels, pictures of 64 and 256 are both one
// doubling away; the larger scores 0.99 and is taken.
SpriteCache::Raster* SpriteCache::Nearest(Sprite& sprite, float pixels) {
    Raster* nearest = nullptr;
    float best = 0.0f;
    for (auto& [key, raster] : sprite.rasters) {
        const auto longer = static_cast<float>(std::max(raster.sprite.width, raster.sprite.height));
        // Distance in halvings and doublings; a larger picture wins a tie, as it stays sharp.
        const float distance =
            std::abs(std::log2(longer / std::max(pixels, 1.0f))) - (longer >= pixels ? 0.01f : 0.0f);
        if (nearest == nullptr || distance < best) {
            nearest = &raster;
            best = distance;
        }
    }
    return nearest;
}

SpriteCache::Sprite* SpriteCache::FindSprite(std::string_view name, engine::SpriteNote& note) {
    if (note.entry != nullptr && note.generation == _generation && note.name == name) {
        return static_cast<Sprite*>(note.entry);
    }
    Sprite* sprite = FindSprite(name);
    note.name.assign(name);
    note.entry = sprite;
    note.generation = _generation;
    return sprite;
}

SpriteLookup SpriteCache::Get(std::string_view name, float drawWidth, float drawHeight) {
    return Lookup(FindSprite(name), name, drawWidth, drawHeight);
}

SpriteLookup SpriteCache::Get(std::string_view name, engine::SpriteNote& note, float drawWidth,
                              float drawHeight) {
    // A sprite drawn at one size frame after frame finds its picture straight from the note.
    const bool wide = drawWidth >= drawHeight;
    const float pixels = std::max(drawWidth, drawHeight);
    // The generation is tested before the picture is touched, as an older one may point at freed
    // memory. The direction matters too: a width-fitted and a height-fitted picture are different
    // pictures.
    if (note.picture != nullptr && note.generation == _generation && note.drawnAbove < pixels &&
        pixels <= note.drawnUpTo && note.drawnWide == wide && note.name == name) {
        auto* raster = static_cast<Raster*>(note.picture);
        raster->lastUse = _frame;
        return {&raster->sprite, false};
    }
    Raster* exact = nullptr;
    const SpriteLookup lookup = Lookup(FindSprite(name, note), name, drawWidth, drawHeight, &exact);
    // Only the picture of the asked size is kept: a stand-in must be looked up again until it is made.
    // Every size up to the same step asks for the same picture, so a sprite that grows and shrinks a
    // little (a pulse, a bob) keeps finding it.
    note.picture = exact;
    std::tie(note.drawnAbove, note.drawnUpTo) = PixelsOfStep(RasterStep(pixels, _rasterCap), _rasterCap);
    note.drawnWide = wide;
    return lookup;
}

// Applies the screen cap first, then the byte limit. The preview has the lowest key, so it comes
// first in the map and gives the proportions whenever it exists.
int SpriteCache::StepFor(const Sprite& sprite, float pixels, bool wide) const {
    // The proportions of any size already made (the preview, mostly) tell how many bytes a size takes;
    // before any is made, a square is the most a side can take.
    const float aspect = sprite.rasters.empty() ? 1.0f : sprite.rasters.begin()->second.sprite.Aspect();
    return StepWithinBytes(RasterStep(pixels, _rasterCap), aspect, wide);
}

SpriteLookup SpriteCache::Lookup(Sprite* sprite, std::string_view name, float drawWidth, float drawHeight,
                                 Raster** exact) {
    if (sprite == nullptr) {
        return {nullptr, true};
    }
    // An SVG is rasterised to fit its longer drawn side; the other side follows its own proportions.
    const bool wide = drawWidth >= drawHeight;
    const float pixels = std::max(drawWidth, drawHeight);
    const int step = StepFor(*sprite, pixels, wide);
    // Step 128 becomes key 257 when fitted to the width and 256 when fitted to the height. The
    // smallest SVG key is 32, so none meets PNG_KEY or PREVIEW_KEY.
    const int key = sprite->svg ? step * 2 + (wide ? 1 : 0) : PNG_KEY;
    if (auto it = sprite->rasters.find(key); it != sprite->rasters.end()) {
        it->second.lastUse = _frame;
        if (exact != nullptr) {
            *exact = &it->second;
        }
        return {&it->second.sprite, false};
    }
    // A size turned down because another is on its way is not queued; a later frame asks for
    // whatever size is wanted then.
    if (!sprite->waiting.contains(key) && !sprite->urgentWaiting) {
        Ask(name, *sprite, key, wide ? step : 0, wide ? 0 : step, true);
    }
    Raster* nearest = Nearest(*sprite, pixels);
    if (nearest == nullptr) {
        // Not missing, only not ready: the caller can tell this from a sprite that will never have
        // a texture.
        return {nullptr, false};
    }
    nearest->lastUse = _frame;
    return {&nearest->sprite, false};
}

// `name` must not view the key of the record, as it is read again after the erase. Results for the
// sprite's other sizes may still arrive; StartUpload discards them.
void SpriteCache::MarkMissing(std::string_view name) {
    auto it = _sprites.find(name);
    if (it != _sprites.end()) {
        for (auto& [key, raster] : it->second.rasters) {
            _atlas.Remove(raster.sprite.region);
        }
        _sprites.erase(it);
        StartNewGeneration();  // notes may point at the record just erased
    }
    _missing.emplace(name);
}

// Takes over the surface: it is freed here on failure or passed to _upload on success. One size
// that cannot be loaded or placed makes the whole sprite missing, with its other pictures.
bool SpriteCache::StartUpload(RasterResult result) {
    auto it = _sprites.find(result.name);
    if (it == _sprites.end()) {
        --_waiting;
        SDL_FreeSurface(result.surface);
        return false;  // already found unreadable by another of its sizes
    }
    const AtlasRegion region =
        result.surface ? _atlas.Reserve(result.surface->w, result.surface->h) : AtlasRegion{};
    if (region.texture == nullptr) {
        --_waiting;
        // Logged before the cleanup, because the path lives in the record that MarkMissing erases
        // and SDL's error text may be replaced by later calls.
        _log.Error("sprite '" + result.name + "' cannot be loaded from " + it->second.path.string() + ": " +
                   (result.surface ? SDL_GetError() : result.error));
        SDL_FreeSurface(result.surface);
        MarkMissing(result.name);
        return false;
    }
    _upload = Upload{std::move(result), region, 0};
    return true;
}

void SpriteCache::FinishUpload() {
    --_waiting;
    RasterResult& result = _upload->result;
    // The record must exist: StartUpload found it, and MarkMissing runs only from StartUpload,
    // which is not called while an upload is under way.
    Sprite& sprite = _sprites.find(result.name)->second;
    sprite.waiting.erase(result.sizeKey);
    // A preview is never the urgent job, so its arrival must not let a second on-screen size be
    // asked for.
    if (result.sizeKey != PREVIEW_KEY) {
        sprite.urgentWaiting = false;
    }
    Raster& raster = sprite.rasters[result.sizeKey];
    if (raster.sprite.region.texture != nullptr) {
        _atlas.Remove(raster.sprite.region);
    }
    raster.sprite = {_upload->region, result.surface->w, result.surface->h};
    raster.lastUse = _frame;
    SDL_FreeSurface(result.surface);
    // Comes last, as `result` refers into _upload.
    _upload.reset();
}

void SpriteCache::BeginFrame() {
    // _waiting counts pictures from Ask until their last row is copied, so zero means neither the
    // workers nor the upload has anything left.
    if (_waiting == 0) {
        return;
    }
    _rasterizer.TakeFinished(_results);
    size_t budget = UPLOAD_BYTES_PER_FRAME;
    while (budget > 0 && (_upload || !_results.empty())) {
        if (!_upload) {
            RasterResult next = std::move(_results.front());
            // Moving a result copies its raw surface pointer, so the old one leaves the queue at
            // once; otherwise the surface would be freed twice.
            _results.pop_front();
            if (!StartUpload(std::move(next))) {
                continue;
            }
        }
        const SDL_Surface& surface = *_upload->result.surface;
        const auto pitch = static_cast<size_t>(surface.pitch);
        // At least one row is copied, so a row wider than the budget still gets through. With a
        // pitch of 4000 bytes, 131 rows leave 288 bytes and one more row uses them up: 132 rows a
        // frame, 8 frames for 1000 rows.
        const int rows = std::clamp(static_cast<int>(budget / pitch), 1, surface.h - _upload->row);
        TextureAtlas::Copy(_upload->region, surface, _upload->row, rows);
        _upload->row += rows;
        budget -= std::min(budget, pitch * static_cast<size_t>(rows));
        if (_upload->row == surface.h) {
            FinishUpload();
        }
    }
}

// Waiting for the workers first means every result is at hand, so each BeginFrame makes progress
// and the loop ends.
void SpriteCache::Settle() {
    _rasterizer.WaitUntilIdle();
    while (_waiting > 0) {
        BeginFrame();
    }
}

// Counts pictures, previews included, not the atlas's own textures.
size_t SpriteCache::TextureCount() const {
    size_t count = 0;
    for (const auto& [name, sprite] : _sprites) {
        count += sprite.rasters.size();
    }
    return count;
}

// Looks for old pictures on every 60th frame only, so one is freed 600 to 659 frames after its
// last use. A PNG's only picture can go too; the next Get asks for it again.
void SpriteCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto& [name, sprite] : _sprites) {
        for (auto it = sprite.rasters.begin(); it != sprite.rasters.end();) {
            if (it->first != PREVIEW_KEY && _frame - it->second.lastUse >= EVICT_AFTER_FRAMES) {
                _atlas.Remove(it->second.sprite.region);
                it = sprite.rasters.erase(it);
                StartNewGeneration();  // notes may hold the picture just freed
            } else {
                ++it;
            }
        }
    }
}

}  // namespace sdl
