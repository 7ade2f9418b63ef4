#include "economy/AssetData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/GameServices.h"
#include "core/Saturating.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/store/Preferences.h"

namespace {

constexpr int HAPPINESS_OWNED_LEVEL = 30;
constexpr int ALBA_LV20_BUFF_LEVEL = 20;

// The stored keys of one asset kind, built once.
struct KindKeys {
    std::vector<std::string> earnedPrice;
    std::vector<std::string> giftBuff;
    std::vector<std::string> havePurchased;
};

// A kind without a family of keys (no buff, no first-purchase flag) has an empty list.
std::vector<std::string> KeyList(std::string_view base, int count) {
    return base.empty() ? std::vector<std::string>{} : SaveKey::IndexedKeys(base, count);
}

KindKeys MakeKeys(eAssetType type, std::string_view earned, std::string_view buff,
                  std::string_view purchased) {
    const int count = AssetData::ItemCount(type);
    return KindKeys{KeyList(earned, count), KeyList(buff, count), KeyList(purchased, count)};
}

const KindKeys& KeysOf(eAssetType type) {
    static const std::array<KindKeys, 7> keys{
        KindKeys{},
        MakeKeys(eAssetType::Deer, SaveKey::Deer_Earned_Price, SaveKey::Deer_Gift_Buff,
                 SaveKey::Deer_Have_Purchased),
        MakeKeys(eAssetType::TreeDeco, SaveKey::TreeDeco_Earned_Price, SaveKey::TreeDeco_Gift_Buff,
                 SaveKey::TreeDeco_Have_Purchased),
        MakeKeys(eAssetType::Interior, SaveKey::Interior_Earned_Price, SaveKey::Interior_Gift_Buff,
                 SaveKey::Interior_Have_Purchased),
        MakeKeys(eAssetType::Happiness, SaveKey::Happiness_Earned_Price, {},
                 SaveKey::Happiness_Have_Purchased),
        MakeKeys(eAssetType::Factory, SaveKey::Factory_Earned_Price, SaveKey::Factory_Gift_Buff,
                 SaveKey::Factory_Have_Purchased),
        MakeKeys(eAssetType::ChainStore, SaveKey::ChainStore_Earned_Price, {}, {}),
    };
    return keys[static_cast<size_t>(ToInt(type))];
}

double EarnedPerSec(eAssetType type, int index) {
    switch (type) {
        case eAssetType::Deer:
            return Config::GetDeerEarnedPerSec(index);
        case eAssetType::TreeDeco:
            return Config::GetTreeDecoEarnedPerSec(index);
        case eAssetType::Interior:
            return Config::GetInteriorEarnedPerSec(index);
        case eAssetType::Happiness:
            return Config::GetHappinessEarnedPerSec(index);
        case eAssetType::Factory:
            return Config::GetFactoryEarnedPerSec(index);
        case eAssetType::ChainStore:
            return Config::GetChainStoreEarnedPerSec(index);
        case eAssetType::Alba:
            break;
    }
    return 0.0;
}

double PurchasePrice(eAssetType type, int index) {
    return type == eAssetType::ChainStore ? Config::CHAINSTORE_PRICE[static_cast<size_t>(index)]
                                          : Config::GetOldPrice(type, index);
}

struct BuffRule {
    float increment;
    float cap;
};

BuffRule BuffRuleOf(eAssetType type) {
    switch (type) {
        case eAssetType::Deer:
            return {Config::INCREASE_DEER_GIFT_BUFF_TICK, Config::MAX_DEER_GIFT_BUFF};
        case eAssetType::TreeDeco:
            return {Config::INCREASE_TREE_DECO_GIFT_BUFF_TICK, Config::MAX_TREE_DECO_GIFT_BUFF};
        case eAssetType::Interior:
            return {Config::INCREASE_INTERIOR_GIFT_BUFF_TICK, Config::MAX_INTERIOR_GIFT_BUFF};
        case eAssetType::Factory:
            return {Config::INCREASE_FACTORY_GIFT_BUFF_TICK, Config::MAX_FACTORY_GIFT_BUFF};
        default:
            return {0.0f, 0.0f};
    }
}

bool SavingPaused() {
    const Save* save = Save::Instance();
    return save != nullptr && save->IsSavePaused();
}

bool ValidIndex(eAssetType type, int index) {
    return index >= 0 && index < AssetData::ItemCount(type);
}

}  // namespace

