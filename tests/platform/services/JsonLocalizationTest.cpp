/*
 * Checks the localization that reads its terms from one JSON file per language and keeps the
 * chosen language in a settings file. The fixture writes English and Korean terms to a temporary
 * directory and collects the log lines. Most tests build an object through Make, which stands for
 * a program start, and look at the language it picked, the terms it finds and what it logged. The
 * last test needs no files: it derives the device language from environment variables.
 */
#include "platform/services/JsonLocalization.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using services::JsonLocalization;

class JsonLocalizationTest : public ::testing::Test {
protected:
    // "Count" is missing from the Korean file on purpose, so that a lookup in Korean has to fall
    // back to English.
    JsonLocalizationTest() {
        _dir.Write("i18n/en.json", R"({"Hello": "Hello", "Count": "pcs"})");
        _dir.Write("i18n/ko.json", R"({"Hello": "안녕하세요"})");
    }

    // Every call reads the term and settings files afresh. The log callback holds the fixture's
    // this pointer, so the object must not outlive the test.
    JsonLocalization Make(const std::string& deviceLanguage) {
        return JsonLocalization(_dir.Path() / "i18n", SettingsFile(), deviceLanguage,
                                [this](const std::string& line) { _log.push_back(line); });
    }
    // Nothing creates the data folder beforehand, so SetLanguage has to make it when it first
    // saves a choice.
    std::filesystem::path SettingsFile() const { return _dir.Path() / "data" / "language.json"; }
    bool LogMentions(const std::string& text) const {
        for (const std::string& line : _log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempDir _dir;
    std::vector<std::string> _log;
};

TEST_F(JsonLocalizationTest, ChosenLanguageIsRememberedForTheNextStart) {
    {
        JsonLocalization first = Make("en");
        EXPECT_EQ(first.CurrentLanguage(), "en");
        ASSERT_TRUE(first.SetLanguage("ko"));
    }
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
    // The device language is English here, so Korean can only come from the settings file.
    JsonLocalization second = Make("en");
    EXPECT_EQ(second.CurrentLanguage(), "ko");
    EXPECT_EQ(second.Get("Hello"), "안녕하세요");
    EXPECT_EQ(second.DeviceLanguage(), "en");
}

TEST_F(JsonLocalizationTest, RefusedLanguageIsNotRemembered) {
    JsonLocalization localization = Make("ko");
    EXPECT_FALSE(localization.SetLanguage("fr"));
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    EXPECT_TRUE(LogMentions("fr"));
    // A new start picks the device's English, which shows that neither the refused "fr" nor the
    // earlier start's "ko" was saved.
    EXPECT_EQ(Make("en").CurrentLanguage(), "en");
}

TEST_F(JsonLocalizationTest, StartLanguageFromSettingsElseDeviceElseEnglish) {
    struct Case {
        std::optional<std::string> settings;
        std::string deviceLanguage;
        std::string expected;
        bool logged;
    };
    // A missing settings file is silent, and so is a device language without terms, which gives
    // English. A file that exists but names no known language is logged, and the device language
    // is tried next: "garbage" with "fr" ends at English. The "../i18n/ko" case would lead to a
    // real term file if the name were used as a path, so it has to be matched against the known
    // languages.
    const std::vector<Case> cases{
        {std::nullopt, "ko", "ko", false},
        {std::nullopt, "fr", "en", false},
        {std::nullopt, "", "en", false},
        {R"({"language": "ko"})", "en", "ko", false},
        {"", "ko", "ko", true},
        {"{\"language\": \"ko", "ko", "ko", true},
        {"garbage", "fr", "en", true},
        {R"(["ko"])", "ko", "ko", true},
        {R"({"language": 7})", "en", "en", true},
        {R"({"lang": "ko"})", "en", "en", true},
        {R"({"language": "de"})", "ko", "ko", true},
        {R"({"language": "../i18n/ko"})", "en", "en", true},
    };
    for (const Case& c : cases) {
        // Clears away the file of the case before, so that a case without settings really runs
        // without a file.
        std::filesystem::remove(SettingsFile());
        if (c.settings) {
            _dir.Write("data/language.json", *c.settings);
        }
        _log.clear();
        EXPECT_EQ(Make(c.deviceLanguage).CurrentLanguage(), c.expected)
            << c.settings.value_or("(none)") << " / " << c.deviceLanguage;
        EXPECT_EQ(!_log.empty(), c.logged) << c.settings.value_or("(none)");
    }
}

TEST_F(JsonLocalizationTest, MissingTermIsLoggedOnceAndShownAsItsKey) {
    JsonLocalization localization = Make("ko");
    EXPECT_EQ(localization.Get("Nowhere"), "Nowhere");
    EXPECT_EQ(localization.Get("Nowhere"), "Nowhere");
    // Found in English, so this fallback is not logged; the one line expected below comes from the
    // two lookups of "Nowhere".
    EXPECT_EQ(localization.Get("Count"), "pcs");
    ASSERT_EQ(_log.size(), 1u);
    EXPECT_NE(_log[0].find("Nowhere"), std::string::npos);
}

TEST_F(JsonLocalizationTest, UnusableTermFilesAreLeftOut) {
    // Each file is unusable in its own way: cut off in the middle, an array instead of an object,
    // and the wrong extension. Only ja.json joins the known languages, although one of its terms
    // is a number.
    _dir.Write("i18n/xx.json", "{\"Hello\": ");
    _dir.Write("i18n/yy.json", R"(["Hello"])");
    _dir.Write("i18n/zz.txt", R"({"Hello": "zz"})");
    _dir.Write("i18n/ja.json", R"({"Hello": "こんにちは", "Count": 3})");
    JsonLocalization localization = Make("ja");
    EXPECT_EQ(localization.KnownLanguages(), (std::vector<std::string>{"en", "ja", "ko"}));
    EXPECT_FALSE(localization.SetLanguage("xx"));
    EXPECT_TRUE(LogMentions("xx.json"));
    EXPECT_TRUE(LogMentions("yy.json"));
    // A term that is not a text is skipped and falls back to English.
    EXPECT_EQ(localization.Get("Hello"), "こんにちは");
    EXPECT_EQ(localization.Get("Count"), "pcs");
}

TEST_F(JsonLocalizationTest, ALanguageSettingsFileThatIsNoFileIsNamedBeforeTheGameStarts) {
    // An empty text means there is no problem to report.
    EXPECT_EQ(JsonLocalization::CheckSettingsFile(SettingsFile()), "") << "no file yet is a first start";
    _dir.Write("data/language.json", R"({"language": "ko"})");
    EXPECT_EQ(JsonLocalization::CheckSettingsFile(SettingsFile()), "");
    _dir.Write("data/language.json", "not json");
    EXPECT_EQ(JsonLocalization::CheckSettingsFile(SettingsFile()), "")
        << "unreadable contents only cost the remembered choice";
    std::filesystem::remove(SettingsFile());
    // Puts a directory where the settings file belongs; the file written above has to be removed
    // first, as both use the same path.
    std::filesystem::create_directories(SettingsFile());
    const std::string problem = JsonLocalization::CheckSettingsFile(SettingsFile());
    EXPECT_NE(problem.find(SettingsFile().string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("is a directory"), std::string::npos) << problem;
    // Read anyway, it costs the remembered choice and nothing else.
    EXPECT_EQ(Make("ko").CurrentLanguage(), "ko");
    EXPECT_TRUE(LogMentions("is a directory"));
}

TEST_F(JsonLocalizationTest, WithoutTermFilesEveryTermShowsItsKey) {
    JsonLocalization localization(_dir.Path() / "missing", SettingsFile(), "ko",
                                  [this](const std::string& line) { _log.push_back(line); });
    // Korean was asked for but has no terms, so the language is English even though English has no
    // file either, and the list of known languages stays empty.
    EXPECT_EQ(localization.CurrentLanguage(), "en");
    EXPECT_TRUE(localization.KnownLanguages().empty());
    EXPECT_EQ(localization.Get("Hello"), "Hello");
    EXPECT_TRUE(LogMentions("missing"));
}

TEST(JsonLocalizationDeviceTest, DeviceLanguageFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // Chinese is split by region: CN, SG or no region give zh-CN, while TW, HK and Hant give
    // zh-TW. Only the first entry of LANGUAGE counts, so "zh_TW:en" gives zh-TW. An empty variable
    // is passed over, but LC_ALL set to POSIX ends the search with no language, even though LANG
    // names Korean.
    const std::vector<Case> cases{
        {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
        {{{"LANG", "en_US"}}, "en"},
        {{{"LANG", "ja"}}, "ja"},
        {{{"LC_ALL", "zh_CN.UTF-8"}}, "zh-CN"},
        {{{"LC_ALL", "zh_SG"}}, "zh-CN"},
        {{{"LANG", "zh"}}, "zh-CN"},
        {{{"LANG", "zh_TW.Big5"}}, "zh-TW"},
        {{{"LANG", "zh_HK.UTF-8"}}, "zh-TW"},
        {{{"LANG", "zh-Hant"}}, "zh-TW"},
        {{{"LANG", "FR_fr@euro"}}, "fr"},
        // The order of precedence of message catalogues.
        {{{"LANGUAGE", "zh_TW:en"}, {"LC_ALL", "ko_KR.UTF-8"}}, "zh-TW"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en_US"}}, "ja"},
        {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "en_US"}}, "ko"},
        {{{"LANGUAGE", ""}, {"LANG", "ko_KR"}}, "ko"},
        // No language: the caller falls back to English.
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANG", "ko_KR"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: a null pointer means the variable is unset, which differs from one
        // set to an empty text. The pointers refer to strings in the case and stay valid during
        // the call.
        auto lookup = [&c](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : c.environment) {
            described += name + "=" + value + " ";
        }
        EXPECT_EQ(JsonLocalization::DeviceLanguageFromEnvironment(lookup), c.expected) << described;
    }
}

}  // namespace
