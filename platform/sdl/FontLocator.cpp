/*
 * Builds an ordered list of readable font paths from a search description. An override settles the
 * main font alone; otherwise the known Korean paths are tried, then fontconfig, and the fallbacks
 * are appended last. Problems come back as text in the result, not as exceptions.
 */
#include "platform/sdl/FontLocator.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace sdl {

namespace {

bool Readable(const std::string& path) {
    // The error code overload makes a missing or forbidden path simply count as not a regular file
    // instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    return std::ifstream(path, std::ios::binary).good();
}

// The match is on the exact extension; fontconfig can also list formats such as bitmap fonts,
// which this keeps out.
bool IsFontFile(const std::string& path) {
    const std::string ext = std::filesystem::path(path).extension().string();
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".TTF" || ext == ".OTF";
}

void AddFallbacks(const FontSearch& search, FontFiles& files) {
    for (const std::string& path : search.fallbackFonts) {
        // Duplicates are found by comparing path text, so an override that is itself the DejaVu
        // path is listed once.
        if (Readable(path) && std::find(files.paths.begin(), files.paths.end(), path) == files.paths.end()) {
            files.paths.push_back(path);
        }
    }
}

}  // namespace

FontSearch FontLocator::SystemSearch(std::string overridePath) {
    FontSearch search;
    search.overridePath = std::move(overridePath);
    search.koreanFonts = {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                          "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
                          "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf"};
    search.fallbackFonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    return search;
}

FontFiles FontLocator::Locate(const FontSearch& search) {
    FontFiles files;
    if (!search.overridePath.empty()) {
        // An unreadable override ends the search with an error and no paths, so a wrong setting
        // shows up instead of being replaced by another font.
        if (!Readable(search.overridePath)) {
            files.error = "the font file '" + search.overridePath + "' cannot be read";
            return files;
        }
        files.paths.push_back(search.overridePath);
        AddFallbacks(search, files);
        return files;
    }
    for (const std::string& path : search.koreanFonts) {
        if (Readable(path)) {
            files.paths.push_back(path);
            break;
        }
    }
    if (files.paths.empty() && search.askFontconfig) {
        for (const std::string& path : FontconfigKoreanFonts()) {
            if (IsFontFile(path) && Readable(path)) {
                files.paths.push_back(path);
                break;
            }
        }
    }
    // This has to come before the fallbacks are added. With only DejaVu installed the result is
    // that one path plus the warning; afterwards the list would no longer be empty and the lack of
    // Hangul would go unnoticed.
    if (files.paths.empty()) {
        files.warning = "no Korean-capable font found (install fonts-nanum); Hangul will not show";
    }
    AddFallbacks(search, files);
    if (files.paths.empty()) {
        files.error = "no font found: install fonts-nanum or fonts-dejavu-core, or set a font file";
    }
    return files;
}

std::vector<std::string> FontLocator::FontconfigKoreanFonts() {
    std::vector<std::string> paths;
    // The shell's single quotes pass the backslash and n on to fc-list, which turns them into a
    // line break after each path. If fc-list is not installed, the shell's complaint is discarded
    // and the list is just empty.
    FILE* pipe = popen("fc-list -f '%{file}\\n' :lang=ko 2>/dev/null", "r");
    if (pipe == nullptr) {
        return paths;
    }
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string path(line);
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) {
            path.pop_back();
        }
        if (!path.empty()) {
            paths.push_back(path);
        }
    }
    pclose(pipe);
    // fc-list answers in no fixed order; sorting keeps the choice the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace sdl