AssetData::AssetData() {
    _albaDatas.reserve(AlbaConfig::ALBA_CNT);
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        _albaDatas.emplace_back(i, 0, 0, 0, AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[static_cast<size_t>(i)], 0,
                                0);
    }
}

int AssetData::ItemCount(eAssetType type) {
    switch (type) {
        case eAssetType::Alba:
            return AlbaConfig::ALBA_CNT;
        case eAssetType::Deer:
            return Config::DEER_CNT;
        case eAssetType::TreeDeco:
            return Config::TREE_DECO_CNT;
        case eAssetType::Interior:
            return Config::INTERIOR_CNT;
        case eAssetType::Happiness:
            return Config::HAPPINESS_CNT;
        case eAssetType::Factory:
            return Config::FACTORY_CNT;
        case eAssetType::ChainStore:
            return Config::CHAINSTORE_CNT;
    }
    return 0;
}

std::span<double> AssetData::Values(eAssetType type) {
    switch (type) {
        case eAssetType::Deer:
            return _deerEarnedPrice;
        case eAssetType::TreeDeco:
            return _treeDecoEarnedPrice;
        case eAssetType::Interior:
            return _interiorEarnedPrice;
        case eAssetType::Happiness:
            return _happinessEarnedPrice;
        case eAssetType::Factory:
            return _factoryEarnedPrice;
        case eAssetType::ChainStore:
            return _chainStoreEarnedPrice;
        case eAssetType::Alba:
            break;
    }
    return {};
}

std::span<const double> AssetData::EarnedPrices(eAssetType type) const {
    return const_cast<AssetData*>(this)->Values(type);
}

std::span<float> AssetData::Buffs(eAssetType type) {
    switch (type) {
        case eAssetType::Deer:
            return _deerGiftBuff;
        case eAssetType::TreeDeco:
            return _treeDecoGiftBuff;
        case eAssetType::Interior:
            return _interiorGiftBuff;
        case eAssetType::Factory:
            return _factoryGiftBuff;
        default:
            return {};
    }
}

void AssetData::Load() {
    const auto readInt = [](std::string_view base, int i, int maxValue) {
        return GameServices::ReadIntInRange(SaveKey::Indexed(base, i), 0, maxValue);
    };
    constexpr int COUNT_MAX = std::numeric_limits<int>::max();
    _albaDatas.clear();
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const auto ii = static_cast<size_t>(i);
        _albaDatas.emplace_back(
            i, readInt(SaveKey::AlbaLv, i, AlbaData::LEVEL_MAX),
            readInt(SaveKey::AlbaMakeGiftLv, i, AlbaData::MAKE_GIFT_LEVEL_MAX),
            readInt(SaveKey::AlbaKeepGiftLv, i, AlbaData::KEEP_GIFT_LEVEL_MAX),
            AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[ii], readInt(SaveKey::AlbaMadeGiftCnt, i, COUNT_MAX),
            readInt(SaveKey::AlbaCollectableGiftCnt, i, AlbaData::COLLECTABLE_GIFT_CNT_MAX));
        _happinessEarnedPrice[ii] =
            GameServices::ReadFiniteDouble(KeysOf(eAssetType::Happiness).earnedPrice[ii]);
    }
    for (eAssetType type : {eAssetType::Deer, eAssetType::TreeDeco, eAssetType::Interior, eAssetType::Factory,
                            eAssetType::ChainStore}) {
        const KindKeys& keys = KeysOf(type);
        std::span<double> values = Values(type);
        std::span<float> buffs = Buffs(type);
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = GameServices::ReadFiniteDouble(keys.earnedPrice[i]);
            if (!buffs.empty()) {
                buffs[i] =
                    GameServices::ReadFloatInRange(keys.giftBuff[i], 0.0f, Config::GetMaxAssetGiftBuff(type));
            }
        }
    }
}

void AssetData::SaveValues(eAssetType type) {
    store::Preferences& prefs = GameServices::Prefs();
    const KindKeys& keys = KeysOf(type);
    std::span<double> values = Values(type);
    for (size_t i = 0; i < values.size(); ++i) {
        prefs.SetDouble(keys.earnedPrice[i], values[i]);
    }
}

void AssetData::SaveTreeDeco() {
    SaveValues(eAssetType::TreeDeco);
}
void AssetData::SaveInterior() {
    SaveValues(eAssetType::Interior);
}
void AssetData::SaveDeer() {
    SaveValues(eAssetType::Deer);
}
void AssetData::SaveAlbaAndHappiness() {
    SaveValues(eAssetType::Happiness);
}
void AssetData::SaveFactory() {
    SaveValues(eAssetType::Factory);
}
void AssetData::SaveChainStore() {
    SaveValues(eAssetType::ChainStore);
}

