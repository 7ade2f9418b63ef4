// The on-screen advertisement stand-in's picture: a full-screen cover on a canvas of its own above every
// other, with a countdown, a bar that fills as it plays and a close button. It pays only when the
// countdown has run out; closing it before that ends it for nothing.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Image;
class Runtime;
class Text;
}  // namespace engine

namespace services {

class Localization;

class AdStandInView final : public engine::Component {
public:
    static constexpr std::string_view OBJECT = "AdStandIn";
    // Above the game's canvases, whose orders stay near zero.
    static constexpr int SORTING_ORDER = 30000;
    static constexpr double TICK_SECONDS = 0.1;
    static constexpr std::string_view TITLE_TERM = "AdStandIn_Title";
    static constexpr std::string_view BODY_TERM = "AdStandIn_Body";
    static constexpr std::string_view COUNTDOWN_TERM = "AdStandIn_Countdown";
    static constexpr std::string_view EARNED_TERM = "AdStandIn_Earned";
    static constexpr std::string_view CLOSE_TERM = "AdStandIn_Close";

    // A hidden overlay on a new scene root that survives scene loads.
    static AdStandInView* Build(engine::Runtime& runtime, const Localization& terms);

    // Shows the advertisement for `seconds`; `watched` runs when they have passed, `closed` when the
    // player closes it, before or after.
    void Play(double seconds, std::function<void()> watched, std::function<void()> closed);
    // Runs when the runtime destroys the overlay, so its owner forgets it.
    std::function<void()> onDestroyed;

    engine::Text* txt_title = nullptr;
    engine::Text* txt_body = nullptr;
    engine::Text* txt_countdown = nullptr;
    engine::Text* txt_close = nullptr;
    engine::Image* img_progress = nullptr;
    engine::Button* btn_closeAd = nullptr;

protected:
    void OnDestroy() override;

private:
    void Tick();
    void OnClickClose();
    void WriteCountdown(double left);

    const Localization* _terms = nullptr;
    std::function<void()> _watched;
    std::function<void()> _closed;
    engine::TimerId _ticker = 0;
    double _startTime = 0.0;
    double _seconds = 0.0;
};

}  // namespace services
