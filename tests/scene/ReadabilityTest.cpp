// Every text of the main screen, the menu and the Santa panel, late in the game (gold 1e47, everything
// hired and owned, the fever at its top level), in every offered language and on every supported screen
// shape: each fits its box on its lines as the window lays it out, and each colour of it, rich-text runs
// included, stands out from what is drawn behind it by the usual relative-luminance ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/ConvertUnit.h"
#include "core/SaveKey.h"
#include "data/AlbaConfig.h"
#include "economy/AssetData.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextMetrics.h"
#include "platform/services/JsonLocalization.h"
#include "platform/services/TempDir.h"
#include "play/Click.h"
#include "play/Fever.h"
#include "scene/MainScene.h"
#include "time/TimeManager.h"
#include "ui/UIManager.h"
#include "ui/UiFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

const fs::path SOURCE = JW_SOURCE_DIR;
constexpr double LATE_GOLD = 1e47;
constexpr int LATE_SANTA_LEVEL = 2200;
// Body text needs 4.5:1; large bold text (at least this size in the 1080-high canvas) needs 3:1.
constexpr double BODY_RATIO = 4.5;
constexpr double LARGE_RATIO = 3.0;
constexpr int LARGE_BOLD_SIZE = 40;
// A pixel of rounding is not worth a failure.
constexpr float SLACK = 1.0f;

struct Case {
    const char* language;
    int width;
    int height;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.language << " " << c.width << "x" << c.height;
}

const Case CASES[] = {{"en", 960, 720}, {"en", 1280, 720}, {"en", 1560, 720},
                      {"ko", 960, 720}, {"ko", 1280, 720}, {"ko", 1560, 720}};

