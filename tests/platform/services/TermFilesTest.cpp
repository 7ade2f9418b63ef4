// The shipped term files: readable, kept sorted, the complete languages complete, the others able to
// show gold amounts.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/JsonLocalization.h"

namespace {

const std::filesystem::path TERM_DIR = std::filesystem::path(JW_SOURCE_DIR) / "assets" / "i18n";

// ordered_json keeps the keys in the order of the file, which the sorting test depends on; the
// plain json type would sort them itself.
nlohmann::ordered_json ReadTermFile(const std::string& code) {
    std::ifstream in(TERM_DIR / (code + ".json"));
    EXPECT_TRUE(in) << code;
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // and so fails the is_object check instead of ending the test with an exception.
    return nlohmann::ordered_json::parse(in, nullptr, false);
}

std::set<std::string> Keys(const nlohmann::ordered_json& terms) {
    std::set<std::string> keys;
    for (const auto& [key, text] : terms.items()) {
        keys.insert(key);
    }
    return keys;
}

// Works in one direction: names in `wanted` that `present` lacks. Comparing two languages
// therefore takes two calls, with the arguments swapped.
std::vector<std::string> Missing(const std::set<std::string>& wanted, const std::set<std::string>& present) {
    std::vector<std::string> missing;
    for (const std::string& key : wanted) {
        if (!present.contains(key)) {
            missing.push_back(key);
        }
    }
    return missing;
}

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        joined += item + " ";
    }
    return joined;
}

TEST(TermFilesTest, EveryFileIsASortedObjectOfTexts) {
    for (const auto& entry : std::filesystem::directory_iterator(TERM_DIR)) {
        const std::string code = entry.path().stem().string();
        const nlohmann::ordered_json terms = ReadTermFile(code);
        ASSERT_TRUE(terms.is_object()) << entry.path();
        std::string previous;
        for (const auto& [key, text] : terms.items()) {
            EXPECT_TRUE(text.is_string()) << code << ": " << key;
            // Strings compare byte by byte, so capitals sort before small letters and unit10 comes
            // before unit2.
            EXPECT_LT(previous, key) << code << ": keys out of order or repeated at " << key;
            previous = key;
        }
    }
}

TEST(TermFilesTest, EnglishAndKoreanHaveTheSameTerms) {
    const std::set<std::string> english = Keys(ReadTermFile("en"));
    const std::set<std::string> korean = Keys(ReadTermFile("ko"));
    EXPECT_TRUE(Missing(english, korean).empty()) << "missing in ko.json: " << Join(Missing(english, korean));
    EXPECT_TRUE(Missing(korean, english).empty()) << "missing in en.json: " << Join(Missing(korean, english));
}

TEST(TermFilesTest, GoldReadoutTermsExistInEveryLanguage) {
    std::set<std::string> tenThousandTerms{"Won"};
    for (int n = 1; n <= 12; ++n) {
        tenThousandTerms.insert("unit" + std::to_string(n));
    }
    // Copied before units 13 to 15 are added, so English has to have 16 terms and the other four
    // languages 13.
    std::set<std::string> thousandTerms = tenThousandTerms;
    for (int n = 13; n <= 15; ++n) {
        thousandTerms.insert("unit" + std::to_string(n));
    }
    EXPECT_TRUE(Missing(thousandTerms, Keys(ReadTermFile("en"))).empty());
    for (const std::string code : {"ko", "ja", "zh-CN", "zh-TW"}) {
        const std::vector<std::string> missing = Missing(tenThousandTerms, Keys(ReadTermFile(code)));
        EXPECT_TRUE(missing.empty()) << code << " lacks " << Join(missing);
    }
}

TEST(TermFilesTest, PackageOffersEveryShippedLanguage) {
    // The settings path names a file that should not exist, so no stored choice of language takes
    // part. A line sent to the log fails the test, so neither that absent file nor a term file may
    // cause one.
    const services::JsonLocalization localization(
        TERM_DIR, std::filesystem::temp_directory_path() / "jw_no_such_language_settings.json", "",
        [](const std::string& line) { ADD_FAILURE() << line; });
    // An exact list: a term file added to or removed from the folder has to be matched here.
    EXPECT_EQ(localization.KnownLanguages(), (std::vector<std::string>{"en", "ja", "ko", "zh-CN", "zh-TW"}));
}

}  // namespace
