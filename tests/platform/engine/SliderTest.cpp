/*
 * Checks that a slider keeps its value inside its range, reports its position within that range,
 * and notifies listeners only when the value really changes.
 */
#include "platform/engine/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"

namespace {

using engine::Slider;

class SliderTest : public enginetest::EngineTest {
protected:
    Slider* slider = Create("gauge")->AddComponent<Slider>();
    std::vector<float> heard;

    void SetUp() override {
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};

TEST_F(SliderTest, ValuesAreClampedToTheRange) {
    struct Case {
        float min, max, set, expected, normalized;
    };
    const Case cases[] = {
        {0, 1, 0.25f, 0.25f, 0.25f},
        {0, 1, 2, 1, 1},
        {0, 1, -1, 0, 0},
        {0, 100, 40, 40, 0.4f},
        {10, 20, 5, 10, 0},
        {10, 20, 15, 15, 0.5f},
        {5, 5, 9, 5, 0},
        {3, 1, 2, 3, 0},  // an inverted range holds its minimum
    };
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        // The position is (value - min) / (max - min): 15 in 10 to 20 gives 5 / 10 = 0.5. A range
        // without width gives 0, not a division by zero.
        EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized)
            << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, ListenersHearOnlyRealChangesIncludingThoseFromANewRange) {
    slider->SetMaxValue(10);
    slider->SetValue(8);
    slider->SetValue(8);
    slider->SetValue(12);
    slider->SetMaxValue(5);
    slider->SetMaxValue(50);
    // The second 8 changes nothing, 12 is cut to 10, and the new maximum pulls the value to 5.
    // Widening the range afterwards does not bring 10 back.
    EXPECT_EQ(heard, (std::vector<float>{8, 10, 5}));
    EXPECT_FLOAT_EQ(slider->Value(), 5);
}

}  // namespace
