// A language switch in play reaches every label that shows a term: the popups and covers built once with
// the scene as much as the screens that are rebuilt, on the game's own scene and term files.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Text.h"
#include "platform/services/JsonLocalization.h"
#include "platform/services/TempDir.h"
#include "scene/MainScene.h"
#include "ui/Localize.h"
#include "ui/ObjectManager.h"
#include "ui/PrefebList.h"
#include "ui/UiFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path TERM_DIR = fs::path(JW_SOURCE_DIR) / "assets" / "i18n";

class LanguageSwitchTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        terms = std::make_unique<services::JsonLocalization>(TERM_DIR, dir.Path() / "language.json", "en");
        GameServices::Provide({&prefs, terms.get()});
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        StartGame();
        RunSeconds(START_SECONDS);
        ASSERT_FALSE(Shown("UI/_loadingBlind")) << "the game has not started";
    }

    std::string TextAt(std::string_view path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object == nullptr ? "" : object->GetComponent<engine::Text>()->GetText();
    }
    static std::string English(std::string_view term) { return TermFile("en").value(std::string(term), ""); }
    static std::string Korean(std::string_view term) { return TermFile("ko").value(std::string(term), ""); }
    static nlohmann::json TermFile(const std::string& language) {
        return nlohmann::json::parse(std::ifstream(TERM_DIR / (language + ".json")));
    }

    // The way a player switches: the settings, the language popup, back to the game.
    void SwitchInSettings(std::string_view code) {
        Click("UI/btn_option");
        Click("UI/Popups/_setting/btn_language");
        Click("UI/Popups/_languagePopup/btn_" + std::string(code));
        BackKey();
        BackKey();
        ASSERT_TRUE(popupMgr().IsStackClean());
        ASSERT_EQ(terms->CurrentLanguage(), code);
    }

    TempDir dir;
    std::unique_ptr<services::JsonLocalization> terms;
};

// The fault players met: "Do you want to quit the game?" under a Korean game.
TEST_F(LanguageSwitchTest, ExitPanelOpenedAfterASwitchInTheSettingsSpeaksTheNewLanguage) {
    const std::string panel = "UI/Popups/_exitPanel";
    BackKey();
    EXPECT_EQ(TextAt(panel + "/txt_description"), English("Exit_Question"));
    BackKey();

    SwitchInSettings("ko");
    BackKey();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(TextAt(panel + "/txt_description"), Korean("Exit_Question"));
    EXPECT_EQ(TextAt(panel + "/btn_cloud/Text"), Korean("Exit_Cloud"));
    EXPECT_EQ(TextAt(panel + "/btn_quit/Text"), Korean("Exit_Quit"));
}

// Each popup or cover built with the scene, its labels and their terms; shown after a switch and kept
// shown through one.
TEST_F(LanguageSwitchTest, PopupsBuiltWithTheSceneFollowEverySwitch) {
    struct Label {
        std::string path;
        std::string term;
    };
    struct Case {
        const char* name;
        std::function<void()> show;
        std::vector<Label> labels;
    };
    const std::string layer = "UI/Popups/";
    const std::vector<Case> cases = {
        {"exit panel",
         [&] { popups().OpenExitPopup(); },
         {{layer + "_exitPanel/txt_description", "Exit_Question"},
          {layer + "_exitPanel/btn_cloud/Text", "Exit_Cloud"},
          {layer + "_exitPanel/btn_quit/Text", "Exit_Quit"}}},
        {"function check",
         [&] { popups().OpenFunctionCheckPopup([] {}, "?"); },
         {{layer + "_functionCheckPopup/btn_confirm/Text", "Confirm"},
          {layer + "_functionCheckPopup/btn_cancel/Text", "Cancel"}}},
        {"confirm", [&] { popups().ShowConfirmPopup("!"); }, {{layer + "_confirmPopup/btn_ok/Text", "OK"}}},
        {"power-saving cover",
         [&] { popups().SetSaveModeOnOff(); },
         {{layer + "_saveModePopup/txt_message", "SaveMode_Message"}}},
        {"loading cover",
         [&] { Find("UI/_loadingBlind")->SetActive(true); },
         {{"UI/_loadingBlind/img_loading/txt_loading", "Loading"}}},
    };
    auto hideAll = [&] {
        popupMgr().PopupClean();
        Find("UI/Popups/_saveModePopup")->SetActive(false);
        Find("UI/_loadingBlind")->SetActive(false);
        Frame();
    };
    auto expectAll = [&](const Case& c, std::string (*words)(std::string_view), const char* when) {
        for (const Label& label : c.labels) {
            EXPECT_EQ(TextAt(label.path), words(label.term)) << c.name << ", " << when << ": " << label.path;
        }
    };
    for (const Case& c : cases) {
        for (const Label& label : c.labels) {
            ASSERT_NE(English(label.term), Korean(label.term)) << label.term << " would not show a switch";
        }
        GameManager::Instance()->SetLanguage("ko");
        c.show();
        Frame();
        expectAll(c, Korean, "shown after the switch");

        GameManager::Instance()->SetLanguage("en");
        expectAll(c, English, "switched back while shown");
        hideAll();
    }
}

// Whatever builder made it: a text that shows a term's words carries the component that keeps them in
// the current language.
TEST_F(LanguageSwitchTest, EveryTextShowingATermKeepsFollowingTheLanguage) {
    // The spawned messages too.
    ObjectManager::Instance()->ShowMessage(PrefebList::Restart);
    Frame();
    const nlohmann::json english = TermFile("en");
    const nlohmann::json korean = TermFile("ko");
    std::vector<std::string> stale;
    int localized = 0;
    std::function<void(const engine::GameObject&, const std::string&)> visit =
        [&](const engine::GameObject& object, const std::string& path) {
            if (const auto* text = object.GetComponent<engine::Text>(); text != nullptr) {
                if (object.GetComponent<Localize>() != nullptr) {
                    ++localized;
                } else {
                    for (const auto& [term, words] : english.items()) {
                        if (!text->GetText().empty() && words == text->GetText() &&
                            korean.value(term, "") != words) {
                            stale.push_back(path + " shows " + term);
                        }
                    }
                }
            }
            for (const auto& child : object.Children()) {
                visit(*child, path + "/" + child->Name());
            }
        };
    for (const auto& root : runtime->Roots()) {
        visit(*root, root->Name());
    }
    // The walk must have met the labels it is about, or it is looking at nothing.
    EXPECT_GT(localized, 20);
    EXPECT_TRUE(stale.empty()) << ::testing::PrintToString(stale);
}

}  // namespace
