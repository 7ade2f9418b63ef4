// Localized labels: how the combined and replaced labels are put together, and when every localized
// text translates itself again (shown, scene loaded, language switched).
#include <string>
#include <vector>

#include "SettingFixture.h"
#include "core/GameManager.h"
#include "platform/engine/Text.h"
#include "ui/LocCombineToStr.h"
#include "ui/Localize.h"
#include "ui/LocalizeOfReplaceStr.h"

namespace {

// Puts small term tables into the in-memory localization, builds labels under the UI root and
// reads their text after a lookup, a language switch, a reactivation or a scene load. Labels whose
// fields are filled by hand need a Localize call afterwards, while SetTerm takes the key directly.
// Tests that change a term or the language do so after the labels exist, so a changed text proves
// that the label looked it up again.
class LocalizeTest : public SettingFixture {
protected:
    void SetUp() override {
        SettingFixture::SetUp();
        // After the language come pairs of term and text. "Lines" holds a backslash followed by an
        // n, two characters, while "RealBreak" holds a real line break.
        SetTerms("en", "Greeting", "Hello @!", "Name", "Santa", "Lines", "first\\nsecond", "RealBreak",
                 "one\ntwo", "Need", "Costs @ #", "Gold", "gold");
        SetTerms("ko", "Greeting", "안녕 @!", "Name", "산타", "Need", "@ # 필요", "Gold", "골드");
        StartAndInitUi();
    }

