// The story's card sets: their names (resource paths below "Prefebs/Cards/"), their page counts, and the
// names of a page, of its picture and of its text that follow from them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"

class CardList {
public:
    CardList() = delete;

    static constexpr int ALBA_CARD_CNT = 11;
    static constexpr int TREEDECO_CARD_CNT = 11;
    static constexpr int INTERIOR_CARD_CNT = 13;
    static constexpr int DEER_CARD_CNT = 7;
    static constexpr int FACTORY_CARD_CNT = 11;

    static constexpr std::string_view CITY_1 = "City/C1";
    static constexpr std::string_view REMEMBER_200 = "Remember200";
    static constexpr std::string_view REMEMBER_250 = "Remember250";
    static constexpr std::string_view REMEMBER_300 = "Remember300";
    static constexpr std::string_view REMEMBER_350 = "Remember350";
    static constexpr std::string_view REMEMBER_400 = "Remember400";
    static constexpr std::string_view SANTA_INTRO = "SantaCards/SantaIntro";
    static constexpr std::string_view ENDING = "SantaCards/SantaEnding";

    // The workers' short names in the worry and happiness sets, by worker index.
    static constexpr std::array<std::string_view, ALBA_CARD_CNT> ALBA_SHORT_NAMES{
        "Holly", "Jasper", "Ivy", "Noel", "Clara", "Felix", "Stella", "Rudy", "Belle", "Frost", "Gabriel"};

    // Indexed by worker index or by the asset's index within its kind.
    static const std::array<std::string, ALBA_CARD_CNT> ALBA;
    static const std::array<std::string, TREEDECO_CARD_CNT> TREEDECO;
    static const std::array<std::string, INTERIOR_CARD_CNT> INTERIOR;
    static const std::array<std::string, DEER_CARD_CNT> DEER;
    static const std::array<std::string, FACTORY_CARD_CNT> FACTORY;
    static const std::array<std::string, ALBA_CARD_CNT> ALBA_GOMINS;
    static const std::array<std::string, ALBA_CARD_CNT> ALBA_HAPPYS;

    struct PageCount {
        std::string_view set;
        int pages;
    };
    // The sets of more than one page; every other set has one.
    static constexpr std::array<PageCount, 7> CARD_MAX{{
        {REMEMBER_200, 15},
        {REMEMBER_250, 11},
        {REMEMBER_300, 20},
        {REMEMBER_350, 31},
        {REMEMBER_400, 52},
        {SANTA_INTRO, 49},
        {ENDING, 8},
    }};

    // The set's page count, 1 for a set not in CARD_MAX.
    static int CardMax(std::string_view set);
    // Every set of the story, each once.
    static const std::vector<std::string>& AllSets();
    static bool IsSet(std::string_view set);

    // A page's name below "Prefebs/Cards/": the set itself for a one-page set, else the set and the page
    // number of at least two digits ("SantaCards/SantaIntro/07").
    static std::string PageName(std::string_view set, int page);
    // The page's picture as a sprite name ("cards/" + page name) and the term of its text ("Card_" + the
    // page name with "/" replaced by "_").
    static std::string PictureName(std::string_view set, int page);
    static std::string TextTerm(std::string_view set, int page);

    // The card of a bought asset: reindeer, tree decorations, interiors, happiness items (the worker's
    // happiness set) and factories have one; any other kind or an index out of range has none (empty).
    static std::string AssetCard(eAssetType type, int index);

    static constexpr std::string_view PICTURE_FOLDER = "cards/";
    static constexpr std::string_view TEXT_TERM_PREFIX = "Card_";
};
