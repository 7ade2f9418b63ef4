// Finds the font files texts are drawn with: the configured file when one is set, else a Korean-capable
// font installed on the system; DejaVu follows as the fallback for glyphs the first font lacks.
#pragma once

#include <string>
#include <vector>

namespace sdl {

struct FontSearch {
    std::string overridePath;                // the setting; empty: search the system
    std::vector<std::string> koreanFonts;    // known paths, tried in order
    std::vector<std::string> fallbackFonts;  // appended after the first font when present
    bool askFontconfig = true;               // ask fc-list for Korean fonts when no known path exists
};

struct FontFiles {
    std::vector<std::string> paths;  // the first is the main font; empty when none was found
    std::string warning;             // the texts will not show Hangul, or similar
    std::string error;               // why there is no font at all
};

class FontLocator {
public:
    // Debian's Nanum fonts and DejaVu, where their packages put them.
    static FontSearch SystemSearch(std::string overridePath);
    static FontFiles Locate(const FontSearch& search);

private:
    static std::vector<std::string> FontconfigKoreanFonts();
};

}  // namespace sdl
