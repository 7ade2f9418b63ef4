// Drives the desktop host through its own loop with a scene built in code: a Hangul text, a world
// sprite and a button clicked by a real mouse event, then a screenshot, then a window close that must
// end the interactive loop after delivering quit. Exits 0 when the host behaved.
//   sdl_host_demo OUT_DIR     (writes OUT_DIR/screen.png)
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "platform/sdl/SdlHost.h"

namespace {

// Closes the window the way a player does, a few frames after it starts, and notes the quit.
class WindowCloser : public engine::Component {
public:
    // Read by main once the interactive loop has returned, so the component must still exist then.
    bool quitDelivered = false;

protected:
    void Update() override {
        // Equality rather than a lower bound makes the event go out once, on the 30th update, even
        // if more frames run before the loop ends.
        if (++_frames == 30) {
            SDL_Event close{};
            close.type = SDL_QUIT;
            SDL_PushEvent(&close);
        }
    }
    void OnApplicationQuit() override { quitDelivered = true; }

private:
    int _frames = 0;
};

// Both anchors and the pivot get the same point, which ties one corner of the rectangle to the
// same corner of its parent. With {1, 0} and a position of {-40, 40}, the bottom-right corner sits
// 40 left of and 40 above the parent's.
engine::RectTransform* AddRect(engine::Runtime& runtime, const char* name, engine::GameObject* parent,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = runtime.CreateObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// Counted by the button's listener and read at the end of main, where it decides the exit code.
int clicks = 0;

// Returns the button so that main can work out from its rectangle where to click.
engine::Button* BuildScene(engine::Runtime& runtime) {
    runtime.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        engine::Color::FromRgba8(20, 40, 80);

    engine::GameObject* figure = runtime.CreateObject("Figure");
    figure->GetTransform().localPosition = {0, 0, 10};
    auto* sprite = figure->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "red_square";
    sprite->size = {3, 3};

    engine::GameObject* ui = runtime.CreateObject("UI");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();

    auto* title = AddRect(runtime, "txt_title", ui, {0, 1}, {40, -40}, {800, 150})
                      ->Owner()
                      .AddComponent<engine::Text>();
    title->SetText("산타 Santa");
    title->fontSize = 80;
    title->color = engine::Color::FromRgba8(255, 220, 0);
    title->alignment = engine::eTextAnchor::MiddleLeft;

    engine::GameObject& buttonObject =
        AddRect(runtime, "btn_count", ui, {1, 0}, {-40, 40}, {300, 150})->Owner();
    buttonObject.AddComponent<engine::Image>()->color = engine::Color::FromRgba8(40, 200, 60);
    auto* button = buttonObject.AddComponent<engine::Button>();
    // The listener holds the runtime by reference. It belongs to the host, a local of main that
    // lives until the program's end.
    button->onClick.AddListener(
        [&runtime] { runtime.Log().Write("button clicked " + std::to_string(++clicks)); });
    return button;
}

// Only queues the event; the host meets it when frames are next run. Coordinates are in window
// units, counted from the top-left corner.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

// Exit code 2 means the demo could not start, from a wrong call or a host that did not open; 1
// means a check failed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sdl_host_demo OUT_DIR\n");
        return 2;
    }
    const std::string screenshot = std::string(argv[1]) + "/screen.png";
    sdl::SdlHostOptions options;
    options.assetDir = SDL_TEST_DATA;
    options.frameStats = true;
    sdl::SdlHost host(options);
    engine::Runtime& runtime = host.GetRuntime();
    runtime.Log().AddSink([](std::string_view line) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    std::string error;
    if (!host.Open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    engine::Button* button = BuildScene(runtime);
    host.RunFrames(3);

    // Window units: the top-left origin SDL's mouse reports in. Under Xvfb they equal output pixels.
    const engine::Rect rect = button->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 centre = rect.Center();
    const int x = static_cast<int>(centre.x);
    // ScreenRect counts y upwards from the bottom while the mouse counts downwards from the top. A
    // centre 115 above the bottom of a screen 720 high gives 605.
    const int y = runtime.GetScreen().height - static_cast<int>(centre.y);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    host.RunFrames(2);
    // The release follows in later frames than the press, so the host handles them apart, as with
    // a real click.
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    host.RunFrames(2);

    if (!host.Screenshot(screenshot, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A string of its own, empty at the start, so that a reason found in it can only come from
    // this call.
    std::string clockError;
    if (host.SetDeviceClock("2024/12/24 20:00:00", clockError) || clockError.empty()) {
        std::fprintf(stderr, "the device clock must be refused with a reason\n");
        return 1;
    }

    // Added only now, so that its 30 frames are counted inside the interactive loop and not used
    // up by the RunFrames calls above.
    auto* closer = runtime.CreateObject("Closer")->AddComponent<WindowCloser>();
    const int exitCode = host.RunInteractive();
    if (exitCode != 0 || !closer->quitDelivered || !host.WindowClosed()) {
        std::fprintf(stderr, "closing the window: exit code %d, quit delivered %d\n", exitCode,
                     closer->quitDelivered ? 1 : 0);
        return 1;
    }
    std::fprintf(stderr, "screen %dx%d, %d click(s)\n", runtime.GetScreen().width, runtime.GetScreen().height,
                 clicks);
    // Exactly one click is wanted: 0 means the button was missed, and more means one press and
    // release was counted repeatedly.
    return clicks == 1 ? 0 : 1;
}
