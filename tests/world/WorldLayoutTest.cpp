// The town as the default camera shows it on every supported screen shape, late in the game: every
// worker and every owned item lies inside the view, clear of the main screen's panels and buttons, and
// each row of items starts nearest the middle, where the player's first purchase is easy to find. Each
// worker's gauge, count and gift stay on that worker, covering no other figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "data/AlbaConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Text.h"
#include "play/Click.h"
#include "play/Fever.h"
#include "screens/MainMenu.h"
#include "ui/MessageBoard.h"
#include "ui/Popups.h"
#include "world/GiftGage.h"
#include "world/ShowMovePerformance.h"

namespace {

using engine::Rect;

struct Screen {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

// 4:3, 16:9 and 19.5:9 at the window's height.
const Screen SCREENS[] = {
    {"FourByThree", 960, 720}, {"SixteenByNine", 1280, 720}, {"NineteenAndAHalfByNine", 1560, 720}};

constexpr eAssetType ASSET_KINDS[] = {eAssetType::Deer,      eAssetType::TreeDeco, eAssetType::Interior,
                                      eAssetType::Happiness, eAssetType::Factory,  eAssetType::ChainStore};

// A picture on screen and what it belongs to, for the failure messages.
struct Shape {
    std::string name;
    Rect rect;
};

// Touching edges are not an overlap; a pixel of anti-aliasing is not worth a failure either.
constexpr float SLACK = 1.0f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x + SLACK < b.XMax() && b.x + SLACK < a.XMax() && a.y + SLACK < b.YMax() &&
           b.y + SLACK < a.YMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.XMax() <= outer.XMax() + SLACK &&
           inner.YMax() <= outer.YMax() + SLACK;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << " to " << r.XMax() << ", " << r.YMax() << "]";
    return out.str();
}

std::string PathOf(const engine::GameObject& object) {
    return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

std::string EarnedKey(eAssetType kind, int index) {
    static const char* const STEMS[] = {"",          "Deer",    "TreeDeco",  "Interior",
                                        "Happiness", "Factory", "ChainStore"};
    return SaveKey::Indexed(std::string(STEMS[ToInt(kind)]) + "_Earned_Price", index);
}

// The main screen's separate controls and read-outs, each with every picture and text of it that is
// shown: a panel and its own children are one element. Every child of the interface's roots counts, so a
// control added later is checked too; the read-out lines are drawn on their shared backing.
struct HudElement {
    std::string name;
    std::vector<Rect> parts;
};

const char* const HUD_ROOTS[] = {"UI", "UI/Click", "MainMenuUI"};
// Roots of their own, or what is not the main screen: the popups, the particles, the covers and guides.
const char* const NOT_ELEMENTS[] = {"Click",         "Popups",      "_uiParticleParent", "_loadingBlind",
                                    "_tutorialCtrl", "CardMessage", "PanelMenu"};
// Children of a root that draw on another one's backing.
struct DrawnOn {
    const char* child;
    const char* element;
};
const DrawnOn DRAWN_ON[] = {
    {"gpc", "ReadoutBacking"}, {"gpsDisplay", "ReadoutBacking"}, {"totalAssetsEarnedCost", "ReadoutBacking"}};

class WorldLayoutTest : public WorldFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // A stored game with everything hired and owned, the fever gauge up and the menu button's finger hint
    // showing: the most the main screen ever holds at once.
    void StartLateGame() {
        runtime->GetScreen() = {GetParam().width, GetParam().height};
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            SetStoredLevel(i, 150);
            // Nearly full: the gift, the count and the tap marker all show.
            prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaCollectableGiftCnt, i), 8);
        }
        for (eAssetType kind : ASSET_KINDS) {
            for (int i = 0; i < AssetData::ItemCount(kind); ++i) {
                prefs.SetDouble(EarnedKey(kind, i), 1.0);
            }
        }
        StartWorld();
        // A first tap brings the gauge up; the top level shows its widest text.
        Fever& fever = *UIManager::Instance()->_click->fever;
        fever.OnClicked();
        fever.SetFeverLevel(Fever::MAX_LEVEL);
        engine::GameObject* fingerHint = Find("MainMenuUI/_menuOnBtn/_clickFingerOfMenuOnBtn");
        ASSERT_NE(fingerHint, nullptr);
        fingerHint->SetActive(true);
        // The timers of a running tap booster and click-mission booster, and the gold offer.
        for (const char* path : {"UI/QuickMenu/gpcItemTimer", "UI/Click/ClickMission/clickMissionItemTimer",
                                 "UI/_getGoldAds/_btn"}) {
            engine::GameObject* shown = Find(path);
            ASSERT_NE(shown, nullptr) << path;
            shown->SetActive(true);
        }
        RunSeconds(0.1);
    }

    engine::Camera& MainCamera() { return *Find("Main Camera")->GetComponent<engine::Camera>(); }

    Rect View() const {
        return {0.0f, 0.0f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    // A sprite's rectangle as the camera projects it, rotation left aside.
    Rect ScreenRect(const engine::SpriteRenderer& sprite, engine::Vec3 position, engine::Vec3 scale) {
        engine::Camera& camera = MainCamera();
        const engine::Vec3 centre = camera.WorldToScreenPoint(position);
        const float ppu = camera.PixelsPerUnitAtDepth(centre.z);
        const float w = sprite.size.x * std::abs(scale.x) * ppu;
        const float h = sprite.size.y * std::abs(scale.y) * ppu;
        return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    }

    // A shape and the worker it belongs to; -1 for Santa and the items.
    struct OwnedShape {
        int worker;
        Shape shape;
    };

    std::vector<OwnedShape> SpritesOf(engine::GameObject& figure, int worker) {
        std::vector<engine::SpriteRenderer*> sprites;
        figure.GetComponentsInChildren(sprites);
        std::vector<OwnedShape> shapes;
        for (const engine::SpriteRenderer* sprite : sprites) {
            const engine::Transform& t = sprite->GetTransform();
            shapes.push_back(
                {worker, {PathOf(sprite->Owner()), ScreenRect(*sprite, t.Position(), t.LossyScale())}});
        }
        return shapes;
    }

    // Every figure's pictures, tagged with the worker they belong to.
    std::vector<OwnedShape> OwnedWorldShapes() {
        std::vector<OwnedShape> shapes = SpritesOf(World().Santa()->Owner(), -1);
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            for (OwnedShape& shape : SpritesOf(Alba(i)->Owner(), i)) {
                shapes.push_back(std::move(shape));
            }
        }
        for (eAssetType kind : ASSET_KINDS) {
            for (int i = 0; i < World().GetWorldObjParent(kind)->Count(); ++i) {
                for (OwnedShape& shape : SpritesOf(Figure(kind, i)->Owner(), -1)) {
                    shapes.push_back(std::move(shape));
                }
            }
        }
        return shapes;
    }

    // What each worker's gauge shows on the world canvas: the dial, the count and the tap marker.
    std::vector<OwnedShape> GaugeShapes() {
        std::vector<GiftGage*> gages;
        for (const auto& root : runtime->Roots()) {
            root->GetComponentsInChildren(gages);
        }
        std::vector<OwnedShape> shapes;
        for (GiftGage* gage : gages) {
            if (!gage->Owner().ActiveInHierarchy() || gage->Data() == nullptr) {
                continue;
            }
            std::vector<engine::Graphic*> graphics;
            gage->Owner().GetComponentsInChildren(graphics);
            for (const engine::Graphic* graphic : graphics) {
                const auto* text = dynamic_cast<const engine::Text*>(graphic);
                const bool empty = text != nullptr && text->GetText().empty();
                const engine::Vec3 scale = graphic->GetTransform().LossyScale();
                if (!graphic->Owner().ActiveInHierarchy() || graphic->color.a <= 0.0f || empty ||
                    scale.x == 0.0f || scale.y == 0.0f) {
                    continue;
                }
                shapes.push_back(
                    {gage->Data()->Index(), {PathOf(graphic->Owner()), graphic->Rect()->ScreenRect()}});
            }
        }
        return shapes;
    }

    // Every picture of every shown figure, its parts that come and go (gift, level decorations) included.
    std::vector<Shape> WorldShapes() {
        std::vector<engine::GameObject*> figures{&World().Santa()->Owner()};
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            figures.push_back(&Alba(i)->Owner());
        }
        for (eAssetType kind : ASSET_KINDS) {
            for (int i = 0; i < World().GetWorldObjParent(kind)->Count(); ++i) {
                figures.push_back(&Figure(kind, i)->Owner());
            }
        }
        std::vector<Shape> shapes;
        for (engine::GameObject* figure : figures) {
            EXPECT_TRUE(figure->ActiveInHierarchy()) << PathOf(*figure);
            std::vector<engine::SpriteRenderer*> sprites;
            figure->GetComponentsInChildren(sprites);
            for (const engine::SpriteRenderer* sprite : sprites) {
                const engine::Transform& t = sprite->GetTransform();
                shapes.push_back(
                    {PathOf(sprite->Owner()), ScreenRect(*sprite, t.Position(), t.LossyScale())});
            }
        }
        return shapes;
    }

    // What the main screen's interface draws: every shown image and every text with something to show,
    // on the screen-space canvases.
    std::vector<Shape> HudShapes() {
        std::vector<engine::Graphic*> graphics;
        for (const auto& root : runtime->Roots()) {
            root->GetComponentsInChildren(graphics);
        }
        std::vector<Shape> shapes;
        for (const engine::Graphic* graphic : graphics) {
            const engine::RectTransform* rect = graphic->Rect();
            if (!graphic->Owner().ActiveInHierarchy() || graphic->color.a <= 0.0f || rect == nullptr ||
                rect->GetCanvas() == nullptr ||
                rect->GetCanvas()->renderMode != engine::eRenderMode::ScreenSpaceOverlay) {
                continue;
            }
            if (const auto* text = dynamic_cast<const engine::Text*>(graphic);
                text != nullptr && text->GetText().empty()) {
                continue;
            }
            shapes.push_back({PathOf(graphic->Owner()), rect->ScreenRect()});
        }
        // The quick menu's boosters are not built yet, but the area they take is kept free for them.
        const engine::GameObject* quickMenu = Find("UI/QuickMenu");
        EXPECT_NE(quickMenu, nullptr);
        if (quickMenu != nullptr) {
            shapes.push_back(
                {"UI/QuickMenu", quickMenu->GetComponent<engine::RectTransform>()->ScreenRect()});
        }
        return shapes;
    }

    // Every shown image and non-empty text of `object`'s subtree.
    static void AddShownParts(const engine::GameObject& object, std::vector<Rect>& parts) {
        std::vector<engine::Graphic*> graphics;
        object.GetComponentsInChildren(graphics);
        for (const engine::Graphic* graphic : graphics) {
            const auto* text = dynamic_cast<const engine::Text*>(graphic);
            if (graphic->Owner().ActiveInHierarchy() && graphic->color.a > 0.0f &&
                graphic->Rect() != nullptr && (text == nullptr || !text->GetText().empty())) {
                parts.push_back(graphic->Rect()->ScreenRect());
            }
        }
    }

    std::vector<HudElement> HudElements() {
        std::vector<HudElement> elements;
        auto add = [&](const std::string& name, const engine::GameObject& object) {
            auto it = std::find_if(elements.begin(), elements.end(),
                                   [&](const HudElement& e) { return e.name == name; });
            if (it == elements.end()) {
                it = elements.insert(elements.end(), {name, {}});
            }
            AddShownParts(object, it->parts);
        };
        for (const char* rootPath : HUD_ROOTS) {
            const engine::GameObject* root = Find(rootPath);
            EXPECT_NE(root, nullptr) << rootPath;
            if (root == nullptr) {
                continue;
            }
            for (const auto& child : root->Children()) {
                const std::string& name = child->Name();
                if (std::find(std::begin(NOT_ELEMENTS), std::end(NOT_ELEMENTS), name) !=
                    std::end(NOT_ELEMENTS)) {
                    continue;
                }
                std::string element = std::string(rootPath) + "/" + name;
                for (const DrawnOn& d : DRAWN_ON) {
                    if (name == d.child) {
                        element = std::string(rootPath) + "/" + d.element;
                    }
                }
                add(element, *child);
            }
        }
        if (const engine::GameObject* board = Find("UI/Popups/_messageBoard")) {
            add("UI/Popups/_messageBoard", *board);
        }
        // Nothing shown, nothing to cover.
        elements.erase(std::remove_if(elements.begin(), elements.end(),
                                      [](const HudElement& e) { return e.parts.empty(); }),
                       elements.end());
        return elements;
    }
};

