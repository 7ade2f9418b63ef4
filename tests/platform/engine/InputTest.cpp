/*
 * Drives Input with raw host events and checks the state a game would see per frame. Events given
 * before BeginFrame are queued, and BeginFrame turns them into touch phases, deltas, scroll steps
 * and the back key. The touch cases are tables of frames: Apply sends a frame's Op entries, then
 * the visible touches are compared with its Seen entries. Wheel and back key have their own tests
 * below.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::eTouchPhase;
using engine::Input;
using engine::Touch;
using engine::Vec2;

// A raw event from the host: d(own), m(ove), u(p), c(ancel).
struct Op {
    char kind;
    int id;
    // The defaults let a cancel be written as {'c', 3}, since TouchCancel takes no position.
    float x = 0, y = 0;
};

struct Seen {
    int id;
    eTouchPhase phase;
    Vec2 position;
    Vec2 delta;
    // Lets a whole frame be compared as one vector, so order, count, phase, position and delta
    // must match exactly.
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    // Indexed by the enum's numeric value, so the names must stay in the order of eTouchPhase.
    // GoogleTest uses this operator to print mismatches.
    const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return out << "{" << s.id << " " << phases[static_cast<int>(s.phase)] << " (" << s.position.x << ","
               << s.position.y << ") d(" << s.delta.x << "," << s.delta.y << ")}";
}

void Apply(Input& input, const Op& op) {
    switch (op.kind) {
        case 'd':
            input.TouchDown(op.id, {op.x, op.y});
            break;
        case 'm':
            input.TouchMove(op.id, {op.x, op.y});
            break;
        case 'u':
            input.TouchUp(op.id, {op.x, op.y});
            break;
        case 'c':
            input.TouchCancel(op.id);
            break;
    }
}

struct Frame {
    std::vector<Op> before;
    std::vector<Seen> expected;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

constexpr auto B = eTouchPhase::Began;
constexpr auto M = eTouchPhase::Moved;
constexpr auto S = eTouchPhase::Stationary;
constexpr auto E = eTouchPhase::Ended;
constexpr auto C = eTouchPhase::Canceled;

class TouchPhaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(TouchPhaseTest, FramesShowTheExpectedTouches) {
    // One Input lives through the whole case, so a frame's result depends on the events and phases
    // of the frames before it.
    Input input;
    int frameNo = 0;
    for (const Frame& frame : GetParam().frames) {
        ++frameNo;
        for (const Op& op : frame.before) {
            Apply(input, op);
        }
        input.BeginFrame();
        std::vector<Seen> seen;
        for (const Touch& t : input.Touches()) {
            seen.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
        }
        EXPECT_EQ(seen, frame.expected) << "frame " << frameNo;
        // Stops at the first frame with a wrong count, because later frames build on this one and
        // would only repeat the failure.
        ASSERT_EQ(input.TouchCount(), static_cast<int>(frame.expected.size()));
        for (const Seen& s : frame.expected) {
            // Must be an ASSERT: the next line dereferences the result.
            ASSERT_NE(input.FindTouch(s.id), nullptr);
            EXPECT_EQ(input.FindTouch(s.id)->phase, s.phase);
        }
    }
}

// A touch shows one phase per frame, so events that arrive together may spread over several. Down
// at (5,5) and up at (6,6) before one frame give Began at (5,5), then Ended at (6,6) with delta
// (1,1). Moves within a frame merge: from (15,12) through (20,12) to (25,20) gives one Moved with
// delta (10,8). In the last case the new down at (50,50) arrives while the old touch has yet to
// show Ended, so its Began waits until frame 3.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchPhaseTest,
    ::testing::Values(
        Case{"hold, move, rest, move twice, lift",
             {{{{'d', 0, 10, 10}}, {{0, B, {10, 10}, {0, 0}}}},
              {{{'m', 0, 15, 12}}, {{0, M, {15, 12}, {5, 2}}}},
              {{}, {{0, S, {15, 12}, {0, 0}}}},
              {{{'m', 0, 20, 12}, {'m', 0, 25, 20}}, {{0, M, {25, 20}, {10, 8}}}},
              {{{'u', 0, 25, 20}}, {{0, E, {25, 20}, {0, 0}}}},
              {{}, {}}}},
        Case{"down and up between two frames shows Began, then Ended",
             {{{{'d', 0, 5, 5}, {'u', 0, 6, 6}}, {{0, B, {5, 5}, {0, 0}}}},
              {{}, {{0, E, {6, 6}, {1, 1}}}},
              {{}, {}}}},
        Case{"a move before the first frame shows on the frame after Began",
             {{{{'d', 0, 0, 0}, {'m', 0, 4, 0}}, {{0, B, {0, 0}, {0, 0}}}},
              {{}, {{0, M, {4, 0}, {4, 0}}}},
              {{{'u', 0, 4, 0}}, {{0, E, {4, 0}, {0, 0}}}}}},
        Case{"a move after the lift is ignored",
             {{{{'d', 2, 1, 1}}, {{2, B, {1, 1}, {0, 0}}}},
              {{{'u', 2, 5, 5}, {'m', 2, 9, 9}}, {{2, E, {5, 5}, {4, 4}}}}}},
        Case{"two fingers are independent",
             {{{{'d', 1, 100, 100}, {'d', 2, 200, 200}},
               {{1, B, {100, 100}, {0, 0}}, {2, B, {200, 200}, {0, 0}}}},
              {{{'m', 2, 210, 200}, {'u', 1, 100, 100}},
               {{1, E, {100, 100}, {0, 0}}, {2, M, {210, 200}, {10, 0}}}},
              {{}, {{2, S, {210, 200}, {0, 0}}}}}},
        Case{
            "a cancelled touch ends as Canceled",
            {{{{'d', 3, 1, 1}}, {{3, B, {1, 1}, {0, 0}}}}, {{{'c', 3}}, {{3, C, {1, 1}, {0, 0}}}}, {{}, {}}}},
        Case{"a move or lift without a touch is ignored", {{{{'u', 4, 1, 1}, {'m', 4, 2, 2}}, {}}, {{}, {}}}},
        Case{"a finger id is free again after its touch ended",
             {{{{'d', 0, 1, 1}, {'u', 0, 1, 1}}, {{0, B, {1, 1}, {0, 0}}}},
              {{{'d', 0, 50, 50}}, {{0, E, {1, 1}, {0, 0}}}},
              {{}, {{0, B, {50, 50}, {0, 0}}}},
              {{}, {{0, S, {50, 50}, {0, 0}}}}}}),
    [](const auto& info) {
        // Test names may hold just letters, digits and underscores, so other characters become
        // '_'. Two case names that differ solely in punctuation would collide.
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(InputTest, WheelStepsGatherUntilTheFrameAndLastOneFrame) {
    Input input;
    input.Scroll(1.0f, {10.0f, 20.0f});
    input.Scroll(0.5f, {30.0f, 40.0f});
    EXPECT_EQ(input.ScrollSteps(), 0.0f);  // raw events wait for the frame
    input.BeginFrame();
    // Steps add up, 1.0 + 0.5, while the position is that of the latest event.
    EXPECT_EQ(input.ScrollSteps(), 1.5f);
    EXPECT_EQ(input.ScrollPosition(), (engine::Vec2{30.0f, 40.0f}));
    input.BeginFrame();
    EXPECT_EQ(input.ScrollSteps(), 0.0f);
}

TEST(InputTest, TheBackKeyIsDownForOneFrame) {
    Input input;
    input.BeginFrame();
    EXPECT_FALSE(input.BackKeyDown());
    input.PressBack();
    // A second press before the frame must not carry over: the key is down for one frame, not two.
    input.PressBack();
    EXPECT_FALSE(input.BackKeyDown());  // raw events wait for the frame
    input.BeginFrame();
    EXPECT_TRUE(input.BackKeyDown());
    input.BeginFrame();
    EXPECT_FALSE(input.BackKeyDown());
}

}  // namespace
