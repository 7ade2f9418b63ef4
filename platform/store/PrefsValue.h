// One typed preferences value; the alternatives are in the order of eValueType, so index() is the type.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/Preferences.h"

namespace store {

using PrefsValue = std::variant<int, float, double, bool, std::string>;

static_assert(std::variant_size_v<PrefsValue> == static_cast<size_t>(eValueType::String) + 1);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<size_t>(eValueType::Double), PrefsValue>, double>);

inline eValueType TypeOf(const PrefsValue& value) {
    return static_cast<eValueType>(value.index());
}

// The names the store file uses for the types, indexed by eValueType.
inline constexpr std::array<std::string_view, 5> TYPE_NAMES{"int", "float", "double", "bool", "string"};

inline std::string_view TypeName(eValueType type) {
    return TYPE_NAMES[static_cast<size_t>(type)];
}

}  // namespace store
