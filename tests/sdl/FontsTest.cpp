// Finding the font files, and drawing each character with a face that has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"

namespace {

namespace fs = std::filesystem;
using sdl::FontLocator;
using sdl::FontSearch;

// Each test gets a folder named after itself, so tests running at the same time do not share one.
// It is emptied first in case an earlier run left files behind.
class FontLocatorTest : public ::testing::Test {
protected:
    FontLocatorTest() {
        dir = fs::temp_directory_path() /
              ("jw_fonts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FontLocatorTest() override { fs::remove_all(dir); }

    // The content is no font, yet Locate accepts such files below, so it does not parse them.
    std::string File(const std::string& name) {
        const fs::path path = dir / name;
        std::ofstream(path) << "font";
        return path.string();
    }
    std::string Missing(const std::string& name) { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(FontLocatorTest, ChoosesTheFirstKnownFontThenTheFallbacks) {
    struct Case {
        std::string overridePath;
        std::vector<std::string> korean;
        std::vector<std::string> fallback;
        std::vector<std::string> expected;
        bool warns;
    };
    const std::string nanum = File("nanum.ttf");
    const std::string barun = File("barun.ttf");
    const std::string dejavu = File("dejavu.ttf");
    const std::string mine = File("mine.otf");
    // In the first row gone.ttf is skipped, nanum is taken, barun is left out because one Korean
    // font is enough, and dejavu follows. With no Korean font the fallback becomes the main face
    // and a warning is given. An override replaces the Korean list, and one equal to a fallback is
    // listed once.
    const Case cases[] = {
        {"", {Missing("gone.ttf"), nanum, barun}, {dejavu}, {nanum, dejavu}, false},
        {"", {Missing("gone.ttf")}, {dejavu}, {dejavu}, true},
        {mine, {nanum}, {dejavu}, {mine, dejavu}, false},
        {dejavu, {nanum}, {dejavu}, {dejavu}, false},
    };
    for (const Case& c : cases) {
        const sdl::FontFiles files = FontLocator::Locate({c.overridePath, c.korean, c.fallback, false});
        EXPECT_EQ(files.paths, c.expected);
        EXPECT_EQ(!files.warning.empty(), c.warns);
        EXPECT_TRUE(files.error.empty()) << files.error;
    }
}

TEST_F(FontLocatorTest, AnUnreadableSettingOrNoFontAtAllIsAnError) {
    const std::string setting = Missing("typo.ttf");
    // nanum.ttf exists, so the empty result shows that a wrong setting ends the search instead of
    // quietly using another font.
    const sdl::FontFiles wrongSetting = FontLocator::Locate({setting, {File("nanum.ttf")}, {}, false});
    EXPECT_TRUE(wrongSetting.paths.empty());
    EXPECT_NE(wrongSetting.error.find(setting), std::string::npos) << wrongSetting.error;

    const sdl::FontFiles none = FontLocator::Locate({"", {Missing("a.ttf")}, {Missing("b.ttf")}, false});
    EXPECT_TRUE(none.paths.empty());
    EXPECT_NE(none.error.find("fonts-nanum"), std::string::npos) << none.error;
}

class FontSetTest : public ::testing::Test {
protected:
    // The faces come from the fonts installed on the machine. ASSERT macros cannot be used in a
    // constructor, so the outcome is kept in loaded for each test to assert.
    FontSetTest() : fonts(FontLocator::Locate(FontLocator::SystemSearch("")).paths) {
        std::string error;
        loaded = fonts.Load(error);
        EXPECT_TRUE(loaded) << error;
    }

    sdl::FontSet fonts;
    bool loaded = false;
};

TEST_F(FontSetTest, TheSystemFontDrawsHangul) {
    ASSERT_TRUE(loaded);
    for (char32_t cp : {U'산', U'타', U'S', U'0'}) {
        EXPECT_TRUE(fonts.FaceHasGlyph(0, cp)) << static_cast<uint32_t>(cp);
    }
}

TEST_F(FontSetTest, CharactersTheMainFontLacksGoToTheFallback) {
    ASSERT_TRUE(loaded);
    ASSERT_GE(fonts.FaceCount(), 2u) << "DejaVu (fonts-dejavu-core) is needed as the fallback";
    // A main face with the snowman would leave nothing to hand to the fallback.
    ASSERT_FALSE(fonts.FaceHasGlyph(0, U'☃'));
    const std::string text = "산타 ☃☃ Santa";
    // Spans are half-open byte ranges. Hangul syllables and snowmen take three bytes each, so the
    // spans are 0 to 7, 7 to 14 and 14 to 19. The space after the snowmen stays with face 1, while
    // the letters return to face 0.
    const std::vector<sdl::FaceSpan> spans = fonts.Split(text);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(text.substr(spans[0].begin, spans[0].end - spans[0].begin), "산타 ");
    EXPECT_EQ(text.substr(spans[1].begin, spans[1].end - spans[1].begin), "☃☃ ");
    EXPECT_EQ(spans[1].face, 1u);
    EXPECT_EQ(text.substr(spans[2].begin), "Santa");
    EXPECT_EQ(spans[2].face, 0u);
    EXPECT_GT(fonts.Width("☃", 20, false), 0.0f);
}

TEST_F(FontSetTest, BrokenUtf8StaysWithTheMainFace) {
    ASSERT_TRUE(loaded);
    // E3 81 opens a three-byte character that z cuts short, and FF is never valid in UTF-8. The
    // last span must still end at byte 7, the full length.
    const std::string text = "ab\xE3\x81zz\xFF";
    const std::vector<sdl::FaceSpan> spans = fonts.Split(text);
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.back().end, text.size());
    for (const sdl::FaceSpan& span : spans) {
        EXPECT_EQ(span.face, 0u);
    }
}

TEST(FontSetLoadTest, AMainFontThatIsNoFontIsAnError) {
    const fs::path bogus = fs::temp_directory_path() / "jw_not_a_font.ttf";
    std::ofstream(bogus) << "not a font";
    // The file exists, so Load has to fail on its content, not on a missing path.
    sdl::FontSet fonts({bogus.string()});
    std::string error;
    EXPECT_FALSE(fonts.Load(error));
    EXPECT_NE(error.find(bogus.string()), std::string::npos) << error;
    fs::remove(bogus);
}

}  // namespace
