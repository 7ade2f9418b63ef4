// The card viewer: one-page and multi-page sets, the buttons on every page, page names, sizing and the
// shrink of tall pages, the pages kept under the holder, the page's text and the intro's hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "story/CardFixture.h"
#include "story/CardPicture.h"

namespace {

// The tests open a card set, press the viewer's buttons by name as a player would, and read the
// result back from the scene: the current page's name, the holder's size and scale, which buttons
// show, and the log. They share the running game set up by the fixture and a count of how often
// the save's introEnded event fired, which tells the intro from other sets. A viewer has to be
// closed by its own buttons before the next one is opened in the same test. The last test needs no
// game and checks only how a page's size is read from SVG text.
class CardMessageTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        StartPlay();
        introEnds = 0;
        listener = save().introEnded.AddListener([this] { ++introEnds; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it comes off before the base class takes the game
        // down.
        save().introEnded.RemoveListener(listener);
        CardFixture::TearDown();
    }
    // The pages under the holder, oldest first, and how many of them are drawn.
    std::vector<engine::GameObject*> Pages() const {
        std::vector<engine::GameObject*> pages;
        for (const auto& child : runtime->Find(HOLDER)->Children()) {
            // Pages share the holder with the button row and the click area, so those are left out
            // by name; another child that is no page must be left out here too.
            if (child->Name() != "_buttons" && child->Name() != "pageClicker") {
                pages.push_back(child.get());
            }
        }
        return pages;
    }
    int DrawnPages() const {
        int drawn = 0;
        for (engine::GameObject* page : Pages()) {
            // ActiveInHierarchy also depends on the parents, so a page under an inactive holder
            // counts as not drawn.
            drawn += page->ActiveInHierarchy() ? 1 : 0;
        }
        return drawn;
    }
    void PressButton(const char* name) { Press(Button(name)); }

    int introEnds = 0;
    engine::Event<>::ListenerId listener = 0;
};

TEST_F(CardMessageTest, AOnePageSetShowsOnlyTheWholeCardButtonAndATapClosesIt) {
    WritePicture(CardList::ALBA[0], 1, 560);
    CardMessage* viewer = Open(CardList::ALBA[0]);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CardMax(), 1);
    EXPECT_TRUE(Shown(std::string(HOLDER) + "/pageClicker"));
    // With a single page there is nowhere to turn to, so tapping the card itself is the way out.
    for (const char* button : {"skipButton", "nextButton", "prevButton", "endButton"}) {
        EXPECT_FALSE(ButtonShown(button)) << button;
    }
    ASSERT_NE(viewer->Card(), nullptr);
    EXPECT_EQ(viewer->Card()->Name(), "Alba01");
    EXPECT_EQ(Rect(HOLDER).sizeDelta.y, 560.0f) << "no button band on a one-page card";
    EXPECT_EQ(viewer->Card()->GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vec2{0.0f, 0.0f}));
    Press(std::string(HOLDER) + "/pageClicker");
    // Closing removes the viewer from the scene, so the pointer taken above must not be used from
    // here on.
    EXPECT_EQ(runtime->Find(VIEWER), nullptr);
    EXPECT_EQ(introEnds, 0) << "only the intro hands over to the tutorial";
}

