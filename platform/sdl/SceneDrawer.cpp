/*
 * Turns a runtime into one frame: the target is cleared, the world's sprites and particles are
 * walked and then the canvases' trees, and what is visible becomes quads and fans in a draw list
 * that is submitted once at the end. Places are worked out in engine coordinates, y up, and
 * flipped only as they enter the list, using the screen height that Draw stores first. Pictures
 * and texts come from two caches, which are told when the frame is over, after the submit. Plain
 * fills take the same path as pictures, by way of a small white patch in the atlas.
 */
#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/sdl/DrawOrder.h"
#include "platform/sdl/ImageGeometry.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureAtlas.h"

namespace sdl {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

// Clamping comes before the conversion, so a colour outside 0 to 1 saturates instead of wrapping
// in eight bits. Halves round up: 0.5 gives 127.5 and so 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(engine::Clamp01(value) * 255.0f));
}

// Both clip distances count as visible. Callers pass the depth of an object's centre, so a sprite
// or particle vanishes whole when its centre crosses a plane; nothing is cut at it.
bool InFrontOf(const engine::Camera& camera, float depth) {
    return depth >= camera.nearClip && depth <= camera.farClip;
}

// The z rotation an object shows on screen: the camera looks along +z, so only z turns a sprite.
float ScreenAngle(const engine::GameObject& object) {
    float degrees = 0.0f;
    // The local z angles of the object and all its parents are summed: 30 degrees inside a parent
    // turned by 15 makes 45, returned as -45. Turns about x and y are left out.
    for (const engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        degrees += o->GetTransform().localEulerAngles.z;
    }
    // Engine angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
    return -degrees;
}

// Screen pixels per canvas unit, without the scales of the elements inside the canvas.
float CanvasPixelsPerUnit(const engine::Canvas& canvas) {
    if (canvas.renderMode == engine::eRenderMode::ScreenSpaceOverlay) {
        return canvas.ScaleFactor();
    }
    // In the other modes the scale is measured: two points one canvas unit apart are projected and
    // their distance taken. The length, not the x difference, keeps it right for a turned canvas:
    // a step of (1.5, 2) pixels gives 2.5.
    const Vec2 a = canvas.CanvasToScreen({0.0f, 0.0f});
    const Vec2 b = canvas.CanvasToScreen({1.0f, 0.0f});
    return (b - a).Length();
}

// The scale the elements between the canvas and `object` apply to it.
float ScaleInsideCanvas(const engine::GameObject& object, const engine::Canvas& canvas) {
    float scale = 1.0f;
    // The walk stops before the canvas's own object, so its scale is not part of the product. An
    // element at 0.5 in a popup at 0.8 gives 0.4. Only the x scale counts, without its sign, so a
    // mirrored parent does not make the result negative.
    for (const engine::GameObject* o = &object; o != nullptr && o != &canvas.Owner(); o = o->Parent()) {
        scale *= std::abs(o->GetTransform().localScale.x);
    }
    return scale;
}

// The white patch's side, and its middle, away from its edges: filtering anywhere inside it reads only
// white pixels, never the transparent ring around it.
constexpr int WHITE_SIZE = 4;
constexpr SDL_FRect WHITE_INSIDE{1.0f, 1.0f, 2.0f, 2.0f};

