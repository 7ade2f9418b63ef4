/*
 * Feeds SetFillAmount values around the 0 to 1 range and reads fillAmount back: -0.5 becomes 0,
 * 1.7 becomes 1, 0.3 stays.
 */
#include "platform/engine/Image.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageTest, FillAmountIsClampedToAWholeFill) {
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}};
    engine::Image image;
    for (const auto& [set, expected] : cases) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount, expected) << set;
    }
}

}  // namespace