TEST_F(CardMessageTest, TheIntroTurnsPageByPageWithItsButtonsNamesAndSizes) {
    WritePicture(CardList::SANTA_INTRO, 1, 560);
    WritePicture(CardList::SANTA_INTRO, 2, 720);
    CardMessage* viewer = Open(CardList::SANTA_INTRO);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CardMax(), 49);
    EXPECT_EQ(viewer->Card()->Name(), "01");
    EXPECT_TRUE(ButtonShown("skipButton"));
    EXPECT_TRUE(ButtonShown("nextButton"));
    EXPECT_FALSE(ButtonShown("prevButton"));
    EXPECT_FALSE(ButtonShown("endButton"));
    EXPECT_FALSE(Shown(std::string(HOLDER) + "/pageClicker"));
    // 560 for the page plus 100 for the band gives 660; the one-page set above gets the bare 560.
    EXPECT_EQ(Rect(HOLDER).sizeDelta.y, 660.0f) << "the page and the button band";
    EXPECT_EQ(Rect(HOLDER).sizeDelta.x, 1000.0f) << "the width stays";
    // The page moves up by 50, half of the 100 added for the buttons, which leaves the whole band
    // free below it.
    EXPECT_EQ(viewer->Card()->GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vec2{0.0f, 50.0f}));
    // The limit applies to the page and not to the holder: 660 with the band stays at full size
    // because the page is only 560.
    EXPECT_EQ(runtime->Find(HOLDER)->GetTransform().localScale.x, 1.0f);

    PressButton("nextButton");
    EXPECT_EQ(viewer->Card()->Name(), "02");
    EXPECT_TRUE(ButtonShown("prevButton"));
    EXPECT_EQ(Rect(HOLDER).sizeDelta.y, 820.0f);
    // Page 2 is 720 tall, over the 600 limit, so the whole holder shrinks, buttons included.
    EXPECT_FLOAT_EQ(runtime->Find(HOLDER)->GetTransform().localScale.x, 0.85f) << "a page taller than 600";
    EXPECT_FLOAT_EQ(runtime->Find(HOLDER)->GetTransform().localScale.y, 0.85f);

    // This test writes no pictures for pages 3 to 49, so they take the normal page size.
    while (viewer->CardNum() < 49) {
        PressButton("nextButton");
    }
    EXPECT_EQ(viewer->Card()->Name(), "49");
    EXPECT_FALSE(ButtonShown("skipButton"));
    EXPECT_FALSE(ButtonShown("nextButton"));
    EXPECT_TRUE(ButtonShown("endButton"));
    // The scale is set on the holder that all pages share, so it has to be put back after a tall
    // page.
    EXPECT_EQ(runtime->Find(HOLDER)->GetTransform().localScale.x, 1.0f) << "a normal page at full size again";

    PressButton("prevButton");
    EXPECT_EQ(viewer->Card()->Name(), "48");
    EXPECT_TRUE(ButtonShown("skipButton"));
    EXPECT_TRUE(ButtonShown("nextButton"));
    EXPECT_FALSE(ButtonShown("endButton"));
    while (viewer->CardNum() > 1) {
        PressButton("prevButton");
    }
    EXPECT_EQ(viewer->Card()->Name(), "01");
    EXPECT_FALSE(ButtonShown("prevButton")) << "back on page 1";
    EXPECT_EQ(introEnds, 0);
}

TEST_F(CardMessageTest, EndingOrSkippingTheIntroStartsTheTutorialCheckAndClosesTheViewer) {
    struct Case {
        std::string set;
        const char* button;
        int pagesFirst;  // pages turned before the button
        int introEnds;
    };
    // The viewer opens on page 1, so 48 turns reach page 49, the intro's last. Skipping counts as
    // ending the intro from the first page as well as from page 11, while other sets never fire
    // the event.
    const Case cases[] = {
        {std::string(CardList::SANTA_INTRO), "skipButton", 0, 1},
        {std::string(CardList::SANTA_INTRO), "skipButton", 10, 1},
        {std::string(CardList::SANTA_INTRO), "endButton", 48, 1},
        {std::string(CardList::ENDING), "endButton", 7, 0},
        {std::string(CardList::REMEMBER_200), "skipButton", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set + " " + c.button);
        // All cases run in one fixture, so the count starts again for each.
        introEnds = 0;
        ASSERT_NE(Open(c.set), nullptr);
        for (int i = 0; i < c.pagesFirst; ++i) {
            PressButton("nextButton");
        }
        // This also proves that the turns led to the right kind of page, since endButton shows
        // only on the last one.
        ASSERT_TRUE(ButtonShown(c.button));
        PressButton(c.button);
        EXPECT_EQ(runtime->Find(VIEWER), nullptr);
        EXPECT_EQ(introEnds, c.introEnds);
    }
}

TEST_F(CardMessageTest, EarlierPagesStayUnderTheHolderButOnlyTheTopOneIsDrawn) {
    CardMessage* viewer = Open(CardList::REMEMBER_400);
    ASSERT_NE(viewer, nullptr);
    // 51 presses, from page 1 to page 52.
    for (int page = 2; page <= 52; ++page) {
        PressButton("nextButton");
    }
    const std::vector<engine::GameObject*> pages = Pages();
    ASSERT_EQ(pages.size(), 52u);
    EXPECT_EQ(pages.front()->Name(), "01");
    EXPECT_EQ(pages.back(), viewer->Card());
    EXPECT_EQ(DrawnPages(), 1) << "covered pages hold no picture on screen";
    // Every page of the set names its own picture; the same page opened again names the same one, so a
    // picture already made is taken from the cache rather than made twice.
    PressButton("prevButton");
    const auto* again = viewer->Card()->GetComponent<engine::Image>();
    // The list counts from 0, so pages[50] is page 51, the one just returned to. It was taken
    // before the step back, so the earlier page object must still exist here.
    EXPECT_EQ(again->sprite, pages[50]->GetComponent<engine::Image>()->sprite);
    EXPECT_EQ(again->sprite, "cards/Remember400/51");
    EXPECT_EQ(DrawnPages(), 1);
    // The buttons stay over the pages.
    EXPECT_EQ(runtime->Find(HOLDER)->Children().back()->Name(), "pageClicker");
}

