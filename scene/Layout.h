// The layout helpers and the one palette of every scene builder: rectangles, images, texts, labels that
// follow the language, buttons, close buttons and the shapes the popups share. Colours are tuned here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Runtime;
}  // namespace engine

namespace ui_layout {

inline constexpr engine::Vec2 CENTER{0.5f, 0.5f};

// The palette. Texts:
inline constexpr engine::Color TEXT_DARK{0.22f, 0.14f, 0.10f, 1.0f};  // on panels and light buttons
inline constexpr engine::Color TEXT_LIGHT{1.0f, 0.98f, 0.94f, 1.0f};  // on dark backings and covers
inline constexpr engine::Color TEXT_GOLD{1.0f, 0.85f, 0.25f, 1.0f};   // gold amounts
inline constexpr engine::Color TEXT_MUTED{0.6f, 0.6f, 0.6f, 1.0f};    // on the save-mode cover
// Surfaces:
inline constexpr engine::Color PANEL_TINT{1.0f, 0.97f, 0.92f, 1.0f};
// Behind numbers: opaque, so nothing of the world shows through the digits and unit names.
inline constexpr engine::Color READOUT_TINT{0.10f, 0.12f, 0.22f, 1.0f};
inline constexpr engine::Color READOUT_BACKING_TINT{0.10f, 0.12f, 0.22f, 1.0f};
inline constexpr engine::Color NOTICE_TINT{0.10f, 0.12f, 0.20f, 0.88f};
inline constexpr engine::Color TITLE_TINT{0.35f, 0.10f, 0.12f, 1.0f};
inline constexpr engine::Color TRACK_TINT{0.08f, 0.08f, 0.14f, 0.9f};
inline constexpr engine::Color LOCK_TINT{0.10f, 0.10f, 0.16f, 0.86f};
inline constexpr engine::Color LOADING_TINT = engine::Color::FromRgba8(22, 58, 44);
// Covers over the game:
inline constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color BLIND_TINT{0.0f, 0.0f, 0.0f, 0.75f};
inline constexpr engine::Color SAVE_MODE_TINT{0.0f, 0.0f, 0.0f, 0.96f};
// Buttons and marks; a white tint shows a sprite as drawn:
inline constexpr engine::Color CONFIRM_TINT{0.55f, 0.82f, 0.52f, 1.0f};
inline constexpr engine::Color CANCEL_TINT{0.94f, 0.58f, 0.52f, 1.0f};
inline constexpr engine::Color NEUTRAL_TINT{0.98f, 0.86f, 0.52f, 1.0f};
inline constexpr engine::Color PLAIN_TINT = engine::Color::White();
inline constexpr engine::Color CLOSE_TINT = engine::Color::White();
inline constexpr engine::Color MARK_TINT{1.0f, 0.78f, 0.0f, 1.0f};
inline constexpr engine::Color UPGRADE_MARK_TINT{0.30f, 0.78f, 0.35f, 1.0f};

// The shapes the popups share: the big panel of a screen, and the small dialog with two buttons.
inline constexpr engine::Vec2 PANEL_SIZE{1400.0f, 860.0f};
inline constexpr engine::Vec2 DIALOG_SIZE{960.0f, 540.0f};
inline constexpr engine::Vec2 DIALOG_BUTTON_SIZE{320.0f, 110.0f};
inline constexpr float DIALOG_BUTTON_X = 190.0f;
inline constexpr float DIALOG_BUTTON_Y = -170.0f;
inline constexpr int DIALOG_FONT_SIZE = 44;
inline constexpr float CLOSE_MARGIN = 16.0f;

// `stem` with `index` appended, the way numbered objects and sprites are named ("alba3").
std::string Numbered(std::string_view stem, int index);
// The names `stem`0 … `stem`(count − 1).
std::vector<std::string> NumberedNames(std::string_view stem, int count);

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

// A text whose content the game writes (numbers, names, messages handed to a popup).
engine::Text* AddText(engine::GameObject* object, std::string_view text, int fontSize, engine::Color color,
                      engine::eTextAnchor alignment = engine::eTextAnchor::MiddleCenter);
// A text showing `term`, in the current language from now on: it follows every language switch.
engine::Text* TermText(engine::GameObject* object, std::string_view term, int fontSize, engine::Color color,
                       engine::eTextAnchor alignment = engine::eTextAnchor::MiddleCenter);
// Lets `text` shrink, down to half its size (never below MIN_FONT_SIZE), until it fits its box wrapped at
// its spaces, whatever value or language it shows. Call after its size and style are set.
inline constexpr int MIN_FONT_SIZE = 16;
engine::Text* ShrinkToFit(engine::Text* text);
// The same for a read-out: it shrinks until each line stays on one line, never wrapping a number.
engine::Text* ShrinkToLine(engine::Text* text);

// A child filling `parent` less a margin on every side, with a text the game writes; it shrinks to fit.
engine::Text* AddLabel(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                       std::string_view text, int fontSize, engine::Color color);
// The same showing `term` in the current language.
engine::Text* TermLabel(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                        std::string_view term, int fontSize, engine::Color color);

// What every control a player presses has: the button, its press scale and its click sound. Every
// button of every screen is made through here or through AddButton, so none stays without an answer.
engine::Button* Clickable(engine::GameObject* object);
// The button and its press scale alone, for a button whose action plays its own sound when it succeeds.
engine::Button* Pressable(engine::GameObject* object);

// A button with a sprite, a tint and, for a non-empty `term`, a centred bold label "Text" showing it; it
// scales while pressed and clicks (Clickable).
engine::Button* AddButton(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                          engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                          engine::Color tint, std::string_view term = {});

// The close button "btn_close" in the top right corner of a popup of `popupSize`, `margin` in from its
// edges. It closes the top popup of the stack, with the button sound.
engine::Button* AddCloseButton(engine::Runtime& runtime, engine::GameObject* popup, engine::Vec2 popupSize,
                               float margin = CLOSE_MARGIN);
// The same close button for what is not on the popup stack: it runs `close` instead.
engine::Button* AddCloseButton(engine::Runtime& runtime, engine::GameObject* popup, engine::Vec2 popupSize,
                               std::function<void()> close);

// A spawned message covering the screen with its own dimmer, for what is not on the popup stack.
engine::GameObject* DimmedCover(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent);
// A hidden panel of `size` under `layer`: the body of a popup.
engine::GameObject* Dialog(engine::Runtime& runtime, std::string_view name, engine::GameObject* layer,
                           engine::Vec2 size);
// The description area "txt_description" of a dialog, above its buttons; it takes a text next.
engine::GameObject* DialogBody(engine::Runtime& runtime, engine::GameObject* dialog);

}  // namespace ui_layout
