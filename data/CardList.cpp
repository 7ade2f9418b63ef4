/*
 * Builds the names of the story card sets and turns a set and page into the name of its picture or
 * text. The numbered sets are made once at start-up, and AllSets joins them with the first city
 * set and the sets of CARD_MAX. CardMax decides how a page is named, and both PictureName and
 * TextTerm go through PageName, so a card's picture and text stay in step.
 */
#include "data/CardList.h"

#include <algorithm>
#include <cstdio>

namespace {

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 100 stays "100". The buffer holds
// any int.
std::string TwoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

template <size_t N>
std::array<std::string, N> Numbered(std::string_view stem) {
    std::array<std::string, N> names;
    for (size_t i = 0; i < N; ++i) {
        // Indexes count from 0 but names from 1, so entry 0 ends in "01".
        names[i] = std::string(stem) + TwoDigits(static_cast<int>(i) + 1);
    }
    return names;
}

// Reads one short name per entry, so ALBA_SHORT_NAMES must hold at least N of them.
template <size_t N>
std::array<std::string, N> ByWorker(std::string_view stem) {
    std::array<std::string, N> names;
    for (size_t i = 0; i < N; ++i) {
        names[i] = std::string(stem) + TwoDigits(static_cast<int>(i) + 1) + "_" +
                   std::string(CardList::ALBA_SHORT_NAMES[i]);
    }
    return names;
}

template <size_t N>
std::string Entry(const std::array<std::string, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : std::string();
}

}  // namespace

// These arrays are filled during static initialisation, so code that runs in another file's static
// initialiser must not rely on them or on AllSets.
const std::array<std::string, CardList::ALBA_CARD_CNT> CardList::ALBA =
    Numbered<ALBA_CARD_CNT>("SantaCards/SantaAlba/Alba");
const std::array<std::string, CardList::TREEDECO_CARD_CNT> CardList::TREEDECO =
    Numbered<TREEDECO_CARD_CNT>("SantaCards/SantaTreeDeco/TreeDeco");
const std::array<std::string, CardList::INTERIOR_CARD_CNT> CardList::INTERIOR =
    Numbered<INTERIOR_CARD_CNT>("SantaCards/SantaInterior/Interior");
const std::array<std::string, CardList::DEER_CARD_CNT> CardList::DEER =
    Numbered<DEER_CARD_CNT>("SantaCards/SantaDeer/Deer");
const std::array<std::string, CardList::FACTORY_CARD_CNT> CardList::FACTORY =
    Numbered<FACTORY_CARD_CNT>("SantaCards/SantaFactory/Factory");
const std::array<std::string, CardList::ALBA_CARD_CNT> CardList::ALBA_GOMINS =
    ByWorker<ALBA_CARD_CNT>("SantaCards/AlbaGomin/AlbaGomin");
const std::array<std::string, CardList::ALBA_CARD_CNT> CardList::ALBA_HAPPYS =
    ByWorker<ALBA_CARD_CNT>("SantaCards/AlbaHappy/AlbaHappy");

// A set missing from the table counts as one page, and so does an unknown name; IsSet tells the
// two apart.
int CardList::CardMax(std::string_view set) {
    for (const PageCount& count : CARD_MAX) {
        if (count.set == set) {
            return count.pages;
        }
    }
    return 1;
}

const std::vector<std::string>& CardList::AllSets() {
    static const std::vector<std::string> sets = [] {
        std::vector<std::string> all{std::string(CITY_1)};
        const auto append = [&all](const auto& names) { all.insert(all.end(), names.begin(), names.end()); };
        append(ALBA);
        append(TREEDECO);
        append(INTERIOR);
        append(DEER);
        append(FACTORY);
        append(ALBA_GOMINS);
        append(ALBA_HAPPYS);
        for (const PageCount& count : CARD_MAX) {
            all.emplace_back(count.set);
        }
        return all;
    }();
    return sets;
}

bool CardList::IsSet(std::string_view set) {
    const std::vector<std::string>& all = AllSets();
    return std::find(all.begin(), all.end(), set) != all.end();
}

// A set of one page is named by the set alone and its page number is ignored; page 2 of a longer
// set adds "/02".
std::string CardList::PageName(std::string_view set, int page) {
    if (CardMax(set) == 1) {
        return std::string(set);
    }
    return std::string(set) + "/" + TwoDigits(page);
}

std::string CardList::PictureName(std::string_view set, int page) {
    return std::string(PICTURE_FOLDER) + PageName(set, page);
}

std::string CardList::TextTerm(std::string_view set, int page) {
    std::string term = std::string(TEXT_TERM_PREFIX) + PageName(set, page);
    // Starts behind the prefix so that only the page name changes: "A/B01" becomes "A_B01" there.
    std::replace(term.begin() + static_cast<std::ptrdiff_t>(TEXT_TERM_PREFIX.size()), term.end(), '/', '_');
    return term;
}

// Happiness items show the workers' happy cards. Workers, chain stores and an index outside the
// set give an empty string, so callers have to test for it.
std::string CardList::AssetCard(eAssetType type, int index) {
    switch (type) {
        case eAssetType::Deer:
            return Entry(DEER, index);
        case eAssetType::TreeDeco:
            return Entry(TREEDECO, index);
        case eAssetType::Interior:
            return Entry(INTERIOR, index);
        case eAssetType::Happiness:
            return Entry(ALBA_HAPPYS, index);
        case eAssetType::Factory:
            return Entry(FACTORY, index);
        default:
            return {};
    }
}