bool AssetData::PurchaseAssetAndCheckHavePurchased(eAssetType type, int index) {
    IncreaseAssetEarnedPrice(type, index);
    IncreaseAssetGiftBuff(type, index);
    const KindKeys& keys = KeysOf(type);
    if (keys.havePurchased.empty() || !ValidIndex(type, index)) {
        return false;
    }
    store::Preferences& prefs = GameServices::Prefs();
    const std::string& key = keys.havePurchased[static_cast<size_t>(index)];
    if (prefs.GetBool(key, false)) {
        return false;
    }
    prefs.SetBool(key, true);
    prefs.Flush();
    if (Save* save = Save::Instance()) {
        save->firstPurchased.Invoke(type, index);
    }
    return true;
}

void AssetData::IncreaseAssetEarnedPrice(eAssetType type, int index) {
    if (SavingPaused() || !ValidIndex(type, index)) {
        return;
    }
    std::span<double> values = Values(type);
    if (values.empty()) {
        return;
    }
    const auto i = static_cast<size_t>(index);
    values[i] += EarnedPerSec(type, index);
    GameServices::Prefs().SetDouble(KeysOf(type).earnedPrice[i], values[i]);
}

void AssetData::IncreaseAssetGiftBuff(eAssetType type, int index) {
    if (SavingPaused() || !ValidIndex(type, index)) {
        return;
    }
    std::span<float> buffs = Buffs(type);
    if (buffs.empty()) {
        return;
    }
    const auto i = static_cast<size_t>(index);
    const BuffRule rule = BuffRuleOf(type);
    buffs[i] = std::min(buffs[i] + rule.increment, rule.cap);
    GameServices::Prefs().SetFloat(KeysOf(type).giftBuff[i], buffs[i]);
}

void AssetData::SellAsset(eAssetType type, int index) {
    const bool sellable = type != eAssetType::ChainStore && type != eAssetType::Alba;
    if (sellable) {
        if (!ValidIndex(type, index)) {
            return;
        }
        const auto i = static_cast<size_t>(index);
        std::span<double> values = Values(type);
        if (values[i] <= 0.0) {
            return;
        }
        store::Preferences& prefs = GameServices::Prefs();
        if (Save* save = Save::Instance()) {
            save->AddTeddy(PurchasePrice(type, index) + values[i], false);
        }
        values[i] = 0.0;
        prefs.SetDouble(KeysOf(type).earnedPrice[i], 0.0);
        if (std::span<float> buffs = Buffs(type); !buffs.empty()) {
            buffs[i] = 0.0f;
            prefs.SetFloat(KeysOf(type).giftBuff[i], 0.0f);
        }
    }
    GameServices::Prefs().Flush();
    if (Save* save = Save::Instance()) {
        save->holdingsChanged.Invoke();
    }
}

void AssetData::PurchaseChainStore(int index) {
    if (!ValidIndex(eAssetType::ChainStore, index)) {
        return;
    }
    const auto i = static_cast<size_t>(index);
    _chainStoreEarnedPrice[i] = Config::GetChainStoreEarnedPerSec(index);
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetDouble(KeysOf(eAssetType::ChainStore).earnedPrice[i], _chainStoreEarnedPrice[i]);
    prefs.Flush();
}

bool AssetData::IsAssetPurchased(eAssetType type, int index) const {
    if (type == eAssetType::Alba || !ValidIndex(type, index)) {
        return false;
    }
    const double value = EarnedPrices(type)[static_cast<size_t>(index)];
    if (type == eAssetType::Happiness) {
        return value > 0.0 && Alba(index).Level() >= HAPPINESS_OWNED_LEVEL;
    }
    return value > 0.0;
}

double AssetData::GetAssetEarnedPrice(eAssetType type, int index) const {
    if (type == eAssetType::Alba || !ValidIndex(type, index)) {
        return 0.0;
    }
    return EarnedPrices(type)[static_cast<size_t>(index)];
}

float AssetData::GetAssetGiftBuff(eAssetType type, int index) const {
    std::span<float> buffs = const_cast<AssetData*>(this)->Buffs(type);
    if (buffs.empty() || !ValidIndex(type, index)) {
        return 0.0f;
    }
    return buffs[static_cast<size_t>(index)];
}

