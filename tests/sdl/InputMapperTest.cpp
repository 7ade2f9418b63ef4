/*
 * Sends hand-built SDL events through the mapper and checks the touches, scrolling, back key and
 * window signals that come out, without opening a window. The helpers zero an event and set just
 * the fields a test needs. Events go in through Feed and are read from the input after NextFrame
 * has begun a new frame, so that order matters in each test. The mapper and the input keep state
 * between events, such as a held button or the finger ids in use.
 */
#include "platform/sdl/InputMapper.h"

#include <gtest/gtest.h>

#include "platform/engine/Input.h"

namespace {

using engine::eTouchPhase;
using sdl::eWindowSignal;

// The which field separates a real mouse from the mouse events SDL makes up out of touches, which
// carry SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The button state in the event stays zero, so a drag is recognised from the button press fed
// earlier.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window, not pixels. The default device is just an id other than
// SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is set and the key symbol stays zero, so the mapper has to go by the scancode.
SDL_Event Key(SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    // A HiDPI window: 640 × 360 window units drawn at 1280 × 720 pixels.
    InputMapperTest() { mapper.SetSizes(640, 360, 1280, 720); }

    // Drops the signal that Handle returns; the test of signals calls Handle itself.
    void Feed(const SDL_Event& e) { mapper.Handle(e, input); }
    void NextFrame() { input.BeginFrame(); }

    sdl::InputMapper mapper;
    engine::Input input;
};

TEST_F(InputMapperTest, LeftMouseIsFingerZeroInOutputPixelsWithYUp) {
    // Window units double to pixels and y is turned over: x = 100 * 2 = 200 and y = 720 - 60 * 2 =
    // 600.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    NextFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (engine::Vec2{200, 600}));

    Feed(Motion(110, 60));
    NextFrame();
    EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (engine::Vec2{220, 600}));

    Feed(Mouse(SDL_MOUSEBUTTONUP, 110, 60));
    NextFrame();
    EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Ended);
}

TEST_F(InputMapperTest, TheWheelScrollsAtThePointerInOutputPixels) {
    // Only preciseY is filled in, the whole-number y stays zero. The two turns add up within one
    // frame, the flipped one negated: 2 - 1 = 1.
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 2.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 60;
    Feed(e);
    e.wheel.preciseY = 1.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // a "natural" wheel turns the other way
    Feed(e);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.ScrollSteps(), 1.0f);
    EXPECT_EQ(input.ScrollPosition(), (engine::Vec2{200, 600}));
}

TEST_F(InputMapperTest, OtherButtonsHoverAndMadeUpMouseEventsAreIgnored) {
    Feed(Motion(10, 10));  // hovering is no touch
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // SDL can report one touch as a mouse event too, and one click as a touch. Taking both would
    // make two touches out of one.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    NextFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputMapperTest, FingersGetSmallIdsReusedOnceLifted) {
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.75f, 1.0f));
    NextFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    const engine::Touch* first = input.FindTouch(0);
    const engine::Touch* second = input.FindTouch(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Normalised coordinates over the window, y down, become output pixels, y up.
    EXPECT_EQ(first->position, (engine::Vec2{320, 540}));
    // x = 0.75 * 1280 = 960, and a y of 1, the bottom of the window, becomes 720 - 720 = 0.
    EXPECT_EQ(second->position, (engine::Vec2{960, 0}));

    // The lift gets a frame of its own before the next finger lands. Finger 42 is still down and
    // keeps id 1, so 77 can only get the freed 0.
    Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    NextFrame();
    Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    NextFrame();
    const engine::Touch* reused = input.FindTouch(0);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->phase, eTouchPhase::Began);
    EXPECT_EQ(reused->position, (engine::Vec2{640, 360}));
}

// The mouse already holds id 0, so the first real finger has to get 1.
TEST_F(InputMapperTest, MouseAndTouchDoNotShareFingerZero) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    NextFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_NE(input.FindTouch(1), nullptr);
}

TEST_F(InputMapperTest, EscapeAndAndroidBackAreTheBackKey) {
    const std::pair<SDL_Scancode, bool> cases[] = {
        {SDL_SCANCODE_ESCAPE, true}, {SDL_SCANCODE_AC_BACK, true}, {SDL_SCANCODE_BACKSPACE, false}};
    for (const auto& [scancode, back] : cases) {
        // No key release is sent between the cases, so the backspace row also shows that the back
        // key lasts for one frame only.
        Feed(Key(scancode));
        NextFrame();
        EXPECT_EQ(input.BackKeyDown(), back) << scancode;
    }
    Feed(Key(SDL_SCANCODE_ESCAPE, true));  // a held key repeating is not another press
    NextFrame();
    EXPECT_FALSE(input.BackKeyDown());
}

TEST_F(InputMapperTest, WindowEventsBecomeSignals) {
    // Signals are not merged: minimising followed at once by losing focus gives Pause twice, so
    // whoever receives them must cope with repeats.
    const std::pair<Uint8, eWindowSignal> cases[] = {
        {SDL_WINDOWEVENT_CLOSE, eWindowSignal::Close},
        {SDL_WINDOWEVENT_MINIMIZED, eWindowSignal::Pause},
        {SDL_WINDOWEVENT_FOCUS_LOST, eWindowSignal::Pause},
        {SDL_WINDOWEVENT_RESTORED, eWindowSignal::Resume},
        {SDL_WINDOWEVENT_FOCUS_GAINED, eWindowSignal::Resume},
        {SDL_WINDOWEVENT_MOVED, eWindowSignal::None},
    };
    for (const auto& [event, signal] : cases) {
        EXPECT_EQ(mapper.Handle(Window(event), input), signal) << static_cast<int>(event);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(mapper.Handle(quit, input), eWindowSignal::Close);
}

TEST_F(InputMapperTest, LosingFocusCancelsHeldTouches) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    NextFrame();
    // The release may never reach a window without focus. Cancelling ends both the mouse touch and
    // the finger instead of leaving them held.
    Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    NextFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, eTouchPhase::Canceled);
    // The button's release after the window lost it does not end a touch twice.
    Feed(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    // A cancelled touch is listed for one frame and then gone, and the late release must not bring
    // it back.
    NextFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
