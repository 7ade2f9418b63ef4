/*
 * Feeds settings text to Settings::Parse and files to Settings::Load, and checks the three parts
 * of the SettingsLoad that comes back: the settings, the warnings and the error. Keys that the
 * text leaves out keep the values of a default Settings, an unknown key costs a warning, and a bad
 * value or malformed text gives an error that starts with the file's name. The name passed to
 * Parse is just a label for messages, while Load takes a real path.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TempDir.h"

namespace {

using services::Settings;
using services::SettingsLoad;

TEST(Settings, AFileSetsTheKeysItNamesAndLeavesTheRestAtTheirDefaults) {
    const SettingsLoad load = Settings::Parse(
        R"({"webHostUrl": "https://time.example.org", "supportMail": "help@example.org", "adUnitId": "0123456789abcdef"})",
        "game.json");
    ASSERT_EQ(load.error, "");
    EXPECT_TRUE(load.warnings.empty());
    EXPECT_EQ(load.settings.webHostUrl, "https://time.example.org");
    EXPECT_EQ(load.settings.supportMail, "help@example.org");
    EXPECT_EQ(load.settings.adUnitId, "0123456789abcdef");
    EXPECT_EQ(load.settings.gameStoreUrl, Settings{}.gameStoreUrl);
    EXPECT_EQ(load.settings.cloudServerUrl, "");
}

TEST(Settings, EveryKeyOfTheTableReachesItsOwnField) {
    std::set<std::string> seenValues;
    for (const services::SettingsKey& key : Settings::Keys()) {
        // The value has to pass the check for its kind, so text and address keys carry their own
        // name to be told apart, while a seconds key gets a number within 1 to 60.
        const std::string value = key.kind == services::eSettingKind::Text ? std::string(key.name)
                                  : key.kind == services::eSettingKind::Seconds
                                      ? std::string("7")
                                      : "https://x.invalid/" + std::string(key.name);
        const SettingsLoad load =
            Settings::Parse("{\"" + std::string(key.name) + "\": \"" + value + "\"}", "f");
        ASSERT_EQ(load.error, "") << key.name;
        EXPECT_EQ(load.settings.*(key.field), value) << key.name;
        // insert reports false for a value seen before, so two keys may not yield the same one. A
        // second key of the Seconds kind would fail here, since each would be given 7.
        EXPECT_TRUE(seenValues.insert(load.settings.*(key.field)).second);
    }
}

TEST(Settings, TheAdvertisementCountdownIsANumberOfSecondsFrom1To60) {
    EXPECT_EQ(Settings{}.AdStandInSeconds(), 5.0);
    EXPECT_EQ(Settings::Parse(R"({"adStandInSeconds": "12.5"})", "f").settings.AdStandInSeconds(), 12.5);
    // Just outside both ends, not a number, empty, a number with trailing text, and nan, which
    // compares false with both limits and so slips through a check written as "below 1 or above
    // 60".
    for (const char* bad : {"0", "0.5", "61", "ten", "", "5s", "nan"}) {
        const SettingsLoad load =
            Settings::Parse(std::string(R"({"adStandInSeconds": ")") + bad + R"("})", "f");
        EXPECT_EQ(
            load.error,
            "f: setting \"adStandInSeconds\" must be a number of seconds from 1 to 60, written as a string")
            << bad;
    }
}

TEST(Settings, AnUnknownKeyIsAWarningNotAnError) {
    // Differs from webHostUrl in one letter's case, which is enough to make it unknown; the valid
    // key beside it still takes effect.
    const SettingsLoad load =
        Settings::Parse(R"({"webhostUrl": "https://typo", "fontPath": "/f.ttf"})", "game.json");
    EXPECT_EQ(load.error, "");
    ASSERT_EQ(load.warnings.size(), 1u);
    EXPECT_EQ(load.warnings[0], "game.json: unknown setting \"webhostUrl\" ignored");
    EXPECT_EQ(load.settings.fontPath, "/f.ttf");
    EXPECT_EQ(load.settings.webHostUrl, Settings{}.webHostUrl);
}

struct BadFile {
    const char* text;
    const char* reason;
};

class SettingsBadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(SettingsBadFiles, AreRefusedNamingTheFileAndTheReason) {
    const SettingsLoad load = Settings::Parse(GetParam().text, "cfg/game.json");
    // rfind with position 0 can match at the start alone, so this is a starts-with test.
    EXPECT_EQ(load.error.rfind("cfg/game.json: ", 0), 0u) << load.error;
    EXPECT_NE(load.error.find(GetParam().reason), std::string::npos) << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBadFiles,
    ::testing::Values(BadFile{"", "not valid JSON"}, BadFile{"{\"webHostUrl\": ", "line 1"},
                      BadFile{"[\"webHostUrl\"]", "one JSON object"},
                      BadFile{"{\"adSdkKey\": 5}", "\"adSdkKey\" must be a string"},
                      BadFile{"{\"gameStoreUrl\": null}", "must be a string"},
                      BadFile{"{\"webHostUrl\": \"localhost:8780\"}", "http:// or https://"},
                      BadFile{"{\"cloudServerUrl\": \"ftp://x\"}", "http:// or https://"},
                      BadFile{"{\"gameStoreUrl\": \"store page\"}", "with a scheme"},
                      BadFile{"{\"socialPageUrl\": \"-o/etc/passwd\"}", "with a scheme"}));

TEST(Settings, LoadReadsTheFileOrSaysWhyItCannot) {
    TempDir dir;
    dir.Write("game.json", R"({"cloudServerUrl": "https://cloud.example.org"})");
    const SettingsLoad load = Settings::Load(dir.Path() / "game.json");
    EXPECT_EQ(load.error, "");
    EXPECT_EQ(load.settings.cloudServerUrl, "https://cloud.example.org");

    const SettingsLoad missing = Settings::Load(dir.Path() / "missing.json");
    EXPECT_NE(missing.error.find("missing.json: cannot be read: No such file"), std::string::npos)
        << missing.error;
}

}  // namespace