std::string PathOf(const engine::GameObject& object) {
    return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

double Channel(float c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Color& c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

double ContrastRatio(const Color& a, const Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a sprite shows most of: the fill of its largest rectangle, else its first fill.
class SpriteColours {
public:
    Color Of(const std::string& sprite) {
        if (sprite.empty()) {
            return Color::White();
        }
        auto found = _colours.find(sprite);
        if (found == _colours.end()) {
            found = _colours.emplace(sprite, Read(sprite)).first;
        }
        return found->second;
    }

private:
    static Color Read(const std::string& sprite) {
        std::ifstream file(SOURCE / "assets" / "sprites" / (sprite + ".svg"));
        std::stringstream text;
        text << file.rdbuf();
        const std::string svg = text.str();
        static const std::regex RECT(
            R"re(<rect[^>]*width="([0-9.]+)"[^>]*height="([0-9.]+)"[^>]*fill="#([0-9a-fA-F]{6})")re");
        static const std::regex FILL(R"re(fill="#([0-9a-fA-F]{6})")re");
        std::string best;
        double bestArea = -1.0;
        for (std::sregex_iterator it(svg.begin(), svg.end(), RECT), end; it != end; ++it) {
            const double area = std::stod((*it)[1]) * std::stod((*it)[2]);
            if (area >= bestArea) {
                bestArea = area;
                best = (*it)[3];
            }
        }
        std::smatch first;
        if (best.empty() && std::regex_search(svg, first, FILL)) {
            best = first[1];
        }
        EXPECT_FALSE(best.empty()) << "sprite " << sprite << " has no colour";
        const unsigned long rgb = best.empty() ? 0xFFFFFF : std::stoul(best, nullptr, 16);
        return Color::FromRgba8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb), 255);
    }

    std::map<std::string, Color> _colours;
};

class ReadabilityTest : public UiFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        terms = std::make_unique<services::JsonLocalization>(
            SOURCE / "assets" / "i18n", dir.Path() / "language.json", GetParam().language);
        GameServices::Provide({&prefs, terms.get()});
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        runtime->GetScreen() = {GetParam().width, GetParam().height};
        prefs.SetInt(SaveKey::SWidth, GetParam().width);
        prefs.SetInt(SaveKey::SHeight, GetParam().height);
        prefs.SetDouble(SaveKey::Teddy, LATE_GOLD);
        // About the level that much gold buys: its price has as many digits as the gold.
        prefs.SetInt(SaveKey::SantaLv, LATE_SANTA_LEVEL);
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, i), 150);
        }
        OwnEveryAsset();
        StartGame();
        RunSeconds(START_SECONDS);
        Fever& fever = *UIManager::Instance()->_click->fever;
        fever.OnClicked();
        fever.SetFeverLevel(Fever::MAX_LEVEL);
        // The gold offer comes and goes by chance; its small button must read too.
        engine::GameObject* offer = runtime->Find("UI/_getGoldAds/_btn");
        ASSERT_NE(offer, nullptr);
        offer->SetActive(true);
        RunSeconds(0.4);
    }

    void OwnEveryAsset() {
        static const char* const STEMS[] = {"Deer",      "TreeDeco", "Interior",
                                            "Happiness", "Factory",  "ChainStore"};
        constexpr eAssetType KINDS[] = {eAssetType::Deer,      eAssetType::TreeDeco, eAssetType::Interior,
                                        eAssetType::Happiness, eAssetType::Factory,  eAssetType::ChainStore};
        for (size_t k = 0; k < std::size(KINDS); ++k) {
            for (int i = 0; i < AssetData::ItemCount(KINDS[k]); ++i) {
                prefs.SetDouble(SaveKey::Indexed(std::string(STEMS[k]) + "_Earned_Price", i), 1.0);
            }
        }
    }

    // The shown texts of the screen-space canvases.
    std::vector<const engine::Text*> ShownTexts() {
        std::vector<engine::Text*> texts;
        for (const auto& root : runtime->Roots()) {
            root->GetComponentsInChildren(texts);
        }
        std::vector<const engine::Text*> shown;
        for (const engine::Text* text : texts) {
            const engine::RectTransform* rect = text->Rect();
            // A text shrunk to nothing (the quick menu stepping aside for the open menu) shows nothing.
            if (text->IsEffective() && text->Owner().ActiveInHierarchy() && !text->GetText().empty() &&
                text->color.a > 0.0f && rect != nullptr && rect->GetCanvas() != nullptr &&
                rect->GetCanvas()->renderMode == engine::eRenderMode::ScreenSpaceOverlay &&
                rect->ScreenRect().width > 0.0f && rect->ScreenRect().height > 0.0f) {
                shown.push_back(text);
            }
        }
        return shown;
    }

    void ExpectEveryTextFits(const std::string& where) {
        const std::vector<const engine::Text*> texts = ShownTexts();
        ASSERT_GE(texts.size(), 5u) << where;
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(GetParam().width),
                                  static_cast<float>(GetParam().height)};
        for (const engine::Text* text : texts) {
            EXPECT_TRUE(Covers(screen, text->Rect()->ScreenRect()))
                << where << ": " << PathOf(text->Owner()) << " \"" << text->GetText()
                << "\" leaves the screen";
            const engine::Rect box = text->Rect()->LocalRect();
            // A read-out keeps each line on one line; other texts wrap, as the window wraps them.
            const auto block = engine::TextMetrics::Lay(text->Runs(), static_cast<float>(text->fontSize),
                                                        text->bold, text->WrapsToFit() ? box.width : 0.0f);
            EXPECT_LE(block.widest, box.width + SLACK) << where << ": " << PathOf(text->Owner()) << " \""
                                                       << text->GetText() << "\" at " << text->fontSize;
            EXPECT_LE(block.height, box.height + SLACK)
                << where << ": " << PathOf(text->Owner()) << " \"" << text->GetText() << "\" takes "
                << block.lines << " lines at " << text->fontSize << " in " << box.height;
        }
    }

    // The screen-space canvases' graphics in the order they are drawn: canvas by canvas from the lowest
    // sorting order, each tree parents first.
    std::vector<const engine::Graphic*> DrawOrder() {
        std::vector<const engine::Canvas*> canvases;
        for (const auto& root : runtime->Roots()) {
            const auto* canvas = root->GetComponent<engine::Canvas>();
            if (canvas != nullptr && canvas->renderMode == engine::eRenderMode::ScreenSpaceOverlay &&
                root->ActiveInHierarchy()) {
                canvases.push_back(canvas);
            }
        }
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
        std::vector<const engine::Graphic*> order;
        for (const engine::Canvas* canvas : canvases) {
            AppendDrawn(canvas->Owner(), order);
        }
        return order;
    }

    static void AppendDrawn(const engine::GameObject& object, std::vector<const engine::Graphic*>& order) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : object.Components()) {
            if (const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
                graphic != nullptr && graphic->IsEffective() && graphic->color.a > 0.0f) {
                order.push_back(graphic);
            }
        }
        for (const auto& child : object.Children()) {
            AppendDrawn(*child, order);
        }
    }

    static bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.XMax() <= outer.XMax() + SLACK && inner.YMax() <= outer.YMax() + SLACK;
    }

    // What is drawn right behind a text: the images before it that cover its box, each laid over the one
    // before, back to an opaque one. Nothing when the world would show through.
    std::optional<Color> Behind(const engine::Text& text, const std::vector<const engine::Graphic*>& order) {
        const engine::Rect box = text.Rect()->ScreenRect();
        std::vector<Color> layers;  // nearest first
        const auto at = std::find(order.begin(), order.end(), &text);
        for (auto it = std::make_reverse_iterator(at); it != order.rend(); ++it) {
            const auto* image = dynamic_cast<const engine::Image*>(*it);
            if (image == nullptr || !Covers(image->Rect()->ScreenRect(), box)) {
                continue;
            }
            Color face = sprites.Of(image->sprite);
            face = {face.r * image->color.r, face.g * image->color.g, face.b * image->color.b,
                    image->color.a};
            layers.push_back(face);
            if (face.a >= 1.0f) {
                break;
            }
        }
        if (layers.empty() || layers.back().a < 1.0f) {
            return std::nullopt;
        }
        Color result = layers.back();
        for (auto it = std::next(layers.rbegin()); it != layers.rend(); ++it) {
            result = {result.r * (1 - it->a) + it->r * it->a, result.g * (1 - it->a) + it->g * it->a,
                      result.b * (1 - it->a) + it->b * it->a, 1.0f};
        }
        return result;
    }

    void ExpectEveryTextStandsOut(const std::string& where) {
        const std::vector<const engine::Graphic*> order = DrawOrder();
        for (const engine::Text* text : ShownTexts()) {
            const std::optional<Color> behind = Behind(*text, order);
            EXPECT_TRUE(behind.has_value()) << where << ": " << PathOf(text->Owner()) << " \""
                                            << text->GetText() << "\" has nothing opaque behind it";
            if (!behind) {
                continue;
            }
            const bool large = text->bold && text->fontSize >= LARGE_BOLD_SIZE;
            const double needed = large ? LARGE_RATIO : BODY_RATIO;
            for (const engine::TextRun& run : text->Runs()) {
                if (run.text.find_first_not_of(" ") == std::string::npos) {
                    continue;
                }
                const Color colour = run.color.value_or(text->color);
                EXPECT_GE(ContrastRatio(colour, *behind), needed)
                    << where << ": " << PathOf(text->Owner()) << " run \"" << run.text << "\" of \""
                    << text->GetText() << "\"";
            }
        }
    }

    void OpenMenu() {
        Click("MainMenuUI/_menuOnBtn");
        RunSeconds(0.5);
    }

    // From the Santa panel: the gallery of a late game, every card earned.
    void ShowStoryGallery() {
        UIManager::Instance()->_popups->_popupMgr->PopupClean();
        OpenMenu();
        Click("MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_card");
        RunSeconds(0.5);
    }
    // The achievement popup over a clean stack, with claims waiting.
    void ShowAchievements() {
        UIManager::Instance()->_popups->_popupMgr->PopupClean();
        RunSeconds(0.5);
        Click("UI/btn_achievement");
        RunSeconds(0.5);
    }

    TempDir dir;
    std::unique_ptr<services::JsonLocalization> terms;
    SpriteColours sprites;
};

