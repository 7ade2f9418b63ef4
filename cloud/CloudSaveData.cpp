/*
 * Sizes a new record's lists from the balance tables and converts the record to and from JSON.
 * Both directions walk VisitFields, and overloads of ToValue and FromValue pick the form of each
 * member by its type, handling lists one element at a time. CheckCloudRecord builds a default
 * record too, so the lengths set in the constructor are also the ones a received record is
 * measured against.
 */
#include "cloud/CloudSaveData.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "data/GameEnums.h"

namespace {

using Json = nlohmann::ordered_json;

template <typename T>
constexpr bool IS_TEXT =
    std::is_same_v<T, CloudDouble> || std::is_same_v<T, CloudFloat> || std::is_same_v<T, CloudTime>;

template <typename T>
Json ToValue(const T& field) {
    if constexpr (IS_TEXT<T>) {
        return field.text.empty() ? Json(nullptr) : Json(field.text);
    } else {
        return Json(field);
    }
}

template <typename T>
Json ToValue(const std::vector<T>& field) {
    Json array = Json::array();
    for (const auto& element : field) {
        // Naming T turns an element of vector<bool>, which may be a proxy, into a plain bool.
        array.push_back(ToValue<T>(element));
    }
    return array;
}

template <typename T>
void FromValue(const Json& value, T& field) {
    if constexpr (IS_TEXT<T>) {
        field.text = value.is_null() ? std::string() : value.get<std::string>();
    } else {
        field = value.get<T>();
    }
}

// The list takes the length of the received array, not that of the tables, so it may end up longer
// than the constructor made it.
template <typename T>
void FromValue(const Json& value, std::vector<T>& field) {
    field.assign(value.size(), T{});
    for (size_t i = 0; i < value.size(); ++i) {
        // Read into a local first, because an element of vector<bool> is a packed bit and cannot
        // bind to the T& that FromValue needs.
        T element{};
        FromValue(value[i], element);
        field[i] = element;
    }
}

size_t CountOf(eAssetType type) {
    return static_cast<size_t>(AssetKinds::Of(type).count);
}

}  // namespace

// Lists start at full length with zeros, false flags and empty texts, so code that fills them can
// index straight away. A length changed here also changes what the record check accepts.
CloudSaveData::CloudSaveData()
    : AlbaLv(AlbaConfig::ALBA_CNT),
      AlbaMakeGiftLv(AlbaConfig::ALBA_CNT),
      AlbaKeepGiftLv(AlbaConfig::ALBA_CNT),
      AlbaMadeGiftCnt(AlbaConfig::ALBA_CNT),
      AlbaCollectableGiftCnt(AlbaConfig::ALBA_CNT),
      EndTime_AlbaAutoSell(AlbaConfig::ALBA_CNT),
      AchievementGetRewardStep(static_cast<size_t>(ToInt(eAchievementConditionType::Max))),
      AchievementValueCount(static_cast<size_t>(ToInt(eAchievementConditionType::Max))),
      Deer_Earned_Price(CountOf(eAssetType::Deer)),
      TreeDeco_Earned_Price(CountOf(eAssetType::TreeDeco)),
      Interior_Earned_Price(CountOf(eAssetType::Interior)),
      Happiness_Earned_Price(CountOf(eAssetType::Happiness)),
      Factory_Earned_Price(CountOf(eAssetType::Factory)),
      ChainStore_Earned_Price(CountOf(eAssetType::ChainStore)),
      Deer_Have_Purchased(CountOf(eAssetType::Deer)),
      TreeDeco_Have_Purchased(CountOf(eAssetType::TreeDeco)),
      Interior_Have_Purchased(CountOf(eAssetType::Interior)),
      Happiness_Have_Purchased(CountOf(eAssetType::Happiness)),
      Factory_Have_Purchased(CountOf(eAssetType::Factory)),
      Deer_Gift_Buff(CountOf(eAssetType::Deer)),
      TreeDeco_Gift_Buff(CountOf(eAssetType::TreeDeco)),
      Interior_Gift_Buff(CountOf(eAssetType::Interior)),
      Factory_Gift_Buff(CountOf(eAssetType::Factory)) {}

// ordered_json keeps keys as they were inserted, so the output follows the order of VisitFields;
// the plain json type would sort them by name.
std::string CloudSaveData::ToJson() const {
    Json object = Json::object();
    VisitFields(*this, [&](const char* key, const auto& field) { object[key] = ToValue(field); });
    return object.dump();
}

CloudSaveData CloudSaveData::FromJson(std::string_view json) {
    const Json object = Json::parse(json);
    // Starting from a full default record leaves an absent list at its table length, which
    // WriteData relies on when it indexes.
    CloudSaveData record;
    VisitFields(record, [&](const char* key, auto& field) {
        const auto found = object.find(key);
        if (found != object.end()) {
            FromValue(*found, field);
        }
    });
    return record;
}
