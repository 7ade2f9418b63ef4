// The measure texts are fitted with never says a text is narrower or shorter than the window's fonts
// draw it: every term of every language, the unit names and the widest numbers, at small and large sizes,
// plain and bold. Otherwise a text the headless fit test passes could still wrap in the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/RichText.h"
#include "platform/engine/TextMetrics.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> SampleLines() {
    std::vector<std::string> lines{
        "0123456789",           "8888888888888888", "WWWWMMMMmmmm", "+999Qad999Td999G / tap",
        "1234억5679만2000골드", "iiiilllljjjj",     "( 0 / 7 )",    "69 / 600"};
    for (const char* language : {"en", "ko"}) {
        std::ifstream file(fs::path(JW_SOURCE_DIR) / "assets" / "i18n" / (std::string(language) + ".json"));
        const nlohmann::json terms = nlohmann::json::parse(file);
        for (const auto& [term, text] : terms.items()) {
            if (!text.is_string()) {
                continue;
            }
            std::string plain = engine::StripRichText(text.get<std::string>());
            for (size_t at = plain.find('\n'); at != std::string::npos; at = plain.find('\n')) {
                lines.push_back(plain.substr(0, at));
                plain.erase(0, at + 1);
            }
            lines.push_back(plain);
        }
    }
    return lines;
}

TEST(TextMetricsFontTest, NoTextIsWiderOrTallerInTheWindowThanMeasured) {
    sdl::FontSet fonts(sdl::FontLocator::Locate(sdl::FontLocator::SystemSearch("")).paths);
    std::string error;
    ASSERT_TRUE(fonts.Load(error)) << error;
    const std::vector<std::string> lines = SampleLines();
    ASSERT_GT(lines.size(), 100u) << "the term files were not read";
    for (int size : {18, 26, 44, 84}) {
        EXPECT_LE(fonts.Metrics(size, false).lineSkip, engine::TextMetrics::LINE_HEIGHT * size + 1.0f)
            << size;
        for (bool bold : {false, true}) {
            for (const std::string& line : lines) {
                EXPECT_LE(fonts.Width(line, size, bold),
                          engine::TextMetrics::Width(line, static_cast<float>(size), bold))
                    << "\"" << line << "\" at " << size << (bold ? " bold" : "");
            }
        }
    }
}

}  // namespace