TEST_P(WorldLayoutTest, EveryFigureLiesInTheViewClearOfTheInterface) {
    StartLateGame();
    const std::vector<Shape> hud = HudShapes();
    // The read-outs, the gauge and the menu button at least; an empty list would pass anything.
    ASSERT_GE(hud.size(), 10u);
    for (const Shape& shape : hud) {
        // Nothing on the main screen covers it whole: the world must show between the panels.
        EXPECT_FALSE(Inside(View(), shape.rect)) << shape.name << " covers the screen";
    }
    for (const Shape& figure : WorldShapes()) {
        EXPECT_TRUE(Inside(figure.rect, View()))
            << figure.name << " " << Describe(figure.rect) << " leaves the view";
        for (const Shape& panel : hud) {
            EXPECT_FALSE(Overlap(figure.rect, panel.rect))
                << figure.name << " " << Describe(figure.rect) << " lies under " << panel.name << " "
                << Describe(panel.rect);
        }
    }
}

// No two of the main screen's controls and read-outs cover each other, on any screen shape, with a
// notice on the board as well.
TEST_P(WorldLayoutTest, NoControlOrReadoutCoversAnother) {
    StartLateGame();
    Popups* popups = UIManager::Instance()->_popups;
    popups->_messageBoard->Owner().SetActive(true);
    popups->_messageBoard->SetMessageBoard("Christmas is coming", 5.0f);
    RunSeconds(0.1);
    const std::vector<HudElement> elements = HudElements();
    // What the late game shows at least; a missing one would pass unseen.
    for (const char* expected : {"UI/Click/GoldPanel", "UI/Click/ReadoutBacking", "UI/Click/Fever",
                                 "UI/Click/ClickMission", "UI/Click/btn_getDailyMana", "UI/btn_achievement",
                                 "UI/btn_store", "UI/ManaPanel", "UI/GoldenManaPanel", "UI/btn_option",
                                 "UI/QuickMenu", "MainMenuUI/_menuOnBtn", "UI/Popups/_messageBoard"}) {
        EXPECT_TRUE(std::any_of(elements.begin(), elements.end(),
                                [&](const HudElement& e) { return e.name == expected; }))
            << expected << " is not shown";
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        for (const Rect& part : elements[i].parts) {
            EXPECT_TRUE(Inside(part, View()))
                << elements[i].name << " " << Describe(part) << " leaves the view";
            for (size_t j = i + 1; j < elements.size(); ++j) {
                for (const Rect& other : elements[j].parts) {
                    EXPECT_FALSE(Overlap(part, other))
                        << elements[i].name << " " << Describe(part) << " covers " << elements[j].name << " "
                        << Describe(other);
                }
            }
        }
    }
}

