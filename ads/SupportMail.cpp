/*
 * Turns a set of facts into a "mailto:" link. Link builds the subject and body as plain text and
 * passes them through Escape, so that brackets, line breaks and "&" inside them cannot end a field
 * of the link early.
 */
#include "ads/SupportMail.h"

namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}
}  // namespace

std::string SupportMail::Escape(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char ch : text) {
        // Where char is signed, a byte above 0x7F would be negative and index outside HEX; the
        // cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            escaped += ch;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            // High half first, then low: "[" is 0x5B, which gives "5" and "B", so "%5B".
            escaped += HEX[c >> 4];
            escaped += HEX[c & 0x0F];
        }
    }
    std::string result;
    for (const char ch : escaped) {
        if (ch == '+') {
            result += "%20";
        } else {
            result += ch;
        }
    }
    return result;
}

std::string SupportMail::Link(const SupportMailFacts& facts) {
    const std::string subject = Escape("[" + facts.title + "]");
    const std::string body =
        Escape("- Version:" + facts.appVersion + "\n- Device Model:" + facts.deviceModel +
               "\n- OS:" + facts.operatingSystem + "\n- Language:" + facts.language +
               "\n- DeviceLanguage:" + facts.deviceLanguage) +
        Escape("[" + facts.title + "]\nUID : " + facts.userId);
    return "mailto:" + facts.address + "?subject=" + subject + "&body=" + body;
}
