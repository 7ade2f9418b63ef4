/*
 * Small factories from which the scene builders compose their screens; the objects they create
 * hang under the given parent and come back as plain pointers for further setup. Larger pieces are
 * made of smaller ones: AddButton goes through PressableButton, Node and AddImage, then adds the
 * click sound and perhaps a TermLabel. The order of components on an object matters, so the rect
 * comes first, then the image or text, then what works on them. Nothing is remembered between
 * calls, and names are not checked for duplicates.
 */
#include "scene/Layout.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "ui/ButtonClick.h"
#include "ui/ButtonClickSound.h"
#include "ui/Localize.h"
#include "ui/RemovePopupBtn.h"

namespace ui_layout {

namespace {

constexpr float LABEL_MARGIN = 12.0f;
constexpr int BUTTON_FONT_SIZE = 44;
constexpr engine::Vec2 CLOSE_BUTTON_SIZE{100.0f, 100.0f};
constexpr engine::Vec2 DIALOG_BODY_POSITION{0.0f, 60.0f};
constexpr engine::Vec2 DIALOG_BODY_SIZE{860.0f, 280.0f};

engine::GameObject* LabelNode(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent) {
    engine::GameObject* object = Stretched(runtime, name, parent);
    // On a stretched rect sizeDelta is added to the parent's size, so a margin of 12 on both sides
    // becomes -24: a parent 420 wide leaves 396 for the text.
    object->GetComponent<engine::RectTransform>()->sizeDelta = {-2 * LABEL_MARGIN, -2 * LABEL_MARGIN};
    return object;
}

// Adds no click sound, so that each caller can decide: AddButton adds one, the close button of the
// popup stack does not.
engine::Button* PressableButton(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                                engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                                engine::Color tint) {
    engine::GameObject* object = Node(runtime, name, parent, CENTER, position, size);
    AddImage(object, sprite, tint);
    return Pressable(object);
}

// Gives the close button's centre as an offset from the popup's centre, towards the upper right.
// For a popup 1000 wide and a margin of 20, x is 500 - 50 - 20 = 430.
engine::Vec2 Corner(engine::Vec2 popupSize, float margin) {
    return {popupSize.x * 0.5f - CLOSE_BUTTON_SIZE.x * 0.5f - margin,
            popupSize.y * 0.5f - CLOSE_BUTTON_SIZE.y * 0.5f - margin};
}

}  // namespace

std::string Numbered(std::string_view stem, int index) {
    return std::string(stem) + std::to_string(index);
}

std::vector<std::string> NumberedNames(std::string_view stem, int count) {
    std::vector<std::string> names;
    // A negative count cast to size_t would ask for an enormous reservation, so it is taken as 0;
    // the loop then adds nothing and the list comes back empty.
    names.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        names.push_back(Numbered(stem, i));
    }
    return names;
}

engine::GameObject* Node(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    // The pivot is the centre, so the position tells where the object's middle lies relative to
    // the anchor.
    return Node(runtime, name, parent, anchor, CENTER, position, size);
}