    engine::Text* TextObject(std::string_view name) {
        engine::GameObject* object = runtime->CreateObject(std::string(name), Find("UI"));
        return object->AddComponent<engine::Text>();
    }
};

TEST_F(LocalizeTest, CombinedLabelJoinsTermsAndTextsInOrder) {
    struct Case {
        const char* name;
        // An element is a text, whether that text is a term to look up, and the replacements to
        // make in it.
        std::vector<CombineStr> strs;
        std::string expected;
    };
    // Replacements run one after another on the result so far: "Hello @!" becomes "Hello #!" and
    // then "Hello Kim!". Were they applied to the original text at once, the second would find no
    // # to replace.
    const std::vector<Case> cases = {
        {"literal and term", {{"> ", false, {}}, {"Name", true, {}}}, "> Santa"},
        {"replacements in order", {{"Greeting", true, {{"@", "#"}, {"#", "Kim"}}}}, "Hello Kim!"},
        {"a literal is never looked up", {{"Name", false, {}}}, "Name"},
        {"backslash n breaks the line",
         {{"Lines", true, {}}, {"\\n", false, {}}, {"Name", true, {}}},
         "first\nsecond\nSanta"},
        {"a real line break passes", {{"RealBreak", true, {}}}, "one\ntwo"},
        {"nothing", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocCombineToStr::Combine(c.strs), c.expected) << c.name;
    }
}

TEST_F(LocalizeTest, ReplacedLabelFillsThePlaceholderWithAnotherTerm) {
    engine::Text* text = TextObject("txt_need");
    auto* label = text->Owner().AddComponent<LocalizeOfReplaceStr>();
    label->_key = "Need";
    label->_replaceOldStr = "#";
    label->_keyToReplace = "Gold";
    label->Localize();
    // Only the # is filled; the @ is not this label's placeholder and stays in the text.
    EXPECT_EQ(text->GetText(), "Costs @ gold");
}

TEST_F(LocalizeTest, EveryKindOfLabelFollowsALanguageSwitchWhileShown) {
    engine::Text* single = TextObject("txt_single");
    single->Owner().AddComponent<Localize>()->SetTerm("Name");
    engine::Text* combined = TextObject("txt_combined");
    auto* combine = combined->Owner().AddComponent<LocCombineToStr>();
    combine->strs = {{"Greeting", true, {{"@", "1"}}}};
    combine->Localize();
    engine::Text* replaced = TextObject("txt_replaced");
    auto* replace = replaced->Owner().AddComponent<LocalizeOfReplaceStr>();
    replace->_key = "Need";
    replace->_replaceOldStr = "#";
    replace->_keyToReplace = "Gold";
    replace->Localize();
    Frame();

    GameManager::Instance()->SetLanguage("ko");
    EXPECT_EQ(single->GetText(), "산타");
    EXPECT_EQ(combined->GetText(), "안녕 1!");
    // The placeholder is replaced inside the Korean text, so the word order is that of the
    // translation: "@ # 필요" gives "@ 골드 필요".
    EXPECT_EQ(replaced->GetText(), "@ 골드 필요");

    // An unknown language changes nothing, and no text.
    GameManager::Instance()->SetLanguage("xx");
    EXPECT_EQ(localization.CurrentLanguage(), "ko");
    EXPECT_EQ(single->GetText(), "산타");
}

TEST_F(LocalizeTest, HiddenTextCatchesUpWhenShownAndDestroyedTextIsForgotten) {
    engine::Text* hidden = TextObject("txt_hidden");
    hidden->Owner().AddComponent<Localize>()->SetTerm("Name");
    hidden->Owner().SetActive(false);
    engine::Text* gone = TextObject("txt_gone");
    gone->Owner().AddComponent<Localize>()->SetTerm("Name");
    Frame();
    // The switch below happens a frame after this and must not reach the removed label.
    gone->Owner().Destroy();
    Frame();

    GameManager::Instance()->SetLanguage("ko");
    // A hidden label keeps its old text through the switch and is translated only when it is
    // activated.
    EXPECT_EQ(hidden->GetText(), "Santa");
    hidden->Owner().SetActive(true);
    EXPECT_EQ(hidden->GetText(), "산타");
}

TEST_F(LocalizeTest, TextBuiltBeforeTheGameManagerFollowsTheLanguageToo) {
    // Most builders run before the game manager exists; their shown labels must still follow.
    started = false;
    SetUpRuntimeAgain();
    runtime->Scenes().RegisterBuilder("Early", [](engine::Runtime& rt) {
        engine::GameObject* object = rt.CreateObject("txt_early");
        object->AddComponent<engine::Text>();
        object->AddComponent<Localize>()->SetTerm("Name");
        BuildGameManagers(rt);
    });
    runtime->Scenes().LoadScene("Early");
    Frame();
    GameManager::Instance()->SetLanguage("ko");
    EXPECT_EQ(TextAt("txt_early"), "산타");
}

TEST_F(LocalizeTest, LabelOnASurvivingObjectTranslatesAgainAfterASceneLoad) {
    engine::GameObject* root = runtime->CreateObject("Survivor");
    root->DontDestroyOnLoad();
    auto* text = root->AddComponent<engine::Text>();
    auto* combine = root->AddComponent<LocCombineToStr>();
    combine->strs = {{"Name", true, {}}};
    combine->Localize();
    Frame();
    // The language stays the same and only the stored term changes, so the new text can only come
    // from the label translating itself during the load.
    localization.SetTerm("en", "Name", "Father Christmas");

    runtime->Scenes().ReloadActiveScene();
    EXPECT_EQ(text->GetText(), "Father Christmas");
}

TEST_F(LocalizeTest, ShowTermWritesThroughTheTextsLocalizeOrOnce) {
    engine::Text* followed = TextObject("txt_followed");
    followed->Owner().AddComponent<Localize>();
    engine::Text* once = TextObject("txt_once");
    // The first text has a Localize, which remembers the term and follows the switch. The second
    // has none, so it gets the English text once and keeps it. A null text is accepted and
    // ignored.
    Localize::ShowTerm(followed, "Name");
    Localize::ShowTerm(once, "Name");
    Localize::ShowTerm(nullptr, "Name");
    GameManager::Instance()->SetLanguage("ko");
    EXPECT_EQ(followed->GetText(), "산타");
    EXPECT_EQ(once->GetText(), "Santa");
}

}  // namespace
