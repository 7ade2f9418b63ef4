/*
 * Builds a hidden panel with eight rows of small cards and wires it to a Card component. The first
 * row holds three single cards made by hand; the other seven are made by KindRow, which takes the
 * number of cards and their pictures from the asset kind. Every card starts hidden and is stored
 * in a field of Card, and a click on it calls back into that same component with the card's index
 * where the row has several. The finished Card is handed to the menu panel last.
 */
#include "scene/CardGalleryBuilder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "screens/PanelMenu.h"
#include "story/Card.h"
#include "world/SantaWorldmap.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "Story";
constexpr std::string_view STORY_ROW_TERM = "CardStoryRow";
constexpr std::string_view WORRY_ROW_TERM = "CardWorryRow";

// Over the menu panel like the shops, narrow enough for a 4:3 screen.
constexpr Vec2 GALLERY_SIZE{1400.0f, 750.0f};
constexpr float FIRST_ROW_Y = -112.0f;
constexpr float ROW_STEP = 78.0f;
constexpr Vec2 LABEL_SIZE{245.0f, 60.0f};
constexpr float LABEL_X = 30.0f;
// The label runs from 30 to 275, so the first card starts 15 clear of it.
constexpr float FIRST_CARD_X = 290.0f;
constexpr float CARD_STEP = 84.0f;
constexpr Vec2 CARD_SIZE{76.0f, 68.0f};
// A worry card shows its worker in the blue of a low mood.
constexpr Color WORRY_TINT{0.62f, 0.72f, 0.95f, 1.0f};
constexpr Color STORY_TINT{1.0f, 0.92f, 0.80f, 1.0f};

// A row under construction. The count is the number of cards placed so far and decides where the
// next one goes, so one GalleryRow has to be passed by reference to each SmallCard call for that
// row.
struct GalleryRow {
    GameObject* object;
    int count = 0;
};

GalleryRow Row(Runtime& runtime, GameObject* panel, int line, std::string_view name, std::string_view term) {
    GameObject* row =
        Node(runtime, name, panel, {0.0f, 1.0f}, {0.0f, 0.5f},
             {0.0f, FIRST_ROW_Y - ROW_STEP * static_cast<float>(line)}, {GALLERY_SIZE.x, ROW_STEP});
    GameObject* label =
        Node(runtime, "txt_row", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {LABEL_X, 0.0f}, LABEL_SIZE);
    engine::Text* text = TermText(label, term, 30, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
    // Bold before the fit, which measures the text as it is drawn.
    text->bold = true;
    ShrinkToLine(text);
    return {row};
}

// A small card: the picture of what its story is about, hidden until the gallery shows it.
GameObject* SmallCard(Runtime& runtime, GalleryRow& row, std::string_view name, std::string_view sprite,
                      Color tint, std::function<void()> open) {
    // The count is read first and raised afterwards, so cards land at 290, 374, 458 and so on.
    // Thirteen cards end at 290 + 12 * 84 + 76 = 1374, inside the panel's 1400; a fourteenth would
    // stick out.
    const float x = FIRST_CARD_X + CARD_STEP * static_cast<float>(row.count++);
    GameObject* card = Node(runtime, name, row.object, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, CARD_SIZE);
    AddImage(card, "panel", Color::White(), true);
    GameObject* picture =
        Node(runtime, "img_card", card, CENTER, {}, {CARD_SIZE.x - 12.0f, CARD_SIZE.y - 10.0f});
    AddImage(picture, sprite, tint, false)->preserveAspect = true;
    Clickable(card)->onClick.AddListener(std::move(open));
    card->SetActive(false);
    return card;
}

// Makes one card per item of the kind and returns them in index order, so the position in the
// vector, the picture number and the index passed to the handler are the same number. A kind with
// a count of zero leaves a row with only its label.
std::vector<GameObject*> KindRow(Runtime& runtime, GameObject* panel, int line, eAssetType type, Color tint,
                                 std::string_view term, const std::function<void(int)>& open) {
    const AssetKind& kind = AssetKinds::Of(type);
    GalleryRow row = Row(runtime, panel, line, Numbered("_row", line), term);
    std::vector<GameObject*> cards;
    for (int i = 0; i < kind.count; ++i) {
        // The handler is copied into each listener together with the index, because both the
        // parameter and the loop variable are gone by the time a card is clicked.
        cards.push_back(SmallCard(runtime, row, Numbered("card", i), Numbered(kind.icon, i), tint,
                                  [open, i] { open(i); }));
    }
    return cards;
}

// These cards differ in picture and handler, so they are added one by one from left to right. The
// listeners refer to the Card component itself, not to a local variable, and so need it to live as
// long as the buttons below it.
void BuildStoryRow(Runtime& runtime, GameObject* panel, Card& card) {
    GalleryRow row = Row(runtime, panel, 0, "_row0", STORY_ROW_TERM);
    card.introCard =
        SmallCard(runtime, row, "introCard", "icon_santa", STORY_TINT, [&card] { card.OnClickIntroCard(); });
    card.endingcard =
        SmallCard(runtime, row, "endingcard", "gift", STORY_TINT, [&card] { card.OnClickEnding(); });
    card.rememberCards.push_back(SmallCard(runtime, row, "rememberCard", "snowflake", STORY_TINT,
                                           [&card] { card.OpenRememberCard(); }));
}

// Gives null when the object is not found or does not carry the component, so the world map should
// be built before the gallery for the link to be set.
SantaWorldmap* FindWorldMap(Runtime& runtime) {
    GameObject* object = runtime.Find("UI/SantaWorldmap");
    return object != nullptr ? object->GetComponent<SantaWorldmap>() : nullptr;
}

}  // namespace

