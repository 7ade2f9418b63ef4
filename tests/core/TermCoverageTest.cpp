// Every term the game's code looks up must have a text in each complete language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/AssetKinds.h"

namespace {

namespace fs = std::filesystem;

// The game's folders as the build lists them (cmake/GameFolders.cmake), and the scene that builds them.
std::vector<std::string> ScannedFolders() {
    std::vector<std::string> folders;
    std::stringstream list(JW_GAME_DIRS);
    for (std::string folder; std::getline(list, folder, ',');) {
        folders.push_back(folder);
    }
    folders.emplace_back("scene");
    return folders;
}

// Terms are looked up as Get("Key") / Term("Key"), or named by constants ending in _TERM; a family of
// numbered terms is named by a _TERM_PREFIX constant and listed with its range here.
std::set<std::string> TermsUsedByCode() {
    const std::regex lookup(R"((?:\bGet|\bTerm)\(\s*"([A-Za-z0-9_@ .-]+)\")");
    const std::regex constant(R"(_TERM\s*=\s*"([^"]+)\")");
    std::set<std::string> terms;
    for (const std::string& folder : ScannedFolders()) {
        const fs::path dir = fs::path(JW_SOURCE_DIR) / folder;
        if (!fs::exists(dir)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex* re : {&lookup, &constant}) {
                for (std::sregex_iterator it(source.begin(), source.end(), *re), end; it != end; ++it) {
                    terms.insert((*it)[1]);
                }
            }
        }
    }
    // The unit names of the gold formatter: unit1 ... unit15.
    for (int i = 1; i <= 15; ++i) {
        terms.insert("unit" + std::to_string(i));
    }
    // The workers' names, and what each milestone but the last opens (the last two share a text).
    for (int worker = 0; worker < 11; ++worker) {
        terms.insert("Alba" + std::to_string(worker));
    }
    for (int milestone = 0; milestone <= 4; ++milestone) {
        terms.insert("AlbaLevelAchieveEvent" + std::to_string(milestone));
    }
    // The speech lines of Santa and of each worker in the world.
    for (int line = 1; line <= 4; ++line) {
        terms.insert("Santa_Speech_" + std::to_string(line));
        for (int worker = 0; worker < 11; ++worker) {
            terms.insert("Alba_Speech_" + std::to_string(worker) + "_" + std::to_string(line));
        }
    }
    // The names of the workers and of every asset item, the kind's name with the index: "Deer3".
    for (const AssetKind& kind : AssetKinds::All()) {
        for (int i = 0; i < kind.count; ++i) {
            terms.insert(std::string(kind.name) + std::to_string(i));
        }
    }
    // The achievement titles: one per ladder up to the hiring one, one for every purchase ladder, and
    // the advertisement ladder's.
    for (int ladder : {0, 1, 2, 3, 4, 5, 6, 7, 13}) {
        terms.insert("Achievement" + std::to_string(ladder));
    }
    return terms;
}

nlohmann::json TermFile(const std::string& language) {
    std::ifstream in(fs::path(JW_SOURCE_DIR) / "assets" / "i18n" / (language + ".json"));
    return nlohmann::json::parse(in);
}

TEST(TermCoverage, EveryTermTheCodeUsesHasATextInEnglishAndKorean) {
    const std::set<std::string> terms = TermsUsedByCode();
    // The scan must see the formatter's currency term, or it is looking at nothing.
    ASSERT_TRUE(terms.contains("Won"));
    for (const char* language : {"en", "ko"}) {
        const nlohmann::json file = TermFile(language);
        for (const std::string& term : terms) {
            EXPECT_TRUE(file.contains(term)) << language << ".json lacks the term '" << term << "'";
        }
    }
}

}  // namespace