engine::GameObject* Node(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the object's plain size and does not change
    // with the parent's.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

engine::GameObject* Stretched(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

engine::GameObject* HiddenNode(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                               engine::Vec2 size) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    // Switched off before the first component is added, so that neither the rect nor what a
    // builder adds afterwards is attached to an active object.
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    return object;
}

engine::GameObject* HiddenStretched(engine::Runtime& runtime, std::string_view name,
                                    engine::GameObject* parent) {
    engine::GameObject* object = runtime.CreateObject(std::string(name), parent);
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    return object;
}

engine::Image* AddImage(engine::GameObject* object, std::string_view sprite, engine::Color color,
                        bool catchesTouches) {
    auto* image = object->AddComponent<engine::Image>();
    // Copied into a string of its own, so the caller's view need not outlive the call.
    image->sprite = std::string(sprite);
    image->color = color;
    image->raycastTarget = catchesTouches;
    return image;
}

engine::Text* AddText(engine::GameObject* object, std::string_view text, int fontSize, engine::Color color,
                      engine::eTextAnchor alignment) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

engine::Text* TermText(engine::GameObject* object, std::string_view term, int fontSize, engine::Color color,
                       engine::eTextAnchor alignment) {
    engine::Text* text = AddText(object, "", fontSize, color, alignment);
    // Added after the text, which it finds when it is attached; setting the term writes the translation.
    object->AddComponent<Localize>()->SetTerm(term);
    return text;
}

engine::Text* ShrinkToFit(engine::Text* text) {
    // Reads the font size as it is now, so set that first. The lower limit is half of it but at
    // least MIN_FONT_SIZE: a text of 50 may go down to 25, or less far if the minimum is higher.
    // The flag is the one difference from ShrinkToLine, which keeps to a single line.
    text->EnableBestFit(std::max(MIN_FONT_SIZE, text->fontSize / 2), true);
    return text;
}

engine::Text* ShrinkToLine(engine::Text* text) {
    text->EnableBestFit(std::max(MIN_FONT_SIZE, text->fontSize / 2), false);
    return text;
}

engine::Text* AddLabel(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                       std::string_view text, int fontSize, engine::Color color) {
    return ShrinkToFit(AddText(LabelNode(runtime, name, parent), text, fontSize, color));
}

engine::Text* TermLabel(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                        std::string_view term, int fontSize, engine::Color color) {
    return ShrinkToFit(TermText(LabelNode(runtime, name, parent), term, fontSize, color));
}

// Silent on its own; Clickable adds the sound. An object that gets RemovePopupBtn should use this
// one, since that component plays the closing sound itself.
engine::Button* Pressable(engine::GameObject* object) {
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<ButtonClick>();
    return button;
}

engine::Button* Clickable(engine::GameObject* object) {
    engine::Button* button = Pressable(object);
    object->AddComponent<ButtonClickSound>();
    return button;
}

engine::Button* AddButton(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent,
                          engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                          engine::Color tint, std::string_view term) {
    engine::Button* button = PressableButton(runtime, name, parent, position, size, sprite, tint);
    button->Owner().AddComponent<ButtonClickSound>();
    // An empty term leaves the face bare, for buttons that lay out their own icon and text.
    if (!term.empty()) {
        engine::Text* label = TermLabel(runtime, "Text", &button->Owner(), term, BUTTON_FONT_SIZE, TEXT_DARK);
        label->bold = true;
        // TermLabel has already fitted the text in its regular weight, so the size must be worked
        // out again for bold.
        label->Refit();
    }
    return button;
}

engine::Button* AddCloseButton(engine::Runtime& runtime, engine::GameObject* popup, engine::Vec2 popupSize,
                               float margin) {
    // The popup stack's close sounds through RemovePopupBtn itself, so it takes no second click sound.
    engine::Button* button = PressableButton(runtime, "btn_close", popup, Corner(popupSize, margin),
                                             CLOSE_BUTTON_SIZE, "button_close", CLOSE_TINT);
    button->Owner().AddComponent<RemovePopupBtn>();
    return button;
}

// For a popup closed by a function of its own: it gets the ordinary click sound and no
// RemovePopupBtn, so the popup stack is touched only if the given function does so.
engine::Button* AddCloseButton(engine::Runtime& runtime, engine::GameObject* popup, engine::Vec2 popupSize,
                               std::function<void()> close) {
    engine::Button* button = AddButton(runtime, "btn_close", popup, Corner(popupSize, CLOSE_MARGIN),
                                       CLOSE_BUTTON_SIZE, "button_close", CLOSE_TINT);
    button->onClick.AddListener(std::move(close));
    return button;
}

engine::GameObject* DimmedCover(engine::Runtime& runtime, std::string_view name, engine::GameObject* parent) {
    engine::GameObject* cover = Stretched(runtime, name, parent);
    AddImage(cover, "", DIM);
    return cover;
}

// Comes back inactive, so a builder can fill it unseen; whoever opens the popup has to activate
// it.
engine::GameObject* Dialog(engine::Runtime& runtime, std::string_view name, engine::GameObject* layer,
                           engine::Vec2 size) {
    engine::GameObject* dialog = HiddenNode(runtime, name, layer, size);
    AddImage(dialog, "panel", PANEL_TINT);
    return dialog;
}

engine::GameObject* DialogBody(engine::Runtime& runtime, engine::GameObject* dialog) {
    // Centred 60 above the middle and 280 high, the body reaches from -80 to 200. Call it once for
    // a dialog, as a second call would add another child of the same name.
    return Node(runtime, "txt_description", dialog, CENTER, DIALOG_BODY_POSITION, DIALOG_BODY_SIZE);
}

}  // namespace ui_layout
