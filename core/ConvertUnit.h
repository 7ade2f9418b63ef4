// Formats gold amounts as a few digit groups, each followed by the localized name of its power of ten:
// groups of 10^4 for Korean, Japanese and Chinese (as their number words go), groups of 10^3 elsewhere.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace services {
class Localization;
}

class ConvertUnit {
public:
    ConvertUnit() = delete;

    static constexpr int UnitCashLen_ko = 13;
    static constexpr std::array<double, UnitCashLen_ko> ConvertValue_ko{
        1e48, 1e44, 1e40, 1e36, 1e32, 1e28, 1e24, 1e20, 1e16, 1e12, 1e8, 1e4, 0,
    };
    // Groups are cut by multiplying with these reciprocals, not by dividing; the floored products decide
    // the digits shown, so they must stay these exact double constants.
    static constexpr std::array<double, UnitCashLen_ko> ConvertDivideValue_ko{
        1e-48, 1e-44, 1e-40, 1e-36, 1e-32, 1e-28, 1e-24, 1e-20, 1e-16, 1e-12, 1e-8, 1e-4, 1,
    };
    static constexpr int UnitCashLen_eng = 16;
    static constexpr std::array<double, UnitCashLen_eng> ConvertValue_eng{
        1e45, 1e42, 1e39, 1e36, 1e33, 1e30, 1e27, 1e24, 1e21, 1e18, 1e15, 1e12, 1e9, 1e6, 1e3, 0,
    };
    static constexpr std::array<double, UnitCashLen_eng> ConvertDivideValue_eng{
        1e-45, 1e-42, 1e-39, 1e-36, 1e-33, 1e-30, 1e-27, 1e-24,
        1e-21, 1e-18, 1e-15, 1e-12, 1e-9,  1e-6,  1e-3,  1,
    };

    static constexpr double MAX_CASH_ko = 1e52;
    static constexpr double MAX_CASH_eng = 1e48;
    static constexpr std::string_view MAX_CASH_TEXT = "Max Moeny";

    // Takes the unit names and the currency sign of the current language. A later language change
    // keeps these until Init runs again (at the next start or scene reload).
    static void Init(const services::Localization& localization);

    // Keeps at most maxUnitCnt groups, counting only units the amount reaches. Below 1 (and negative)
    // reads "0 "; past the top unit "Max Moeny"; NaN gives no digits. Main thread only: the conversion
    // works in shared static state.
    static std::string ConvertCash(double cash, int maxUnitCnt, bool bIncludeUnit);
    // The same with the unit names in the light colour where they are coloured: for read-outs on dark
    // backings, where the plain unit colour is too dark to read.
    static std::string ConvertCashOnDark(double cash, int maxUnitCnt, bool bIncludeUnit);

    static bool IsKoJaCn() { return _bKoJaCn; }
    static const std::string& GetCurrencySign() { return CurrencySign; }
    // The name appended after the group at table position k, as ConvertCash prints it.
    static const std::string& GetUnitCash(int k) { return UnitCash.at(k); }
    // The 10^3-grouping names in the light colour, for read-outs on dark backgrounds; empty otherwise.
    static const std::string& GetUnitCashLightColor(int k) { return UnitCash_lightColor.at(k); }

private:
    static std::string Convert(double cash, int maxUnitCnt, bool bIncludeUnit,
                               std::span<const std::string> names);
    static void AppendGroups(double cash, int maxUnitCnt, std::span<const double> values,
                             std::span<const double> reciprocals, std::span<const std::string> names);
    static void AppendInteger(double v);

    static inline std::array<std::string, UnitCashLen_eng> UnitCash;
    static inline std::array<std::string, UnitCashLen_eng> UnitCash_lightColor;
    static inline bool _bKoJaCn = false;
    static inline std::string CurrencySign;
    static inline std::string Converted;
    static inline int unitCount = 0;
};