TEST_F(CardMessageTest, ThePageShowsItsPictureAndItsTextInTheCurrentLanguage) {
    WritePicture(CardList::DEER[2], 1, 560);
    localization.SetTerm("en", CardList::TextTerm(CardList::DEER[2], 1), "Prancer flies.");
    localization.SetTerm("ko", CardList::TextTerm(CardList::DEER[2], 1), "프랜서가 날아요.");
    for (const char* language : {"en", "ko"}) {
        // The language is set before opening, so each round checks a newly built page.
        localization.SetLanguage(language);
        CardMessage* viewer = Open(CardList::DEER[2]);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->Card()->GetComponent<engine::Image>()->sprite, "cards/SantaCards/SantaDeer/Deer03");
        engine::GameObject* caption = viewer->Card()->FindChild("txt_caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<engine::Text>()->GetText(),
                  localization.Get(CardList::TextTerm(CardList::DEER[2], 1)));
        // In the bottom band of the page, across it within its margins.
        const auto* band = caption->GetComponent<engine::RectTransform>();
        EXPECT_LE(band->anchoredPosition.y + band->sizeDelta.y, 150.0f);
        EXPECT_LT(band->sizeDelta.x, 1000.0f);
        // Closes the viewer so that the next language opens its own.
        Press(std::string(HOLDER) + "/pageClicker");
    }
}

TEST_F(CardMessageTest, APageWithoutItsPictureIsLaidOutAsANormalPageAndSaysSo) {
    // Drops the lines logged during start-up, so the count below covers this opening only.
    log.clear();
    CardMessage* viewer = Open(CardList::FACTORY[4]);
    ASSERT_NE(viewer, nullptr);
    // The height has no 100 added, as this is a one-page set.
    EXPECT_EQ(Rect(HOLDER).sizeDelta.y, CardPicture::DEFAULT_SIZE.y);
    EXPECT_EQ(CountLog("card page SantaCards/SantaFactory/Factory05 has no picture"), 1);
}

TEST_F(CardMessageTest, ANameThatIsNoCardSetOpensNothing) {
    for (const char* name : {"", "SantaCards/SantaAlba/Alba12", "ALBA0", "../Remember200"}) {
        log.clear();
        // Asks ObjectManager directly; a refused name must give null, leave no viewer in the scene
        // and log one line.
        EXPECT_EQ(ObjectManager::Instance()->ShowCardMessage(name), nullptr) << name;
        EXPECT_EQ(runtime->Find(VIEWER), nullptr) << name;
        EXPECT_EQ(CountLog("card set " + std::string(name) + " is missing"), 1) << name;
    }
}

TEST(CardPictureSize, TheSvgElementsWidthAndHeightAreThePagesSize) {
    struct Case {
        const char* svg;
        bool found;
        engine::Vec2 size;
    };
    // Either kind of quote, line breaks between attributes and a px suffix are accepted. A width
    // on a child element, stroke-width, whose name merely ends in width, and a negative width give
    // no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="720" viewBox="0 0 1000 720">)",
         true,
         {1000.0f, 720.0f}},
        {"<?xml version=\"1.0\"?>\n<svg\n width='1000px'\n height='560px'>", true, {1000.0f, 560.0f}},
        // Only the <svg> element's own attributes count.
        {R"(<svg viewBox="0 0 10 10"><rect width="4" height="4"/></svg>)", false, {}},
        {R"(<svg stroke-width="3" height="560">)", false, {}},
        {R"(<svg width="-5" height="560">)", false, {}},
        {"no picture at all", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<engine::Vec2> size = CardPicture::ParseSvgSize(c.svg);
        // Stops before the size is read, since an empty optional must not be dereferenced.
        ASSERT_EQ(size.has_value(), c.found) << c.svg;
        if (c.found) {
            EXPECT_EQ(*size, c.size) << c.svg;
        }
    }
}

}  // namespace
