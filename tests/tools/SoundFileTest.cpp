// Every sound the game plays by name loads through SDL as mono 16-bit 22050 Hz and is not silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Each listed name is one test case: SDL reads the WAV file into a byte buffer, the format it
// reports is compared field by field, and the loudest sample must lie between nearly silent and
// clipped.
class SoundFileTest : public testing::TestWithParam<std::string> {};

TEST_P(SoundFileTest, LoadsInTheGamesFormatAndIsAudible) {
    const std::string path = (std::filesystem::path(JW_ASSET_DIR) / "sound" / (GetParam() + ".wav")).string();
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &format, &data, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(format.freq, 22050);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.format, AUDIO_S16LSB);

    int peak = 0;
    // The length is in bytes and a sample takes two, so a last odd byte is never read as half a
    // sample.
    for (Uint32 i = 0; i + 1 < length; i += 2) {
        int16_t sample;
        std::memcpy(&sample, data + i, 2);
        // Widened to int before taking the absolute value, so -32768 gives 32768 and counts as
        // clipped.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    SDL_FreeWAV(data);
    EXPECT_GT(peak, 8000) << "nearly silent";
    EXPECT_LT(peak, 32767) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFileTest,
                         testing::Values("effect_touch", "effect_deerjump", "effect_deerappear",
                                         "effect_buttonclick", "effect_coin", "effect_pop", "music0",
                                         "music1"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