// The open menu's close button stays in sight: no control of the tap screen or the quick menu, which
// stay over the panel, covers it.
TEST_P(WorldLayoutTest, TheOpenMenusCloseButtonIsClearOfTheInterface) {
    StartLateGame();
    Find("MainMenuUI")->GetComponent<MainMenu>()->OnClickMenuOnOff();
    RunSeconds(0.5);
    const engine::GameObject* close = Find("MainMenuUI/PanelMenu/btn_menuOff");
    ASSERT_TRUE(close != nullptr && close->ActiveInHierarchy());
    const Rect button = close->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(Inside(button, View())) << Describe(button) << " leaves the view";
    for (const HudElement& element : HudElements()) {
        for (const Rect& part : element.parts) {
            EXPECT_FALSE(element.name.rfind("UI/", 0) == 0 && Overlap(button, part))
                << "the close button " << Describe(button) << " lies under " << element.name << " "
                << Describe(part);
        }
    }
}

// A gauge, its count, its tap marker and the worker's gift lie in the view, clear of the interface, of
// every other figure and of every other worker's gauge.
TEST_P(WorldLayoutTest, EveryGaugeCountAndGiftStaysOnItsOwnWorker) {
    StartLateGame();
    const std::vector<Shape> hud = HudShapes();
    const std::vector<OwnedShape> figures = OwnedWorldShapes();
    const std::vector<OwnedShape> gauges = GaugeShapes();
    std::vector<OwnedShape> checked = gauges;
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        for (OwnedShape& gift : SpritesOf(*Alba(i)->Owner().FindChild("giftObj"), i)) {
            checked.push_back(std::move(gift));
        }
    }
    // Eleven dials, counts and markers, and eleven gifts; fewer would mean something is not shown.
    ASSERT_GE(checked.size(), 4u * AlbaConfig::ALBA_CNT);
    for (const OwnedShape& part : checked) {
        const Shape& s = part.shape;
        EXPECT_TRUE(Inside(s.rect, View())) << s.name << " " << Describe(s.rect) << " leaves the view";
        for (const Shape& panel : hud) {
            EXPECT_FALSE(Overlap(s.rect, panel.rect))
                << s.name << " " << Describe(s.rect) << " lies under " << panel.name;
        }
        for (const std::vector<OwnedShape>* others : {&figures, &gauges}) {
            for (const OwnedShape& other : *others) {
                if (other.worker != part.worker && other.shape.name != s.name) {
                    EXPECT_FALSE(Overlap(s.rect, other.shape.rect))
                        << s.name << " of worker " << part.worker << " " << Describe(s.rect) << " covers "
                        << other.shape.name << " " << Describe(other.shape.rect);
                }
            }
        }
    }
}

