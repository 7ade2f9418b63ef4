// The story gallery of the main menu: which cards it shows from the game state, what each opens, the
// remembrance set by Santa's level and the asset cards of the shops.
#include <gtest/gtest.h>

#include <string>

#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "story/Card.h"
#include "story/CardFixture.h"

namespace {

constexpr const char* GALLERY = "MainMenuUI/PanelMenu/CardGallery";

class CardGalleryTest : public CardFixture {
protected:
    // The base set-up comes first, so the scratch picture folder is already in place when the main
    // scene starts.
    void SetUp() override {
        CardFixture::SetUp();
        StartMainScene();
    }
    // Goes through the menu's own buttons, so the gallery opens as it does for a player. Tests
    // change the game state before calling this, because the cards are judged as the gallery
    // opens.
    void OpenGallery() {
        Press("MainMenuUI/_menuOnBtn");
        Press("MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial/btn_card");
        ASSERT_TRUE(Shown(GALLERY));
    }
    void CloseGallery() { Press(std::string(GALLERY) + "/btn_close"); }
    // Finds the component without opening the gallery, so a test can call it directly; the main
    // scene must have been started.
    Card& Gallery() const { return *runtime->Find(GALLERY)->GetComponent<Card>(); }
    // Builds a card's full path: row 2 with "card0" gives the gallery's path followed by
    // /_row2/card0.
    static std::string At(int row, const std::string& card) {
        return std::string(GALLERY) + "/_row" + std::to_string(row) + "/" + card;
    }
    // Every small card of the gallery that shows now, by path.
    std::vector<std::string> ShownCards() const {
        // Results follow the order of the children, so tests can compare the whole list and catch
        // an extra card as well as a missing one. The row's label is left out, and a card under a
        // hidden parent does not count as shown.
        std::vector<std::string> shown;
        for (const auto& row : runtime->Find(GALLERY)->Children()) {
            for (const auto& card : row->Children()) {
                if (card->Name() != "txt_row" && card->ActiveInHierarchy()) {
                    shown.push_back(row->Name() + "/" + card->Name());
                }
            }
        }
        return shown;
    }
    std::string OpenedSet() const {
        CardMessage* viewer = Viewer();
        return viewer != nullptr ? viewer->CardSetName() : "<none>";
    }
    // Hires every worker to level 30, where its worry card and its happiness item count, and buys every item,
    // so that every card of every row shows.
    void HoldingsForEveryRow() {
        for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
            // Raises each worker one level at a time and stops at the worry level; one already
            // there is left alone.
            while (assets().Alba(i).Level() < Card::WORRY_LEVEL) {
                assets().Alba(i).LevelUp();
            }
        }
        for (eAssetType type : {eAssetType::Happiness, eAssetType::TreeDeco, eAssetType::Interior,
                                eAssetType::Deer, eAssetType::Factory}) {
            for (int i = 0; i < AssetKinds::Of(type).count; ++i) {
                assets().PurchaseAssetAndCheckHavePurchased(type, i);
            }
        }
    }
    // The frame stepped after Destroy lets the viewer go before the next case looks for one. Does
    // nothing when none is open.
    void CloseViewer() {
        if (engine::GameObject* viewer = runtime->Find(VIEWER)) {
            viewer->Destroy();
            runtime->Step(FRAME);
        }
    }
};

TEST_F(CardGalleryTest, AtTheFirstStartOnlyTheIntroAndTheEndingShow) {
    OpenGallery();
    EXPECT_EQ(ShownCards(), (std::vector<std::string>{"_row0/introCard", "_row0/endingcard"}));
}

