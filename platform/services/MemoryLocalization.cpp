/*
 * Serves term texts from maps filled by SetTerm. Get looks in the current language, then in
 * English, then gives back the term itself. Nothing here reads or writes a file, so a language
 * switch lasts only as long as the object.
 */
#include "platform/services/MemoryLocalization.h"

namespace services {

MemoryLocalization::MemoryLocalization(std::string currentLanguage, std::string deviceLanguage)
    : _current(std::move(currentLanguage)), _deviceLanguage(std::move(deviceLanguage)) {
    // Indexing creates an empty entry, so the starting language is listed by KnownLanguages before
    // it has a term.
    _terms[_current];
}

void MemoryLocalization::SetTerm(std::string_view language, std::string_view term, std::string_view text) {
    auto languageIt = _terms.find(language);
    if (languageIt == _terms.end()) {
        // The first term of a new language also adds that language; setting a term again replaces
        // its text.
        languageIt = _terms.emplace(std::string(language), TermMap{}).first;
    }
    languageIt->second.insert_or_assign(std::string(term), std::string(text));
}

std::string MemoryLocalization::Get(std::string_view term) const {
    // Null means not found; an empty text counts as found and is returned as it is.
    if (const std::string* text = Find(_current, term)) {
        return *text;
    }
    if (const std::string* text = Find(FALLBACK_LANGUAGE, term)) {
        return *text;
    }
    return std::string(term);
}

bool MemoryLocalization::SetLanguage(std::string_view code) {
    if (!HasLanguage(code)) {
        return false;
    }
    _current = std::string(code);
    return true;
}

std::vector<std::string> MemoryLocalization::KnownLanguages() const {
    std::vector<std::string> codes;
    for (const auto& [code, terms] : _terms) {
        codes.push_back(code);
    }
    return codes;
}

const std::string* MemoryLocalization::Find(std::string_view language, std::string_view term) const {
    const auto languageIt = _terms.find(language);
    if (languageIt == _terms.end()) {
        return nullptr;
    }
    const auto termIt = languageIt->second.find(term);
    return termIt == languageIt->second.end() ? nullptr : &termIt->second;
}

}  // namespace services