TEST_P(WorldLayoutTest, EachRowStartsNearestTheMiddleOfTheView) {
    StartLateGame();
    const engine::Vec2 middle = View().Center();
    auto distance = [&](engine::GameObject& figure) {
        const engine::Vec3 p = MainCamera().WorldToScreenPoint(figure.GetTransform().Position());
        return std::hypot(p.x - middle.x, p.y - middle.y);
    };
    // A happiness item stands by its own worker, wherever that worker stands.
    for (eAssetType kind : {eAssetType::Deer, eAssetType::TreeDeco, eAssetType::Interior, eAssetType::Factory,
                            eAssetType::ChainStore}) {
        WorldObjectParent* group = World().GetWorldObjParent(kind);
        const float first = distance(group->GetObj(0)->Owner());
        for (int i = 1; i < group->Count(); ++i) {
            EXPECT_LT(first, distance(group->GetObj(i)->Owner())) << "kind " << ToInt(kind) << " item " << i;
        }
    }
}

// The first purchase of an item pops it up in the middle at one and a half times its size, then flies
// it home: the whole show, for every item at once, happens where the player can see it.
TEST_P(WorldLayoutTest, EveryArrivalShowStaysInTheView) {
    StartLateGame();
    std::vector<ShowMovePerformance*> shows;
    for (eAssetType kind : ASSET_KINDS) {
        for (int i = 0; i < World().GetWorldObjParent(kind)->Count(); ++i) {
            Figure(kind, i)->ShowMovePerformance(0);
            shows.push_back(Figure(kind, i)->Owner().GetComponent<ShowMovePerformance>());
        }
    }
    int frames = 0;
    std::vector<std::string> outside;
    auto showing = [&shows] {
        return std::any_of(shows.begin(), shows.end(),
                           [](const ShowMovePerformance* s) { return s->IsShowing(); });
    };
    for (; showing() && frames < 600; ++frames) {
        runtime->Step(FRAME);
        for (const Shape& figure : WorldShapes()) {
            if (!Inside(figure.rect, View()) && outside.size() < 20) {
                outside.push_back(figure.name + " " + Describe(figure.rect) + " at frame " +
                                  std::to_string(frames));
            }
        }
    }
    EXPECT_LT(frames, 600) << "the shows never end";
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldLayoutTest, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