int AssetData::GetAssetPurchasedCount(eAssetType type) const {
    const auto values = EarnedPrices(type);
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](double v) { return v > 0.0; }));
}

namespace {
double SumOwnedPrices(std::span<const double> values, eAssetType type) {
    double total = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] > 0.0) {
            total += PurchasePrice(type, static_cast<int>(i));
        }
    }
    return total;
}

double Sum(std::span<const double> values) {
    double total = 0.0;
    for (double v : values) {
        total += v;
    }
    return total;
}

float Sum(std::span<const float> values) {
    float total = 0.0f;
    for (float v : values) {
        total += v;
    }
    return total;
}
}  // namespace

double AssetData::DeerTotalPurchasePrice() const {
    return SumOwnedPrices(_deerEarnedPrice, eAssetType::Deer);
}
double AssetData::TreeDecoTotalPurchasePrice() const {
    return SumOwnedPrices(_treeDecoEarnedPrice, eAssetType::TreeDeco);
}
double AssetData::InteriorTotalPurchasePrice() const {
    return SumOwnedPrices(_interiorEarnedPrice, eAssetType::Interior);
}
double AssetData::HappinessTotalPurchasePrice() const {
    return SumOwnedPrices(_happinessEarnedPrice, eAssetType::Happiness);
}
double AssetData::FactoryTotalPurchasePrice() const {
    return SumOwnedPrices(_factoryEarnedPrice, eAssetType::Factory);
}
double AssetData::ChainStoreTotalPurchasePrice() const {
    return SumOwnedPrices(_chainStoreEarnedPrice, eAssetType::ChainStore);
}

double AssetData::DeerTotalEarnedPrice() const {
    return Sum(_deerEarnedPrice);
}
double AssetData::TreeDecoTotalEarnedPrice() const {
    return Sum(_treeDecoEarnedPrice);
}
double AssetData::InteriorTotalEarnedPrice() const {
    return Sum(_interiorEarnedPrice);
}
double AssetData::HappinessTotalEarnedPrice() const {
    return Sum(_happinessEarnedPrice);
}
double AssetData::FactoryTotalEarnedPrice() const {
    return Sum(_factoryEarnedPrice);
}
double AssetData::ChainStoreTotalEarnedPrice() const {
    return Sum(_chainStoreEarnedPrice);
}

float AssetData::DeerTotalGiftBuff() const {
    return Sum(_deerGiftBuff);
}
float AssetData::TreeDecoTotalGiftBuff() const {
    return Sum(_treeDecoGiftBuff);
}
float AssetData::InteriorTotalGiftBuff() const {
    return Sum(_interiorGiftBuff);
}
float AssetData::FactoryTotalGiftBuff() const {
    return Sum(_factoryGiftBuff);
}

double AssetData::TotalEarnedPrice() const {
    return TreeDecoTotalEarnedPrice() + InteriorTotalEarnedPrice() + DeerTotalEarnedPrice() +
           HappinessTotalEarnedPrice() + FactoryTotalEarnedPrice();
}

float AssetData::TotalGiftBuff() const {
    return DeerTotalGiftBuff() + TreeDecoTotalGiftBuff() + InteriorTotalGiftBuff() + FactoryTotalGiftBuff();
}

int AssetData::AlbaTotalLevel() const {
    int total = 0;
    for (const auto& alba : _albaDatas) {
        total += alba.Level();
    }
    return total;
}

int AssetData::MakeGiftTotalLevel() const {
    int total = 0;
    for (const auto& alba : _albaDatas) {
        total += alba.MakeGiftLevel();
    }
    return total;
}

int AssetData::KeepGiftTotalLevel() const {
    int total = 0;
    for (const auto& alba : _albaDatas) {
        total += alba.KeepGiftLevel();
    }
    return total;
}

int AssetData::GetTotalMadeGiftCnt() const {
    int total = 0;
    for (const auto& alba : _albaDatas) {
        total = Saturating::Add(total, alba.MadeGiftCnt());
    }
    return total;
}

bool AssetData::IsAlbaLv20Buffed(int index) const {
    return index >= 0 && index < AlbaConfig::ALBA_CNT && Alba(index).Level() >= ALBA_LV20_BUFF_LEVEL;
}

int AssetData::AlbaLv20BuffPercent() const {
    int percent = 0;
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        if (IsAlbaLv20Buffed(i)) {
            percent += AlbaConfig::ALBA_LV20_BUFF[static_cast<size_t>(i)];
        }
    }
    return percent;
}
