/*
 * Checks a received JSON record field by field against a default-made CloudSaveData, whose member
 * types choose the test and whose list sizes set the least length. CheckCloudRecord walks the
 * fields through VisitFields, CheckField tells single values from lists, and CheckValue tests one
 * value. Each helper returns an empty text for a good value or a phrase without its subject, which
 * the callers complete with the entry number and the key.
 */
#include "cloud/CloudRecordCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "cloud/CloudNumberText.h"
#include "cloud/CloudSaveData.h"
#include "core/SaveKey.h"
#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "data/GameEnums.h"

namespace {

using Json = nlohmann::json;

// The highest value an int field may hold; counts may use the whole non-negative range.
int IntMax(std::string_view key) {
    if (key == SaveKey::AlbaLv) {
        return AlbaConfig::ALBA_MAX_LEVEL;
    }
    if (key == SaveKey::Tutorial_SavePoint) {
        return ToInt(eNeedSavingTutorialStep::Clear);
    }
    return std::numeric_limits<int>::max();
}

// The cap of a gift-buff family, found by its key in the asset-kind table.
float BuffMax(std::string_view key) {
    for (const AssetKind& kind : AssetKinds::Assets()) {
        if (kind.giftBuffKey == key) {
            return kind.maxGiftBuff;
        }
    }
    // With no matching key the cap is 0, so a buff of exactly zero is all that passes.
    return 0.0f;
}

// The parser keeps non-negative whole numbers as unsigned and negative ones as signed. Unsigned is
// tested first because is_number_integer is true for both, and 18446744073709551615 read as a
// signed number would turn into -1. A number with a fraction or exponent, even 3.0, is a float to
// the parser and is refused.
std::string CheckInt(const Json& value, std::string_view key) {
    const int maxValue = IntMax(key);
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(maxValue)
                   ? ""
                   : "is outside 0 to " + std::to_string(maxValue);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= 0 && number <= maxValue ? "" : "is outside 0 to " + std::to_string(maxValue);
    }
    return "is not a whole number";
}

// The last parameter only carries the type. A JSON null fails in every branch, so a text field
// that ToJson wrote as null does not pass either.
template <typename T>
std::string CheckValue(const Json& value, std::string_view key, const T&) {
    if constexpr (std::is_same_v<T, int>) {
        return CheckInt(value, key);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() ? "" : "is not true or false";
    } else {
        if (!value.is_string()) {
            return "is not a text";
        }
        const auto& text = value.get_ref<const std::string&>();
        if constexpr (std::is_same_v<T, CloudDouble>) {
            return CloudNumberText::ParseDouble(text) ? "" : "\"" + text + "\" is not a finite number";
        } else if constexpr (std::is_same_v<T, CloudFloat>) {
            const auto buff = CloudNumberText::ParseFloat(text);
            if (!buff) {
                return "\"" + text + "\" is not a finite number";
            }
            // The negated forms are avoided on purpose of range: both bounds are inclusive, so a
            // buff equal to its cap passes.
            const float maxBuff = BuffMax(key);
            return *buff >= 0.0f && *buff <= maxBuff
                       ? ""
                       : "\"" + text + "\" is outside 0 to " + CloudNumberText::OfFloat(maxBuff);
        } else {
            return IsCloudTimeText(text) ? "" : "\"" + text + "\" is not a time yyyy/MM/dd HH:mm:ss";
        }
    }
}

template <typename T>
constexpr bool IS_TEXT =
    std::is_same_v<T, CloudDouble> || std::is_same_v<T, CloudFloat> || std::is_same_v<T, CloudTime>;

template <typename T>
std::string CheckField(const Json& value, std::string_view key, const T& field) {
    return CheckValue(value, key, field);
}

// Chosen over the single-value overload for vectors. The field is the default record's list, so
// its size is the length the balance tables ask for; a longer list passes, a shorter one does not.
template <typename T>
std::string CheckField(const Json& value, std::string_view key, const std::vector<T>& field) {
    if (!value.is_array()) {
        return "is not a list";
    }
    if (value.size() < field.size()) {
        return "has " + std::to_string(value.size()) + " entries, " + std::to_string(field.size()) +
               " are needed";
    }
    // Entries past the table's length are never written, so they need not be checked.
    for (size_t i = 0; i < field.size(); ++i) {
        std::string fault = CheckValue(value[i], key, T{});
        if (!fault.empty()) {
            return "entry " + std::to_string(i) + " " + fault;
        }
    }
    return "";
}

// Ints and flags that are missing keep the record's defaults; a missing text has no value to write.
template <typename T>
bool MayBeMissing(const T&) {
    // The record visits no single flag, so int is the only type here that may be absent; a lone
    // bool added later would count as required.
    return std::is_same_v<T, int>;
}
template <typename T>
bool MayBeMissing(const std::vector<T>&) {
    return !IS_TEXT<T>;
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2024 and 2000, but
// 28 in 1900, which divides by 100 and not by 400.
int DaysIn(int year, int month) {
    constexpr std::array<int, 12> DAYS{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[static_cast<size_t>(month - 1)];
}

}  // namespace

bool IsCloudTimeText(std::string_view text) {
    constexpr std::string_view PATTERN = "dddd/dd/dd dd:dd:dd";
    if (text.size() != PATTERN.size()) {
        return false;
    }
    // Every digit place is proven here before number() subtracts '0' from it without a test of its
    // own.
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (PATTERN[i] == 'd' ? !digit : text[i] != PATTERN[i]) {
            return false;
        }
    }
    const auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    // The order matters: the month is known to be 1 to 12 before DaysIn uses it as an index.
    // "2023/02/29 10:00:00" fits the pattern but fails here, since that February ends on the 28th.
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month) &&
           number(11, 2) <= 23 && number(14, 2) <= 59 && number(17, 2) <= 59;
}

std::string CheckCloudRecord(std::string_view recordJson) {
    // With exceptions switched off, broken text comes back as a discarded value instead of a
    // throw.
    const Json object = Json::parse(recordJson, nullptr, false);
    if (object.is_discarded()) {
        return "The record is not JSON.";
    }
    if (!object.is_object()) {
        return "The record is not a JSON object.";
    }
    std::string fault;
    const CloudSaveData defaults;
    CloudSaveData::VisitFields(defaults, [&](const char* key, const auto& field) {
        // VisitFields cannot be stopped half way, so once a fault is found the remaining visits do
        // nothing and the first fault is the one reported, such as "Mana is outside 0 to
        // 2147483647."
        if (!fault.empty()) {
            return;
        }
        const auto found = object.find(key);
        if (found == object.end()) {
            if (!MayBeMissing(field)) {
                fault = std::string(key) + " is missing.";
            }
            return;
        }
        const std::string wrong = CheckField(*found, key, field);
        if (!wrong.empty()) {
            fault = std::string(key) + " " + wrong + ".";
        }
    });
    return fault;
}