TEST_P(ReadabilityTest, EveryTextFitsItsBoxAtItsLargestValue) {
    ExpectEveryTextFits("main screen");
    OpenMenu();
    ExpectEveryTextFits("menu");
    Click("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
    RunSeconds(0.5);
    ExpectEveryTextFits("Santa panel");
    ShowStoryGallery();
    ExpectEveryTextFits("story gallery");
    ShowAchievements();
    ExpectEveryTextFits("achievements");
}

TEST_P(ReadabilityTest, EveryTextColourStandsOutFromWhatIsBehindIt) {
    ExpectEveryTextStandsOut("main screen");
    OpenMenu();
    ExpectEveryTextStandsOut("menu");
    Click("MainMenuUI/PanelMenu/MenuBtns/btn_santa");
    RunSeconds(0.5);
    ExpectEveryTextStandsOut("Santa panel");
    ShowStoryGallery();
    ExpectEveryTextStandsOut("story gallery");
    ShowAchievements();
    ExpectEveryTextStandsOut("achievements");
}

// The booster tutorial's goal lines are its longest; the panel shows each of the first four in turn.
TEST_P(ReadabilityTest, TheTutorialPanelReadsAtEveryBoosterStep) {
    for (int savePoint = 2; savePoint <= 5; ++savePoint) {
        prefs.SetInt(SaveKey::Tutorial_SavePoint, savePoint);
        if (savePoint == 2) {
            TimeManager::Instance()->CheckTutorial();
        }
        RunSeconds(0.2);
        const std::string where = "tutorial at " + std::to_string(savePoint);
        ASSERT_TRUE(UIManager::Instance()->IsTutorialShown()) << where;
        ExpectEveryTextFits(where);
        ExpectEveryTextStandsOut(where);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadabilityTest, ::testing::ValuesIn(CASES));

}  // namespace
