/*
 * Builds the card viewer and the pages it can show. The viewer is a dimmed cover with a framed
 * holder, four buttons in a band at its foot and a tap area over the whole holder, each wired to a
 * method of CardMessage. Pages are not built along with it: RegisterCardPages stores one factory
 * per page under its resource path, and BuildCardPage runs when such a factory is called. The two
 * sides share the sizes of CardPicture, so a page of default size leaves the button band free.
 */
#include "scene/CardMessageBuilder.h"

#include <string>

#include "data/CardList.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "story/CardMessage.h"
#include "story/CardPicture.h"
#include "ui/PrefebList.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view SKIP_TERM = "CardSkip";
constexpr std::string_view NEXT_TERM = "CardNext";
constexpr std::string_view PREV_TERM = "CardPrev";
constexpr std::string_view END_TERM = "Close";

// As wide as a default page and taller by the button band, which is where the row of buttons is
// placed.
constexpr Vec2 HOLDER_SIZE{CardPicture::DEFAULT_SIZE.x,
                           CardPicture::DEFAULT_SIZE.y + CardMessage::BUTTON_BAND};
constexpr Vec2 BUTTON_SIZE{220.0f, 76.0f};
// With a button width of 220, the outer buttons reach from 260 to 480 and the inner ones from 15
// to 235 on either side of the centre. That leaves gaps of 25 and 30, so a wider button needs new
// positions.
constexpr float BUTTON_X = 370.0f;
constexpr float INNER_BUTTON_X = 125.0f;

// The bottom band of every picture is calm parchment kept for the page's text, in dark ink.
constexpr float CAPTION_BAND = 150.0f;
constexpr float CAPTION_MARGIN_X = 60.0f;
constexpr float CAPTION_MARGIN_Y = 10.0f;
constexpr int CAPTION_FONT_SIZE = 36;
constexpr engine::Color CARD_INK = engine::Color::FromRgba8(0x3B, 0x24, 0x12);

engine::Button* CardButton(Runtime& runtime, std::string_view name, GameObject* row, float x,
                           engine::Color tint, std::string_view term) {
    return AddButton(runtime, name, row, {x, 0.0f}, BUTTON_SIZE, "button", tint, term);
}

// The last part of a page's name: "07" of "SantaCards/SantaIntro/07", "C1" of "City/C1".
std::string PageObjectName(const std::string& pageName) {
    // Cuts at the last slash, so several folders are dropped at once; a name without a slash comes
    // back whole.
    const size_t slash = pageName.rfind('/');
    return slash == std::string::npos ? pageName : pageName.substr(slash + 1);
}

}  // namespace

// Returns the cover, which carries the CardMessage component. The listeners hold a plain pointer
// to that component, so the buttons must not outlive it; they sit below the same root.
GameObject* BuildCardMessage(Runtime& runtime, GameObject* parent) {
    GameObject* root = DimmedCover(runtime, PrefebList::CardMessage, parent);
    auto* viewer = root->AddComponent<CardMessage>();
    GameObject* holder = Node(runtime, "bg", root, CENTER, {}, HOLDER_SIZE);
    AddImage(holder, "panel", PANEL_TINT, true);
    viewer->bg = holder;

    // Anchored to the bottom edge and raised by half the band, so the buttons are centred in it.
    // The row has no height because they are placed around its middle line.
    GameObject* row = Node(runtime, "_buttons", holder, {0.5f, 0.0f}, {0.0f, CardMessage::BUTTON_BAND * 0.5f},
                           {HOLDER_SIZE.x, 0.0f});
    viewer->_buttons = row;
    // The viewer keeps the buttons as game objects, not as Button components, which is why the
    // owner's address is taken here and the component is fetched again to add the listener.
    viewer->skipButton = &CardButton(runtime, "skipButton", row, -BUTTON_X, NEUTRAL_TINT, SKIP_TERM)->Owner();
    viewer->prevButton =
        &CardButton(runtime, "prevButton", row, -INNER_BUTTON_X, NEUTRAL_TINT, PREV_TERM)->Owner();
    viewer->nextButton =
        &CardButton(runtime, "nextButton", row, INNER_BUTTON_X, CONFIRM_TINT, NEXT_TERM)->Owner();
    viewer->endButton = &CardButton(runtime, "endButton", row, BUTTON_X, CONFIRM_TINT, END_TERM)->Owner();
    viewer->skipButton->GetComponent<engine::Button>()->onClick.AddListener(
        [viewer] { viewer->OnClickSkip(); });
    viewer->prevButton->GetComponent<engine::Button>()->onClick.AddListener(
        [viewer] { viewer->OnClickPrev(); });
    viewer->nextButton->GetComponent<engine::Button>()->onClick.AddListener(
        [viewer] { viewer->OnClickNext(); });
    viewer->endButton->GetComponent<engine::Button>()->onClick.AddListener(
        [viewer] { viewer->OnClickEnd(); });

    // Invisible, over the whole card: a tap closes a one-page set.
    GameObject* clicker = Stretched(runtime, "pageClicker", holder);
    AddImage(clicker, "", engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
    Clickable(clicker)->onClick.AddListener([viewer] { viewer->EndCard(); });
    // The area is made after the button row and covers it too, so the viewer needs this pointer to
    // control when it is in the way of the buttons.
    viewer->pageClicker = clicker;
    return root;
}

// Builds a page even when its picture declares no size: the gap is logged, the default size is
// used and the caption still appears. The set name is only read during the call.
GameObject* BuildCardPage(Runtime& runtime, GameObject* parent, std::string_view set, int pageNumber) {
    const std::string picture = CardList::PictureName(set, pageNumber);
    const std::optional<Vec2> declared = CardPicture::PageSize(picture);
    if (!declared) {
        runtime.Log().Write("card page " + CardList::PageName(set, pageNumber) + " has no picture");
    }
    const Vec2 size = declared.value_or(CardPicture::DEFAULT_SIZE);
    GameObject* page =
        Node(runtime, PageObjectName(CardList::PageName(set, pageNumber)), parent, CENTER, {}, size);
    AddImage(page, picture, engine::Color::White(), false);
    // The caption box keeps the margins inside the band: it is 150 - 20 = 130 high and starts 10
    // above the page's lower edge. A page 1000 wide gets a box 880 wide.
    GameObject* caption =
        Node(runtime, "txt_caption", page, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, CAPTION_MARGIN_Y},
             {size.x - 2.0f * CAPTION_MARGIN_X, CAPTION_BAND - 2.0f * CAPTION_MARGIN_Y});
    // Text that is too long for the box is made smaller, so translations of different lengths can
    // share one layout.
    ShrinkToFit(TermText(caption, CardList::TextTerm(set, pageNumber), CAPTION_FONT_SIZE, CARD_INK));
    return page;
}

// Has to run before a page is requested by its path. The path is the two folder names followed by
// the page name, so a change to either must be matched where pages are loaded.
void RegisterCardPages(engine::Resources& resources) {
    const std::string folder = std::string(PrefebList::FOLDER) + std::string(PrefebList::CARDS_FOLDER);
    for (const std::string& set : CardList::AllSets()) {
        // Pages count from 1 up to and including CardMax; a set with a maximum of zero registers
        // nothing.
        for (int page = 1; page <= CardList::CardMax(set); ++page) {
            // The set name and page number are copied into the factory, since it may run long
            // after both loops have ended.
            resources.Register(folder + CardList::PageName(set, page),
                               [set, page](Runtime& runtime, GameObject* parent) {
                                   return BuildCardPage(runtime, parent, set, page);
                               });
        }
    }
}
