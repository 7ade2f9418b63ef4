// The behaviour every localization package shares, run against the file-backed package and the test double.
#include "platform/services/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/services/JsonLocalization.h"
#include "platform/services/MemoryLocalization.h"

namespace {

// Both start in Korean, with English as the fallback.
using Factory = std::function<std::unique_ptr<services::Localization>(const TempDir&)>;

// Has to offer the same languages and terms as MakeMemory, as the shared tests expect the same
// answers from both. No settings file is written, so the start in Korean comes from the device
// language "ko".
std::unique_ptr<services::Localization> MakeJson(const TempDir& dir) {
    dir.Write("i18n/en.json", R"({"Hello": "Hello", "OnlyEnglish": "English only"})");
    dir.Write("i18n/ko.json", R"({"Hello": "안녕하세요"})");
    return std::make_unique<services::JsonLocalization>(dir.Path() / "i18n", dir.Path() / "language.json",
                                                        "ko");
}

std::unique_ptr<services::Localization> MakeMemory(const TempDir&) {
    auto localization = std::make_unique<services::MemoryLocalization>("ko");
    localization->SetTerm("en", "Hello", "Hello");
    localization->SetTerm("en", "OnlyEnglish", "English only");
    localization->SetTerm("ko", "Hello", "안녕하세요");
    return localization;
}

// Each test runs once per factory. The directory is declared before the localization because the
// factory writes into it, and it is destroyed after it.
class LocalizationContractTest : public ::testing::TestWithParam<Factory> {
protected:
    TempDir _dir;
    std::unique_ptr<services::Localization> _localization = GetParam()(_dir);
};

TEST_P(LocalizationContractTest, LooksUpCurrentLanguageThenEnglishThenTheKey) {
    EXPECT_EQ(_localization->CurrentLanguage(), "ko");
    EXPECT_EQ(_localization->Get("Hello"), "안녕하세요");
    // This term has no Korean entry, so the answer must come from English; the next one is in
    // neither language and comes back as its key.
    EXPECT_EQ(_localization->Get("OnlyEnglish"), "English only");
    EXPECT_EQ(_localization->Get("NoSuchTerm"), "NoSuchTerm");
}

TEST_P(LocalizationContractTest, SwitchesOnlyToKnownLanguages) {
    EXPECT_EQ(_localization->KnownLanguages(), (std::vector<std::string>{"en", "ko"}));
    // Refused switches, the empty name among them, must leave both the language and its terms as
    // they were.
    EXPECT_FALSE(_localization->HasLanguage("fr"));
    EXPECT_FALSE(_localization->SetLanguage("fr"));
    EXPECT_FALSE(_localization->SetLanguage(""));
    EXPECT_EQ(_localization->CurrentLanguage(), "ko");
    EXPECT_EQ(_localization->Get("Hello"), "안녕하세요");

    EXPECT_TRUE(_localization->SetLanguage("en"));
    EXPECT_EQ(_localization->CurrentLanguage(), "en");
    EXPECT_EQ(_localization->Get("Hello"), "Hello");
}

// The names follow the order of the values: index 0 is the JSON package, and anything else is
// called Memory. A third factory needs a name of its own here, since GoogleTest requires them to
// be unique.
INSTANTIATE_TEST_SUITE_P(Packages, LocalizationContractTest,
                         ::testing::Values(Factory(MakeJson), Factory(MakeMemory)),
                         [](const auto& info) { return info.index == 0 ? "Json" : "Memory"; });

}  // namespace
