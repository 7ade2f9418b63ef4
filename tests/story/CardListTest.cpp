// The card-set table: the names a page, its picture and its text are found by, the page counts, the
// asset cards, and every page of the story having its picture and its text in both languages.
#include "data/CardList.h"

#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/GameServices.h"
#include "story/CardPicture.h"

namespace {

namespace fs = std::filesystem;

// One page name yields the other two: the picture puts "cards/" before it, and the text term puts
// "Card_" before it and turns each slash into an underscore. In these cases the long sets add a
// two-digit page number, so page 1 of the intro ends in /01, while one-page sets use their name
// without a number.
TEST(CardList, PagesPicturesAndTextsAreNamedAfterTheirSet) {
    struct Case {
        std::string set;
        int page;
        const char* pageName;
        const char* term;
    };
    const Case cases[] = {
        {std::string(CardList::SANTA_INTRO), 1, "SantaCards/SantaIntro/01", "Card_SantaCards_SantaIntro_01"},
        {std::string(CardList::SANTA_INTRO), 49, "SantaCards/SantaIntro/49", "Card_SantaCards_SantaIntro_49"},
        {std::string(CardList::REMEMBER_400), 52, "Remember400/52", "Card_Remember400_52"},
        {std::string(CardList::CITY_1), 1, "City/C1", "Card_City_C1"},
        {CardList::ALBA[0], 1, "SantaCards/SantaAlba/Alba01", "Card_SantaCards_SantaAlba_Alba01"},
        {CardList::ALBA_GOMINS[0], 1, "SantaCards/AlbaGomin/AlbaGomin01_Holly",
         "Card_SantaCards_AlbaGomin_AlbaGomin01_Holly"},
        {CardList::ALBA_HAPPYS[10], 1, "SantaCards/AlbaHappy/AlbaHappy11_Gabriel",
         "Card_SantaCards_AlbaHappy_AlbaHappy11_Gabriel"},
        {CardList::INTERIOR[12], 1, "SantaCards/SantaInterior/Interior13",
         "Card_SantaCards_SantaInterior_Interior13"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardList::PageName(c.set, c.page), c.pageName);
        EXPECT_EQ(CardList::PictureName(c.set, c.page), std::string("cards/") + c.pageName);
        EXPECT_EQ(CardList::TextTerm(c.set, c.page), c.term);
    }
}

TEST(CardList, SetsHaveTheirPageCountsAndEachSetIsListedOnce) {
    EXPECT_EQ(CardList::CardMax(CardList::SANTA_INTRO), 49);
    EXPECT_EQ(CardList::CardMax(CardList::ENDING), 8);
    EXPECT_EQ(CardList::CardMax(CardList::REMEMBER_350), 31);
    EXPECT_EQ(CardList::CardMax(CardList::DEER[0]), 1);
    // An unknown set counts as one page rather than none.
    EXPECT_EQ(CardList::CardMax("no such set"), 1);
    const auto& sets = CardList::AllSets();
    // Copying into a set drops duplicates, so the sizes agree only if no name is listed twice.
    EXPECT_EQ(std::set<std::string>(sets.begin(), sets.end()).size(), sets.size());
    int pages = 0;
    for (const std::string& set : sets) {
        pages += CardList::CardMax(set);
    }
    // 1 city + 11 + 11 + 13 + 7 + 11 + 11 + 11 one-page cards, and the seven long sets.
    EXPECT_EQ(pages, 76 + 15 + 11 + 20 + 31 + 52 + 49 + 8);
}

TEST(CardList, OnlyTheKindsWithStoryCardsHaveAnAssetCard) {
    struct Case {
        eAssetType type;
        int index;
        std::string set;
    };
    // The last two cases lie just outside the tables, one past the final deer and one before the
    // first factory item. Both must give an empty name, as do the kinds without cards.
    const Case cases[] = {
        {eAssetType::Deer, 0, CardList::DEER[0]},
        {eAssetType::TreeDeco, 6, CardList::TREEDECO[6]},
        {eAssetType::Interior, 12, CardList::INTERIOR[12]},
        {eAssetType::Happiness, 3, CardList::ALBA_HAPPYS[3]},
        {eAssetType::Factory, 10, CardList::FACTORY[10]},
        {eAssetType::Alba, 0, ""},
        {eAssetType::ChainStore, 0, ""},
        {eAssetType::Deer, 7, ""},
        {eAssetType::Factory, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardList::AssetCard(c.type, c.index), c.set) << ToInt(c.type) << " " << c.index;
    }
}

// Parsing throws when the file is missing or malformed, so a lost language file fails the test
// instead of passing as an empty list of terms.
nlohmann::json Terms(const char* language) {
    std::ifstream in(fs::path(JW_SOURCE_DIR) / "assets" / "i18n" / (std::string(language) + ".json"));
    return nlohmann::json::parse(in);
}

// The story's pictures and texts are content of their own; until they are in the repository there is
// nothing to check, and from then on every page must be complete.
TEST(CardContent, EveryPageOfEverySetHasItsPictureAndItsTextInEnglishAndKorean) {
    const fs::path cards = fs::path(JW_SOURCE_DIR) / "assets" / "cards";
    // Only a missing folder skips the test. Once it exists, even an empty one, each absent picture
    // or text is a failure.
    if (!fs::is_directory(cards)) {
        GTEST_SKIP() << "no story pictures under " << cards.string() << " yet";
    }
    const nlohmann::json en = Terms("en");
    const nlohmann::json ko = Terms("ko");
    for (const std::string& set : CardList::AllSets()) {
        // Pages are counted from 1 up to and including CardMax. The checks inside do not stop at a
        // failure, so one run names all the missing pieces.
        for (int page = 1; page <= CardList::CardMax(set); ++page) {
            const std::string picture = CardList::PictureName(set, page);
            EXPECT_TRUE(fs::is_regular_file(fs::path(JW_SOURCE_DIR) / "assets" / (picture + ".svg")))
                << picture;
            const std::string term = CardList::TextTerm(set, page);
            EXPECT_TRUE(en.contains(term)) << "en.json lacks " << term;
            EXPECT_TRUE(ko.contains(term)) << "ko.json lacks " << term;
        }
    }
}

// The content's own list of its sets agrees with the table the game opens them by, and the size the
// viewer reads from each picture is the one the list gives.
TEST(CardContent, TheListOfSetsMatchesTheTableAndEachPicturesSize) {
    const fs::path assets = fs::path(JW_SOURCE_DIR) / "assets";
    std::ifstream in(assets / "cards" / "cards.json");
    if (!in) {
        GTEST_SKIP() << "no list of story sets yet";
    }
    const nlohmann::json list = nlohmann::json::parse(in);
    // Page heights by set name, with page 1 at index 0. A set listed twice in the file leaves one
    // entry holding the later heights.
    std::map<std::string, std::vector<int>> heights;
    for (const nlohmann::json& entry : list.at("sets")) {
        heights[entry.at("set").get<std::string>()] = entry.at("heights").get<std::vector<int>>();
    }
    // Picture names such as cards/City/C1 are relative to the assets folder, so it is provided
    // before any page size is asked for.
    GameServices::ProvideAssets(assets);
    // Equal counts here, together with each set of the table being found below, mean that neither
    // side has a set the other lacks.
    EXPECT_EQ(heights.size(), CardList::AllSets().size());
    for (const std::string& set : CardList::AllSets()) {
        // Checked before the lookups with [], which would otherwise add an empty entry for a
        // missing set.
        ASSERT_TRUE(heights.contains(set)) << set;
        // Stops the test on a wrong count, since the loop below indexes the heights by page up to
        // CardMax.
        ASSERT_EQ(static_cast<int>(heights[set].size()), CardList::CardMax(set)) << set;
        for (int page = 1; page <= CardList::CardMax(set); ++page) {
            const std::optional<engine::Vec2> size = CardPicture::PageSize(CardList::PictureName(set, page));
            ASSERT_TRUE(size.has_value()) << CardList::PageName(set, page);
            EXPECT_EQ(size->y, static_cast<float>(heights[set][static_cast<size_t>(page - 1)]))
                << CardList::PageName(set, page);
        }
    }
    // The folder is held by GameServices, outside this test, so an empty path is put in its place
    // at the end.
    GameServices::ProvideAssets({});
}

}  // namespace
