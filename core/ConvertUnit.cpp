#include "core/ConvertUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/services/Localization.h"

namespace {

constexpr std::array<std::string_view, 4> TEN_THOUSAND_GROUPING_LANGUAGES{"ko", "ja", "zh-CN", "zh-TW"};
constexpr std::string_view UNIT_COLOR_OPEN = "<color=#45912F>";
constexpr std::string_view UNIT_LIGHT_COLOR_OPEN = "<color=#00FF00>";
constexpr std::string_view COLOR_CLOSE = "</color>";
constexpr std::string_view ZERO_TEXT = "0 ";
constexpr std::string_view UNIT_TERM_PREFIX = "unit";
constexpr std::string_view CURRENCY_TERM = "Won";
// Room for three groups with coloured unit names and the sign, so conversions do not grow the buffer.
constexpr size_t CONVERTED_CAPACITY = 256;
// Below 2^64 the floored group prints through the integer path, which is exact and fast.
constexpr double UINT64_LIMIT = 18446744073709551616.0;

std::string Wrap(std::string_view open, const std::string& name) {
    std::string wrapped;
    wrapped.reserve(open.size() + name.size() + COLOR_CLOSE.size());
    wrapped.append(open).append(name).append(COLOR_CLOSE);
    return wrapped;
}

}  // namespace

void ConvertUnit::Init(const services::Localization& localization) {
    const std::string language = localization.CurrentLanguage();
    _bKoJaCn = std::find(TEN_THOUSAND_GROUPING_LANGUAGES.begin(), TEN_THOUSAND_GROUPING_LANGUAGES.end(),
                         language) != TEN_THOUSAND_GROUPING_LANGUAGES.end();
    UnitCash.fill({});
    UnitCash_lightColor.fill({});
    const int length = _bKoJaCn ? UnitCashLen_ko : UnitCashLen_eng;
    // The last position holds the remainder below the smallest unit and has no name.
    for (int k = 0; k + 1 < length; ++k) {
        const std::string name =
            localization.Get(std::string(UNIT_TERM_PREFIX) + std::to_string(length - 1 - k));
        if (_bKoJaCn) {
            UnitCash[k] = name;
        } else {
            UnitCash[k] = Wrap(UNIT_COLOR_OPEN, name);
            UnitCash_lightColor[k] = Wrap(UNIT_LIGHT_COLOR_OPEN, name);
        }
    }
    CurrencySign = localization.Get(CURRENCY_TERM);
    Converted.reserve(CONVERTED_CAPACITY);
}

std::string ConvertUnit::ConvertCash(double cash, int maxUnitCnt, bool bIncludeUnit) {
    return Convert(cash, maxUnitCnt, bIncludeUnit, UnitCash);
}

std::string ConvertUnit::ConvertCashOnDark(double cash, int maxUnitCnt, bool bIncludeUnit) {
    return Convert(cash, maxUnitCnt, bIncludeUnit, _bKoJaCn ? UnitCash : UnitCash_lightColor);
}

std::string ConvertUnit::Convert(double cash, int maxUnitCnt, bool bIncludeUnit,
                                 std::span<const std::string> names) {
    Converted.clear();
    unitCount = 0;
    if (_bKoJaCn) {
        if (cash < 1) {
            return bIncludeUnit ? std::string(ZERO_TEXT) + CurrencySign : std::string(ZERO_TEXT);
        }
        if (cash > MAX_CASH_ko) {
            return std::string(MAX_CASH_TEXT);
        }
        AppendGroups(cash, maxUnitCnt, ConvertValue_ko, ConvertDivideValue_ko, names);
    } else {
        // Unlike the 10^4 grouping, the sign follows the zero here whatever bIncludeUnit says.
        if (cash < 1) {
            return std::string(ZERO_TEXT) + CurrencySign;
        }
        if (cash > MAX_CASH_eng) {
            return std::string(MAX_CASH_TEXT);
        }
        AppendGroups(cash, maxUnitCnt, ConvertValue_eng, ConvertDivideValue_eng, names);
    }
    if (bIncludeUnit) {
        Converted += CurrencySign;
    }
    return Converted;
}

void ConvertUnit::AppendGroups(double cash, int maxUnitCnt, std::span<const double> values,
                               std::span<const double> reciprocals, std::span<const std::string> names) {
    // A unit counts only once the amount reaches it; the value-0 position takes any remainder and counts
    // even when it prints nothing. NaN reaches no position at all.
    for (size_t k = 0; k < values.size() && unitCount < maxUnitCnt; ++k) {
        if (cash >= values[k]) {
            const double v = std::floor(cash * reciprocals[k]);
            if (v != 0) {
                AppendInteger(v);
                Converted += names[k];
            }
            ++unitCount;
            cash -= v * values[k];
        }
    }
}

void ConvertUnit::AppendInteger(double v) {
    char digits[400];  // any double printed without a fraction fits
    std::to_chars_result result;
    if (v < UINT64_LIMIT) {
        result = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(v));
    } else {
        result = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, 0);
    }
    Converted.append(digits, result.ptr);
}
