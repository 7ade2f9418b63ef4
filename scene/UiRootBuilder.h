// Builds the screen-space UI root "UI" with its popups and read-outs, and the presentation managers
// (sprites, sound, particles, spawned objects, popup stack). The layout helpers are shared with the
// templates and with any builder that adds to the UI.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Runtime;
}  // namespace engine

namespace ui_layout {

inline constexpr engine::Vec2 CENTER{0.5f, 0.5f};
inline constexpr engine::Color TEXT_DARK{0.22f, 0.14f, 0.10f, 1.0f};
inline constexpr engine::Color TEXT_LIGHT{1.0f, 0.98f, 0.94f, 1.0f};
inline constexpr engine::Color PANEL_TINT{1.0f, 0.97f, 0.92f, 1.0f};
inline constexpr engine::Color CONFIRM_TINT{0.55f, 0.82f, 0.52f, 1.0f};
inline constexpr engine::Color CANCEL_TINT{0.94f, 0.58f, 0.52f, 1.0f};
inline constexpr engine::Color NEUTRAL_TINT{0.98f, 0.86f, 0.52f, 1.0f};
inline constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};

// A child with a rectangle anchored at `anchor` of its parent.
engine::GameObject* Node(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// The same with its own pivot.
engine::GameObject* Node(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size);
// A child stretched over its whole parent.
engine::GameObject* Stretched(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent);
// A hidden child: created inactive, so the components added next do not see themselves shown.
engine::GameObject* HiddenNode(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                               engine::Vec2 size);
engine::GameObject* HiddenStretched(engine::Runtime& runtime, std::string_view name,
                                    engine::GameObject* parent);

engine::Image* AddImage(engine::GameObject* object, std::string_view sprite, engine::Color color,
                        bool catchesTouches = true);
engine::Text* AddText(engine::GameObject* object, std::string_view text, int fontSize, engine::Color color,
                      engine::eTextAnchor alignment = engine::eTextAnchor::MiddleCenter);
// A text child filling `parent` less a margin on every side.
engine::Text* AddLabel(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                       std::string_view text, int fontSize, engine::Color color);
// A button with a sprite, a tint and a centred label.
engine::Button* AddButton(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                          engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                          engine::Color tint, std::string_view label);

}  // namespace ui_layout

void BuildUiRoot(engine::Runtime& runtime);
