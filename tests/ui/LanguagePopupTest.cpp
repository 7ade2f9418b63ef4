// The language popup: what it offers, the panel title while it is open, texts following a switch at
// once, and the choice kept in the language file beside the store rather than in the preferences.
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "SettingFixture.h"
#include "platform/services/JsonLocalization.h"
#include "platform/services/TempDir.h"
#include "ui/LanguageList.h"

namespace {

namespace fs = std::filesystem;

// Walks from the settings panel into the language popup, switches language by its buttons and
// reads the resulting labels, markers and stack top. The two helpers read the panel's labels,
// which stay readable by path while the language popup lies on top. One test swaps the in-memory
// localization for one backed by files, and the last compares the offered list with the term files
// on disk without starting a game.
class LanguagePopupTest : public SettingFixture {
protected:
    std::string Title() { return TextAt(std::string(PANEL) + "/txt_settingTitle"); }
    std::string SoundText() { return TextAt(std::string(PANEL) + "/btn_sound/txt_sound"); }
};

TEST_F(LanguagePopupTest, OffersOnlyTheLanguagesThePackageKnows) {
    StartAndInitUi();
    // Nothing has been opened yet: the buttons exist as soon as the UI is built.
    EXPECT_NE(Find(std::string(LANGUAGE_POPUP) + "/btn_en"), nullptr);
    EXPECT_NE(Find(std::string(LANGUAGE_POPUP) + "/btn_ko"), nullptr);
    EXPECT_EQ(TextAt(std::string(LANGUAGE_POPUP) + "/btn_ko/Text"), "한국어");

    // A package without Korean: no button that would lead nowhere.
    prefs.DeleteAll();
    localization = services::MemoryLocalization();
    RestartGame();
    EXPECT_NE(Find(std::string(LANGUAGE_POPUP) + "/btn_en"), nullptr);
    EXPECT_EQ(Find(std::string(LANGUAGE_POPUP) + "/btn_ko"), nullptr);
}

TEST_F(LanguagePopupTest, MarksTheCurrentLanguageAndFollowsASwitch) {
    StartAndInitUi();
    OpenSettings();
    Click(std::string(PANEL) + "/btn_language");
    const std::string english = std::string(LANGUAGE_POPUP) + "/btn_en/img_current";
    const std::string korean = std::string(LANGUAGE_POPUP) + "/btn_ko/img_current";
    EXPECT_TRUE(Shown(english));
    EXPECT_FALSE(Shown(korean));
    Click(std::string(LANGUAGE_POPUP) + "/btn_ko");
    EXPECT_FALSE(Shown(english));
    EXPECT_TRUE(Shown(korean));
}

TEST_F(LanguagePopupTest, TitleSaysLanguageWhileOpenAndBackKeyReturnsToThePanel) {
    StartAndInitUi();
    OpenSettings();
    Click(std::string(PANEL) + "/btn_language");
    EXPECT_EQ(popupMgr().IsPeek(), Find(LANGUAGE_POPUP));
    EXPECT_EQ(Title(), "Language");

    BackKey();
    EXPECT_EQ(popupMgr().IsPeek(), Find(PANEL));
    EXPECT_EQ(Title(), "Settings");
    // One popup was closed but the panel is still on the stack, so the blind must stay.
    EXPECT_TRUE(Shown("UI/Popups/_blind"));
}

TEST_F(LanguagePopupTest, SwitchingChangesShownAndHiddenTextsAndBackAgain) {
    StartAndInitUi();
    OpenSettings();
    // Switches the sound off first, so the label checked later holds the text for the off state.
    Click(std::string(PANEL) + "/btn_sound");
    Click(std::string(PANEL) + "/btn_language");

    Click(std::string(LANGUAGE_POPUP) + "/btn_ko");
    EXPECT_EQ(localization.CurrentLanguage(), "ko");
    EXPECT_EQ(Title(), "언어 설정");
    EXPECT_EQ(SoundText(), "소리 꺼짐");
    BackKey();
    // Closing the popup gives the panel its own title back, already in the new language.
    EXPECT_EQ(Title(), "설정");

    Click(std::string(PANEL) + "/btn_language");
    Click(std::string(LANGUAGE_POPUP) + "/btn_en");
    BackKey();
    EXPECT_EQ(Title(), "Settings");
    EXPECT_EQ(SoundText(), "Sound Off");
}

TEST_F(LanguagePopupTest, ChoiceIsKeptInTheLanguageFileNotInThePreferences) {
    // Declared before files, so it is destroyed after the localization object that uses a path
    // inside it.
    TempDir dir;
    const fs::path languageFile = dir.Path() / "language.json";
    const fs::path terms = fs::path(JW_SOURCE_DIR) / "assets" / "i18n";
    auto files = std::make_unique<services::JsonLocalization>(terms, languageFile, "en");
    // Captures files by reference, so a later call hands over whichever object the pointer owns by
    // then.
    auto useFiles = [&] { GameServices::Provide({&prefs, files.get(), &links, nullptr, &config}); };
    useFiles();
    StartAndInitUi();
    OpenSettings();
    EXPECT_EQ(Title(), "Settings");
    Click(std::string(PANEL) + "/btn_language");
    Click(std::string(LANGUAGE_POPUP) + "/btn_ko");
    EXPECT_EQ(Title(), "언어 설정");

    // A new program on the same files, with every preference gone.
    prefs.DeleteAll();
    prefs.Flush();
    files = std::make_unique<services::JsonLocalization>(terms, languageFile, "en");
    started = false;
    SetUpRuntimeAgain();
    UseSettingsScene();
    // Must come before the start: the pointer provided earlier belonged to the object that the
    // assignment above destroyed.
    useFiles();
    StartAndInitUi();
    OpenSettings();
    // The new object was given "en" as its language, so "ko" can only have come from the language
    // file.
    EXPECT_EQ(files->CurrentLanguage(), "ko");
    EXPECT_EQ(Title(), "설정");
}

// A translator who completes a term file gets the language offered; an offered language never falls
// back to English for some of its texts.
TEST(LanguageList, OffersExactlyTheLanguagesWithACompleteTermFile) {
    const fs::path dir = fs::path(JW_SOURCE_DIR) / "assets" / "i18n";
    // The parser throws on a missing or malformed file, so a broken term file fails the test and
    // is not skipped.
    auto load = [&](const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); };
    const nlohmann::json english = load(dir / "en.json");
    std::set<std::string> complete;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const nlohmann::json file = load(entry.path());
        bool hasAll = true;
        for (const auto& [term, text] : english.items()) {
            // Looks at the keys only, so a term with an empty text still counts. English is
            // compared with itself and is therefore complete.
            hasAll = hasAll && file.contains(term);
        }
        if (hasAll) {
            // The file name without its extension is the language code: ko.json gives "ko".
            complete.insert(entry.path().stem().string());
        }
    }
    std::set<std::string> offered;
    for (const OfferedLanguage& language : OFFERED_LANGUAGES) {
        offered.emplace(language.code);
    }
    EXPECT_EQ(offered, complete);
    // Equality alone would still hold if Korean vanished from both sets, so the two languages are
    // asked for by name.
    EXPECT_TRUE(offered.contains("en") && offered.contains("ko"));
}

}  // namespace