TEST_F(CardGalleryTest, EachEarnedCardShowsTheNextTimeTheGalleryOpens) {
    // One level hires the worker, which shows the card in row 1. The happiness item is bought as
    // well, yet row 3 is missing from the expected list because the worker's level is still too
    // low.
    AlbaData& holly = assets().Alba(0);
    holly.LevelUp();
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Happiness, 0);
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::TreeDeco, 6);
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Interior, 12);
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Deer, 1);
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Factory, 10);
    OpenGallery();
    EXPECT_EQ(ShownCards(),
              (std::vector<std::string>{"_row0/introCard", "_row0/endingcard", "_row1/card0", "_row4/card6",
                                        "_row5/card12", "_row6/card1", "_row7/card10"}))
        << "a happiness item counts as owned only once its worker can use it";
    CloseGallery();
    // The worry card from level 30 (and the happiness item with it); a sold item's card goes with it.
    while (holly.Level() < 29) {
        holly.LevelUp();
    }
    assets().SellAsset(eAssetType::Deer, 1);
    OpenGallery();
    EXPECT_FALSE(Shown(At(2, "card0")));
    EXPECT_FALSE(Shown(At(6, "card1")));
    CloseGallery();
    holly.LevelUp();
    OpenGallery();
    EXPECT_TRUE(Shown(At(2, "card0")));
    EXPECT_TRUE(Shown(At(3, "card0")));
}

TEST_F(CardGalleryTest, EachCardOpensItsSet) {
    HoldingsForEveryRow();
    OpenGallery();
    struct Case {
        int row;
        const char* card;
        std::string set;
    };
    // Card numbers match indexes in the set tables, both counted from 0. They vary between rows,
    // so a card wired to the wrong row or index opens a different set.
    const Case cases[] = {
        {0, "introCard", std::string(CardList::SANTA_INTRO)},
        {0, "endingcard", std::string(CardList::ENDING)},
        {1, "card3", CardList::ALBA[3]},
        {2, "card3", CardList::ALBA_GOMINS[3]},
        {3, "card4", CardList::ALBA_HAPPYS[4]},
        {4, "card5", CardList::TREEDECO[5]},
        {5, "card8", CardList::INTERIOR[8]},
        {6, "card6", CardList::DEER[6]},
        {7, "card9", CardList::FACTORY[9]},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Shown(At(c.row, c.card))) << c.row << "/" << c.card;
        Press(At(c.row, c.card));
        EXPECT_EQ(OpenedSet(), c.set) << c.row << "/" << c.card;
        CloseViewer();
    }
}

TEST_F(CardGalleryTest, TheRemembranceCardFollowsSantasLevel) {
    struct Case {
        int level;
        std::string set;  // empty: none shows or opens
    };
    // Levels on both sides of the limits: 199 has no card and 200 has one, while 300 has one and
    // 301 has none. At 900 there is none either.
    const Case cases[] = {
        {199, ""},
        {200, std::string(CardList::REMEMBER_200)},
        {250, std::string(CardList::REMEMBER_250)},
        {300, std::string(CardList::REMEMBER_300)},
        {301, ""},
        {350, std::string(CardList::REMEMBER_350)},
        {400, std::string(CardList::REMEMBER_400)},
        {900, ""},
    };
    for (const Case& c : cases) {
        save().SantaLevel = c.level;
        OpenGallery();
        EXPECT_EQ(Shown(At(0, "rememberCard")), !c.set.empty()) << c.level;
        // Called directly rather than pressed, because at some levels there is no card to press.
        // This shows that opening is refused too, not just that the card is hidden.
        Gallery().OpenRememberCard();
        runtime->Step(FRAME);
        EXPECT_EQ(OpenedSet(), c.set.empty() ? "<none>" : c.set) << c.level;
        CloseViewer();
        CloseGallery();
    }
}

TEST_F(CardGalleryTest, AssetCardsOpenForTheKindsThatHaveThem) {
    struct Case {
        eAssetType type;
        int index;
        std::string set;
    };
    // The first three kinds have cards. Chain stores and workers must open nothing, though workers
    // do have story cards in the gallery.
    const Case cases[] = {
        {eAssetType::Deer, 2, CardList::DEER[2]},
        {eAssetType::Happiness, 0, CardList::ALBA_HAPPYS[0]},
        {eAssetType::Factory, 3, CardList::FACTORY[3]},
        {eAssetType::ChainStore, 0, "<none>"},
        {eAssetType::Alba, 0, "<none>"},
    };
    for (const Case& c : cases) {
        Gallery().ShowAssetCard(c.type, c.index);
        runtime->Step(FRAME);
        EXPECT_EQ(OpenedSet(), c.set) << ToInt(c.type);
        // Without this, the viewer left by the factory case would be read as the result of the
        // chain store case after it.
        CloseViewer();
    }
}

}  // namespace