void BuildCardGallery(Runtime& runtime, GameObject* menuPanel, PanelMenu& panelMenu) {
    GameObject* panel = Node(runtime, "CardGallery", menuPanel, {0.5f, 0.0f}, {0.5f, 0.0f}, {}, GALLERY_SIZE);
    // Hidden before its components arrive: the panel shows only through the popup stack.
    panel->SetActive(false);
    AddImage(panel, "panel", PANEL_TINT, true);
    auto* card = panel->AddComponent<Card>();
    GameObject* title = Node(runtime, "txt_title", panel, {0.5f, 1.0f}, {0.0f, -38.0f}, {900.0f, 56.0f});
    TermText(title, TITLE_TERM, 40, TEXT_DARK)->bold = true;
    AddCloseButton(runtime, panel, GALLERY_SIZE);

    // The lookup happens once, here; a world map created afterwards is not picked up.
    card->worldmap = FindWorldMap(runtime);
    BuildStoryRow(runtime, panel, *card);
    Card* c = card;
    card->albaCard = KindRow(runtime, panel, 1, eAssetType::Alba, Color::White(),
                             AssetKinds::Of(eAssetType::Alba).name, [c](int i) { c->OnClickAlbaCard(i); });
    // Uses the same kind as the row above, so it has the same number of cards with the same
    // pictures. Only the tint, the label and the handler tell the two rows apart.
    card->worryCard = KindRow(runtime, panel, 2, eAssetType::Alba, WORRY_TINT, WORRY_ROW_TERM,
                              [c](int i) { c->OnClickGomin(i); });
    card->happinessCard =
        KindRow(runtime, panel, 3, eAssetType::Happiness, Color::White(),
                AssetKinds::Of(eAssetType::Happiness).name, [c](int i) { c->OnClickHappy(i); });
    card->treeDecoCard =
        KindRow(runtime, panel, 4, eAssetType::TreeDeco, Color::White(),
                AssetKinds::Of(eAssetType::TreeDeco).name, [c](int i) { c->OnClickTreeDecoCard(i); });
    card->interiorCard =
        KindRow(runtime, panel, 5, eAssetType::Interior, Color::White(),
                AssetKinds::Of(eAssetType::Interior).name, [c](int i) { c->OnClickInteriorCard(i); });
    card->deerCard = KindRow(runtime, panel, 6, eAssetType::Deer, Color::White(),
                             AssetKinds::Of(eAssetType::Deer).name, [c](int i) { c->OnClickDeerCard(i); });
    card->factoryCard =
        KindRow(runtime, panel, 7, eAssetType::Factory, Color::White(),
                AssetKinds::Of(eAssetType::Factory).name, [c](int i) { c->OnClickFactory(i); });
    panelMenu._card = card;
}