// The whole of a sprite's picture, in its own pixels.
SDL_FRect Whole(const SpriteTexture& texture) {
    return {0.0f, 0.0f, static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, TextureAtlas& atlas, SpriteCache& sprites, TextCache& texts)
    : _renderer(renderer), _atlas(atlas), _sprites(sprites), _texts(texts), _list(renderer) {
    // If the surface cannot be made, `_white` keeps no texture. FillRect, DrawRadial and the
    // destructor each test for that, so the drawer still works without the patch.
    if (SDL_Surface* white =
            SDL_CreateRGBSurfaceWithFormat(0, WHITE_SIZE, WHITE_SIZE, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // All bits set is opaque white, so multiplying by a fill's colour gives exactly that
        // colour and its transparency.
        SDL_FillRect(white, nullptr, 0xffffffffu);
        _white = _atlas.Add(*white);
        SDL_FreeSurface(white);
    }
}

SceneDrawer::~SceneDrawer() {
    if (_white.texture != nullptr) {
        _atlas.Remove(_white);
    }
}

SDL_FRect SceneDrawer::ToSdl(Rect rect) const {
    // An engine rectangle's y is its bottom edge and SDL wants the top one, so the height is
    // subtracted too. On a screen 1080 high, y 100 with height 50 becomes 930.
    return {rect.x, _screenHeight - rect.y - rect.height, rect.width, rect.height};
}

SDL_Color SceneDrawer::ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void SceneDrawer::FillRect(Rect rect, Color color) {
    // Without the patch the fill is still recorded in the same list, so it keeps its place in the
    // order.
    if (_white.texture == nullptr) {
        _list.Fill(ToSdl(rect), ToSdl(color));
        return;
    }
    _list.Quad(_white, WHITE_INSIDE, ToSdl(rect), 0.0f, SDL_FLIP_NONE, ToSdl(color));
}

void SceneDrawer::Draw(const engine::Runtime& runtime) {
    // This must come before anything is placed, as every flip to SDL's coordinates reads it. It is
    // read again each frame because the window can be resized between frames.
    _screenHeight = static_cast<float>(runtime.GetScreen().height);
    _sprites.BeginFrame();
    const engine::Camera* camera = runtime.MainCamera();
    // With no main camera the frame is cleared to black and the world is skipped, but the canvases
    // are still drawn.
    const SDL_Color background = ToSdl(camera ? camera->backgroundColor : Color::Black());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (camera != nullptr) {
        DrawWorld(runtime, *camera);
    }
    CanvasDrawOrder(runtime, _canvasOrder);
    for (const engine::Canvas* canvas : _canvasOrder) {
        DrawUiTree(canvas->Owner());
    }
    // The list was filled from regions the caches handed out during this frame, so it is sent
    // before they are told that the frame is over.
    _list.Submit();
    _sprites.EndFrame();
    _texts.EndFrame();
}

void SceneDrawer::DrawWorld(const engine::Runtime& runtime, const engine::Camera& camera) {
    WorldDrawOrder(runtime, camera, _worldOrder);
    for (const WorldDrawable& drawable : _worldOrder) {
        // An entry without a sprite must carry a particle system, which is used below without a
        // test.
        if (drawable.sprite != nullptr) {
            DrawSprite(*drawable.sprite, camera);
        } else {
            DrawParticles(*drawable.particles, camera);
        }
    }
}

void SceneDrawer::DrawSprite(const engine::SpriteRenderer& sprite, const engine::Camera& camera) {
    // An unnamed or fully transparent sprite leaves here, before it can make the cache prepare a
    // picture.
    if (sprite.sprite.empty() || sprite.color.a <= 0.0f) {
        return;
    }
    const engine::Transform& transform = sprite.GetTransform();
    const Vec3 screen = camera.WorldToScreenPoint(transform.Position());
    if (!InFrontOf(camera, screen.z)) {
        return;
    }
    const float ppu = camera.PixelsPerUnitAtDepth(screen.z);
    const Vec3 scale = transform.LossyScale();
    // The scale's sign is dropped here and comes back as a flip below. A size of 2 at scale -1.5
    // with 100 pixels per unit is 300 pixels wide and mirrored.
    const float width = sprite.size.x * std::abs(scale.x) * ppu;
    const float height = sprite.size.y * std::abs(scale.y) * ppu;
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    const SpriteTexture* texture = _sprites.Get(sprite.sprite, sprite.spriteNote, width, height).texture;
    // A missing picture and one still being made both draw nothing here, unlike particles and
    // images, which paint a missing picture as a plain fill.
    if (texture == nullptr) {
        return;
    }
    int flip = SDL_FLIP_NONE;
    // The comparison works as an exclusive or: flipX and a negative x scale cancel each other, and
    // either one alone mirrors the sprite.
    if (sprite.flipX != (scale.x < 0.0f)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (scale.y < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    const SDL_FRect dest = ToSdl(Rect{screen.x - width * 0.5f, screen.y - height * 0.5f, width, height});
    _list.Quad(texture->region, Whole(*texture), dest, ScreenAngle(sprite.Owner()),
               static_cast<SDL_RendererFlip>(flip), ToSdl(sprite.color));
}

void SceneDrawer::DrawParticles(const engine::ParticleSystem& particles, const engine::Camera& camera) {
    if (particles.Particles().empty() || particles.color.a <= 0.0f) {
        return;
    }
    const float typicalDepth = camera.WorldToScreenPoint(particles.GetTransform().Position()).z;
    // One lookup serves the whole system, at the size a new particle has at the system's own
    // depth: a start size of 0.5 at 80 pixels per unit asks for 40 by 40. Each particle then
    // stretches that picture to its own size.
    const float typicalSize = particles.startSize * camera.PixelsPerUnitAtDepth(typicalDepth);
    const SpriteLookup lookup =
        particles.sprite.empty()
            ? SpriteLookup{nullptr, true}
            : _sprites.Get(particles.sprite, particles.spriteNote, typicalSize, typicalSize);
    const SpriteTexture* texture = lookup.texture;
    if (texture == nullptr && !lookup.missing) {
        return;  // its picture is still being made
    }
    const SDL_Color tint = ToSdl(particles.color);
    for (const engine::Particle& particle : particles.Particles()) {
        const Vec3 screen = camera.WorldToScreenPoint(particle.position);
        if (!InFrontOf(camera, screen.z)) {
            continue;
        }
        const float size = particle.size * camera.PixelsPerUnitAtDepth(screen.z);
        const Rect rect{screen.x - size * 0.5f, screen.y - size * 0.5f, size, size};
        if (texture != nullptr) {
            _list.Quad(texture->region, Whole(*texture), ToSdl(rect), 0.0f, SDL_FLIP_NONE, tint);
        } else {
            FillRect(rect, particles.color);
        }
    }
}

void SceneDrawer::DrawUiTree(const engine::GameObject& object) {
    // Returning here drops the whole subtree, not just this object. The last test spares the walk
    // through branches that hold nothing to draw.
    if (!object.ActiveInHierarchy() || object.IsDestroyPending() || !object.HasGraphicsBelow()) {
        return;
    }
    // Most elements only arrange their children, and most of the rest show one picture or one text.
    if (object.GraphicCount() == 1) {
        DrawGraphic(*object.FirstGraphic());
    } else if (object.GraphicCount() > 1) {
        for (const auto& component : object.Components()) {
            if (const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get())) {
                DrawGraphic(*graphic);
            }
        }
    }
    // Children come after their parent's graphics and in order, so they cover the parent, and
    // later siblings cover earlier ones.
    for (const auto& child : object.Children()) {
        DrawUiTree(*child);
    }
}

void SceneDrawer::DrawGraphic(const engine::Graphic& graphic) {
    // Only this graphic is skipped; DrawUiTree still goes on to the object's children.
    if (!graphic.IsEffective()) {
        return;
    }
    if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
        DrawImage(*image);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
        DrawText(*text);
    }
}

void SceneDrawer::DrawImage(const engine::Image& image) {
    const engine::RectTransform* rectTransform = image.Rect();
    if (rectTransform == nullptr || image.color.a <= 0.0f) {
        return;
    }
    Rect rect = rectTransform->ScreenRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    const SpriteLookup lookup = image.sprite.empty()
                                    ? SpriteLookup{nullptr, true}
                                    : _sprites.Get(image.sprite, image.spriteNote, rect.width, rect.height);
    const SpriteTexture* texture = lookup.texture;
    if (texture == nullptr && !lookup.missing) {
        return;  // its picture is still being made
    }
    // The fit comes before the fill, so that a fill amount is a share of the visible picture and
    // not of the element's box.
    if (texture != nullptr && image.preserveAspect) {
        rect = FitPreservingAspect(rect, texture->Aspect());
    }
    const bool filled = image.type == engine::eImageType::Filled;
    if (filled && image.fillMethod == engine::eFillMethod::Radial360) {
        DrawRadial(image, rect, texture);
        return;
    }
    // The part to show, in unit coordinates with y up. It stays the whole picture unless a linear
    // fill narrows it, and it cuts both the rectangle on screen and the source below, so the
    // picture is cropped, not squeezed.
    Rect shown{0.0f, 0.0f, 1.0f, 1.0f};
    if (filled) {
        shown = LinearFillRect(image.fillMethod, image.fillOrigin, image.fillAmount);
        if (shown.width <= 0.0f || shown.height <= 0.0f) {
            return;
        }
        // For example, a shown part with x 0.75 and width 0.25 turns a rectangle at x 100, 200
        // wide, into one at x 250, 50 wide.
        rect = {rect.x + shown.x * rect.width, rect.y + shown.y * rect.height, shown.width * rect.width,
                shown.height * rect.height};
    }
    if (texture == nullptr) {
        FillRect(rect, image.color);
        return;
    }
    // Texture rows run downwards, unit coordinates upwards.
    const auto w = static_cast<float>(texture->width);
    const auto h = static_cast<float>(texture->height);
    // The part's upper edge gives the first source row. In a picture 64 high, the lowest quarter
    // has its upper edge at 0.25 and so starts at row 48, while the top quarter starts at row 0.
    const SDL_FRect source{shown.x * w, (1.0f - shown.YMax()) * h, shown.width * w, shown.height * h};
    // A turned element (the tutorial's pointer below a control) turns its picture.
    _list.Quad(texture->region, source, ToSdl(rect), ScreenAngle(image.Owner()), SDL_FLIP_NONE,
               ToSdl(image.color));
}

void SceneDrawer::DrawRadial(const engine::Image& image, Rect rect, const SpriteTexture* texture) {
    const std::vector<Vec2> fan = RadialFillFan(image.fillOrigin, image.fillClockwise, image.fillAmount);
    // Fewer than three points enclose no area, so there is nothing to fill.
    if (fan.size() < 3) {
        return;
    }
    const SDL_Color color = ToSdl(image.color);
    // The fan's unit coordinates, mapped onto the picture's place in its texture.
    // Without a picture the fan is painted from the middle of the white patch.
    const AtlasRegion& region = texture != nullptr ? texture->region : _white;
    SDL_FRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (region.texture != nullptr) {
        const auto tw = static_cast<float>(region.textureWidth);
        const auto th = static_cast<float>(region.textureHeight);
        const SDL_FRect part = texture != nullptr ? SDL_FRect{0.0f, 0.0f, static_cast<float>(region.rect.w),
                                                              static_cast<float>(region.rect.h)}
                                                  : WHITE_INSIDE;
        // Pixels become shares of the whole atlas texture. A picture at x 256, 64 wide, in a
        // texture 1024 wide gives x 0.25 and width 0.0625, so a fan point at 0.5 samples at
        // 0.28125.
        uv = {(static_cast<float>(region.rect.x) + part.x) / tw,
              (static_cast<float>(region.rect.y) + part.y) / th, part.w / tw, part.h / th};
    }
    _fan.clear();
    for (const Vec2& p : fan) {
        // Both the position and the texture's v are flipped: a point with y 1 lands on the
        // rectangle's top edge and samples the picture's first row. Flipping only one would show
        // the picture upside down.
        const SDL_FPoint position{rect.x + p.x * rect.width, _screenHeight - (rect.y + p.y * rect.height)};
        _fan.push_back({position, color, {uv.x + p.x * uv.w, uv.y + (1.0f - p.y) * uv.h}});
    }
    _list.Fan(region.texture, _fan);
}

void SceneDrawer::DrawText(const engine::Text& text) {
    const engine::RectTransform* rectTransform = text.Rect();
    const engine::Canvas* canvas = rectTransform ? rectTransform->GetCanvas() : nullptr;
    if (canvas == nullptr || text.GetText().empty() || text.color.a <= 0.0f) {
        return;
    }
    const Rect rect = rectTransform->ScreenRect();
    // Glyphs are rendered at the canvas's resolution and scaled with the elements, so a popping-in
    // popup does not render its texts again every frame.
    const float renderScale = CanvasPixelsPerUnit(*canvas);
    const float drawScale = ScaleInsideCanvas(text.Owner(), *canvas);
    // An element shrunk to nothing stops here, which also keeps the division below from dividing
    // by zero.
    if (renderScale <= 0.0f || drawScale <= 0.0f) {
        return;
    }
    // The screen rectangle already contains the elements' scale, so dividing it out gives the
    // width at which the glyphs are rendered. A rectangle 300 pixels wide at scale 0.5 wraps at
    // 600, and the line breaks hold while a popup grows.
    const int wrapWidth = static_cast<int>(std::lround(rect.width / drawScale));
    const RenderedText& rendered = _texts.Get(text, renderScale, wrapWidth);

    const float blockHeight = rendered.height * drawScale;
    float top = rect.YMax();  // engine y of the block's top edge
    switch (text.alignment) {
        case engine::eTextAnchor::MiddleLeft:
        case engine::eTextAnchor::MiddleCenter:
        case engine::eTextAnchor::MiddleRight:
            // Half the spare height is left on each side: a block 40 high in a rectangle at y 100,
            // 80 high, has its top at 160 and its bottom at 120. A taller block sticks out equally
            // above and below.
            top = rect.y + (rect.height + blockHeight) * 0.5f;
            break;
        case engine::eTextAnchor::LowerLeft:
        case engine::eTextAnchor::LowerCenter:
        case engine::eTextAnchor::LowerRight:
            top = rect.y + blockHeight;
            break;
        default:
            break;
    }
    // This relies on the anchors being numbered in rows of three, each running left, centre,
    // right; reordering the enum would misplace texts.
    const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    const float sdlTop = _screenHeight - top;
    for (const TextLine& line : rendered.lines) {
        // Each line is aligned by its own width, so the lines of a centred text are centred one by
        // one.
        const float lineWidth = line.width * drawScale;
        const float left = column == 0   ? rect.x
                           : column == 1 ? rect.x + (rect.width - lineWidth) * 0.5f
                                         : rect.XMax() - lineWidth;
        for (const TextPiece& piece : line.pieces) {
            // A run's own colour keeps the text's transparency, so rich texts fade with their text.
            Color color = piece.color.value_or(text.color);
            color.a = piece.color ? piece.color->a * text.color.a : text.color.a;
            // Offsets within the block run downwards from its top, so they are added to the
            // already flipped edge. The source keeps the rendered size and only the destination is
            // scaled.
            const SDL_FRect dest{left + piece.x * drawScale, sdlTop + (line.top + piece.y) * drawScale,
                                 piece.width * drawScale, piece.height * drawScale};
            _list.Quad(piece.region, {0.0f, 0.0f, piece.width, piece.height}, dest, 0.0f, SDL_FLIP_NONE,
                       ToSdl(color));
        }
    }
}

}  // namespace sdl
