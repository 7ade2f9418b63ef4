/*
 * Builds a hidden overlay from engine objects and runs a timed countdown on it. Build creates the
 * tree once; each Play stores two callbacks, shows the overlay and starts a repeating timer. Tick
 * works out the time left from the start time, updates the text and bar, and at the end runs the
 * watched callback. Closing stops the timer, hides the overlay and runs the closed callback,
 * whether or not the countdown finished.
 */
#include "platform/services/AdStandInView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"

namespace services {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Color COVER_TINT{0.05f, 0.07f, 0.16f, 1.0f};
constexpr Color CARD_TINT{0.93f, 0.22f, 0.24f, 1.0f};
constexpr Color TRACK_TINT{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color PROGRESS_TINT{1.0f, 0.85f, 0.25f, 1.0f};
constexpr Color CLOSE_TINT{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color TEXT_LIGHT{1.0f, 0.98f, 0.94f, 1.0f};
constexpr Color TEXT_DARK{0.15f, 0.12f, 0.10f, 1.0f};

GameObject* Node(engine::Runtime& runtime, std::string_view name, GameObject* parent, Vec2 anchor,
                 Vec2 position, Vec2 size) {
    GameObject* object = runtime.CreateObject(std::string(name), parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

// Of the pictures built here, only the cover and the close button catch touches; the others pass
// false.
engine::Image* Picture(GameObject* object, std::string_view sprite, Color color, bool catchesTouches) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::string(sprite);
    image->color = color;
    image->raycastTarget = catchesTouches;
    return image;
}

// Leaves the text itself unset, because Play writes the terms each time it shows the overlay.
engine::Text* Label(GameObject* object, int fontSize, Color color, bool bold) {
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->bold = bold;
    return text;
}

// Puts the value in place of the first '@' only: "Wait @ s" with "5" becomes "Wait 5 s". A text
// without '@' comes back unchanged.
std::string Replace(std::string text, std::string_view value) {
    if (const size_t at = text.find('@'); at != std::string::npos) {
        text.replace(at, 1, value);
    }
    return text;
}

}  // namespace

// Keeps a pointer to `terms`, which must therefore outlive the view. The runtime can destroy the
// overlay, so a holder of the returned pointer needs onDestroyed to know when to drop it.
AdStandInView* AdStandInView::Build(engine::Runtime& runtime, const Localization& terms) {
    GameObject* root = runtime.CreateObject(std::string(OBJECT));
    root->DontDestroyOnLoad();
    root->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    // The cover takes every touch, so nothing of the game under it can be pressed.
    Picture(root, "", COVER_TINT, true);
    // Added before the child nodes, so that their labels and images can be stored in it as they
    // are made.
    auto* view = root->AddComponent<AdStandInView>();
    view->_terms = &terms;

    GameObject* card = Node(runtime, "img_card", root, CENTER, {0.0f, 60.0f}, {1100.0f, 560.0f});
    Picture(card, "panel", CARD_TINT, false);
    GameObject* icon = Node(runtime, "img_icon", card, CENTER, {0.0f, 90.0f}, {220.0f, 220.0f});
    Picture(icon, "icon_ads", Color::White(), false)->preserveAspect = true;
    view->txt_title = Label(Node(runtime, "txt_title", card, CENTER, {0.0f, -80.0f}, {1000.0f, 100.0f}), 72,
                            TEXT_LIGHT, true);
    view->txt_body = Label(Node(runtime, "txt_body", card, CENTER, {0.0f, -190.0f}, {1000.0f, 90.0f}), 38,
                           TEXT_LIGHT, false);

    // The track and the countdown hang from the root, not the card, so moving the card shifts the
    // icon, title and body but leaves these two in place.
    GameObject* track = Node(runtime, "img_track", root, CENTER, {0.0f, -320.0f}, {1100.0f, 30.0f});
    Picture(track, "", TRACK_TINT, false);
    GameObject* fill = runtime.CreateObject("img_progress", track);
    fill->AddComponent<engine::RectTransform>()->StretchToParent();
    view->img_progress = Picture(fill, "", PROGRESS_TINT, false);
    view->img_progress->type = engine::eImageType::Filled;
    view->img_progress->fillMethod = engine::eFillMethod::Horizontal;
    view->txt_countdown =
        Label(Node(runtime, "txt_countdown", root, CENTER, {0.0f, -400.0f}, {1400.0f, 80.0f}), 44, TEXT_LIGHT,
              false);

    GameObject* close = Node(runtime, "btn_closeAd", root, {1.0f, 1.0f}, {-150.0f, -80.0f}, {240.0f, 100.0f});
    Picture(close, "button", CLOSE_TINT, true);
    view->btn_closeAd = close->AddComponent<engine::Button>();
    // The listener holds a bare pointer to the view, which sits on the root above this button.
    view->btn_closeAd->onClick.AddListener([view] { view->OnClickClose(); });
    GameObject* closeText = runtime.CreateObject("Text", close);
    closeText->AddComponent<engine::RectTransform>()->StretchToParent();
    view->txt_close = Label(closeText, 40, TEXT_DARK, true);
    root->SetActive(false);
    return view;
}

// Calling this while an advertisement is running replaces both callbacks without running the old
// ones and starts the time afresh.
void AdStandInView::Play(double seconds, std::function<void()> watched, std::function<void()> closed) {
    _watched = std::move(watched);
    _closed = std::move(closed);
    // Set before WriteCountdown, which divides by it.
    _seconds = seconds;
    _startTime = GetRuntime().Time();
    // The language may have changed since the last advertisement.
    txt_title->SetText(_terms->Get(TITLE_TERM));
    txt_body->SetText(_terms->Get(BODY_TERM));
    txt_close->SetText(_terms->Get(CLOSE_TERM));
    WriteCountdown(seconds);
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    // Stops a timer left from an earlier Play, or two would tick at once.
    CancelInvoke(_ticker);
    _ticker = InvokeRepeating([this] { Tick(); }, TICK_SECONDS, TICK_SECONDS);
}

void AdStandInView::WriteCountdown(double left) {
    // Rounds up, so 4.2 seconds left shows 5. The small subtraction keeps floating-point noise
    // from adding a second: 5.0000000001 shows 5, not 6.
    const double shown = std::max(0.0, std::ceil(left - 1e-9));
    txt_countdown->SetText(Replace(_terms->Get(COUNTDOWN_TERM), std::to_string(static_cast<int>(shown))));
    // The bar shows the share already played: 7.5 of 30 seconds left gives 0.75. A length of zero
    // counts as full, which avoids dividing by zero.
    img_progress->SetFillAmount(static_cast<float>(_seconds > 0.0 ? 1.0 - left / _seconds : 1.0));
}

void AdStandInView::Tick() {
    // Taken from the clock instead of counting ticks, so late ticks do not lengthen the countdown.
    // Started at 12.0 for 5 seconds, it has 2.5 left at 14.5.
    const double left = _seconds - (GetRuntime().Time() - _startTime);
    if (left > 1e-9) {
        WriteCountdown(left);
        return;
    }
    // The timer is stopped before the callback runs, so a Play called from inside it keeps its new
    // timer.
    CancelInvoke(_ticker);
    _ticker = 0;
    img_progress->SetFillAmount(1.0f);
    txt_countdown->SetText(_terms->Get(EARNED_TERM));
    // Emptying the member first makes the callback run at most once per Play and leaves room for a
    // new one to be stored during the call.
    if (std::function<void()> watched = std::exchange(_watched, nullptr)) {
        watched();
    }
}

void AdStandInView::OnClickClose() {
    CancelInvoke(_ticker);
    _ticker = 0;
    // Dropped so that closing early does not pay; after a full countdown Tick has already emptied
    // it.
    _watched = nullptr;
    // Hidden before `closed` runs, so that if the callback calls Play again, the overlay it shows
    // is not hidden afterwards.
    Owner().SetActive(false);
    if (std::function<void()> closed = std::exchange(_closed, nullptr)) {
        closed();
    }
}

// Runs neither the watched nor the closed callback: an overlay destroyed during a countdown
// reports only through onDestroyed.
void AdStandInView::OnDestroy() {
    if (onDestroyed) {
        onDestroyed();
    }
}

}  // namespace services
