/*
 * Holds the workers and, for each asset kind, one running value per item plus a gift buff per item
 * where the kind has one. A value above 0 also marks the item as owned, so the counts and totals
 * are derived from the values and no separate ownership flag is kept. The constructor sizes the
 * lists, Load fills them from the preferences, and purchases and sales change them and write the
 * changed entry at once. First purchases and sales are then announced through Save's events, after
 * the new state is in place.
 */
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

// A happiness item counts as owned only once its worker has reached this level.
constexpr int HAPPINESS_OWNED_LEVEL = 30;
constexpr int ALBA_LV20_BUFF_LEVEL = 20;

// The stored keys of one asset kind, built once so the per-second writes build no strings. A kind
// without a family of keys (no buff, no first-purchase flag) has an empty list.
struct KindKeys {
    std::vector<std::string> earnedPrice;
    std::vector<std::string> giftBuff;
    std::vector<std::string> havePurchased;
};

std::vector<std::string> KeyList(std::string_view stem, int count) {
    return stem.empty() ? std::vector<std::string>{} : SaveKey::IndexedKeys(stem, count);
}

// Each entry goes to the slot of its enum number, so KeysOf finds it whatever the order of
// AssetKinds::All().
std::array<KindKeys, AssetKinds::KIND_CNT> MakeKeys() {
    std::array<KindKeys, AssetKinds::KIND_CNT> keys;
    for (const AssetKind& kind : AssetKinds::All()) {
        keys[static_cast<size_t>(ToInt(kind.type))] = {KeyList(kind.earnedPriceKey, kind.count),
                                                       KeyList(kind.giftBuffKey, kind.count),
                                                       KeyList(kind.havePurchasedKey, kind.count)};
    }
    return keys;
}

// The type is used as an index without a check, so callers test the kind or index first.
const KindKeys& KeysOf(eAssetType type) {
    static const std::array<KindKeys, AssetKinds::KIND_CNT> keys = MakeKeys();
    return keys[static_cast<size_t>(ToInt(type))];
}

// Without a Save instance nothing counts as paused.
bool SavingPaused() {
    const Save* save = Save::Instance();
    return save != nullptr && save->IsSavePaused();
}

// An unknown kind has an item count of 0, so every index fails here. That lets callers use
// AssetKinds::Of and KeysOf after this test.
bool ValidIndex(eAssetType type, int index) {
    return index >= 0 && index < AssetData::ItemCount(type);
}

// A kind whose items have a value: every kind but the workers.
bool HoldsValues(eAssetType type) {
    const AssetKind* kind = AssetKinds::Find(type);
    return kind != nullptr && kind->earning != eEarningRule::None;
}

}  // namespace

// Starts with unhired workers and zeroed lists of full length. Load relies on those lengths,
// because it loops over the lists and does not resize them.
AssetData::AssetData() {
    _albaDatas.reserve(AlbaConfig::ALBA_CNT);
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        _albaDatas.emplace_back(i, 0, 0, 0, AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[static_cast<size_t>(i)], 0,
                                0);
    }
    for (const AssetKind& kind : AssetKinds::Assets()) {
        const auto k = static_cast<size_t>(ToInt(kind.type));
        _earnedPrice[k].assign(static_cast<size_t>(kind.count), 0.0);
        // The empty list is how the other methods recognise a kind without a buff.
        _giftBuff[k].assign(kind.HasGiftBuff() ? static_cast<size_t>(kind.count) : 0, 0.0f);
    }
}

int AssetData::ItemCount(eAssetType type) {
    const AssetKind* kind = AssetKinds::Find(type);
    return kind != nullptr ? kind->count : 0;
}

// The span points into this object's own list, so writing through it changes the stored value. An
// unknown kind gives an empty span, over which loops do nothing.
std::span<double> AssetData::Values(eAssetType type) {
    return AssetKinds::Find(type) != nullptr
               ? std::span<double>(_earnedPrice[static_cast<size_t>(ToInt(type))])
               : std::span<double>();
}

std::span<const double> AssetData::EarnedPrices(eAssetType type) const {
    // Reuses the lookup above; the result is a span of const elements, so const callers cannot
    // write through it.
    return const_cast<AssetData*>(this)->Values(type);
}

std::span<float> AssetData::Buffs(eAssetType type) {
    return AssetKinds::Find(type) != nullptr ? std::span<float>(_giftBuff[static_cast<size_t>(ToInt(type))])
                                             : std::span<float>();
}

std::span<const float> AssetData::Buffs(eAssetType type) const {
    return const_cast<AssetData*>(this)->Buffs(type);
}

// Replaces the workers and overwrites every value and buff. The new workers have a cached gift
// price of 0, so SetAlbaTick must run for each of them afterwards.
void AssetData::Load() {
    const auto readInt = [](std::string_view base, int i, int maxValue) {
        return GameServices::ReadIntInRange(SaveKey::Indexed(base, i), 0, maxValue);
    };
    constexpr int COUNT_MAX = std::numeric_limits<int>::max();
    // Without this the loop would append a second set behind the constructor's workers. References
    // to the old workers end here.
    _albaDatas.clear();
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const auto ii = static_cast<size_t>(i);
        _albaDatas.emplace_back(
            i, readInt(SaveKey::AlbaLv, i, AlbaConfig::ALBA_MAX_LEVEL),
            readInt(SaveKey::AlbaMakeGiftLv, i, AlbaData::MAKE_GIFT_LEVEL_MAX),
            readInt(SaveKey::AlbaKeepGiftLv, i, AlbaData::KEEP_GIFT_LEVEL_MAX),
            AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[ii], readInt(SaveKey::AlbaMadeGiftCnt, i, COUNT_MAX),
            readInt(SaveKey::AlbaCollectableGiftCnt, i, AlbaData::COLLECTABLE_GIFT_CNT_MAX));
        // A happiness item shares its worker's index.
        Values(eAssetType::Happiness)[ii] =
            GameServices::ReadFiniteDouble(KeysOf(eAssetType::Happiness).earnedPrice[ii]);
    }
    for (const AssetKind& kind : AssetKinds::Assets()) {
        if (kind.type == eAssetType::Happiness) {
            continue;  // read with its worker above
        }
        const KindKeys& keys = KeysOf(kind.type);
        std::span<double> values = Values(kind.type);
        std::span<float> buffs = Buffs(kind.type);
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = GameServices::ReadFiniteDouble(keys.earnedPrice[i]);
            // The buff list is either as long as the value list or empty, so one test covers every
            // index.
            if (!buffs.empty()) {
                buffs[i] = GameServices::ReadFloatInRange(keys.giftBuff[i], 0.0f, kind.maxGiftBuff);
            }
        }
    }
}

// Writes the values only and does not flush. Buffs are written where they change, in
// IncreaseAssetGiftBuff and SellAsset.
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
// Only the happiness values need writing, as AlbaData stores each worker's levels and counts when
// they change.
void AssetData::SaveAlbaAndHappiness() {
    SaveValues(eAssetType::Happiness);
}
void AssetData::SaveFactory() {
    SaveValues(eAssetType::Factory);
}
void AssetData::SaveChainStore() {
    SaveValues(eAssetType::ChainStore);
}

// Returns true only for the first purchase ever of an item whose kind keeps such a flag. SellAsset
// leaves the flag alone, so buying, selling and buying again gives true, then false.
bool AssetData::PurchaseAssetAndCheckHavePurchased(eAssetType type, int index) {
    IncreaseAssetEarnedPrice(type, index);
    IncreaseAssetGiftBuff(type, index);
    if (!ValidIndex(type, index) || KeysOf(type).havePurchased.empty() || HasEverPurchased(type, index)) {
        return false;
    }
    store::Preferences& prefs = GameServices::Prefs();
    // Stored and flushed before the event, so a handler that asks HasEverPurchased already gets
    // true.
    prefs.SetBool(KeysOf(type).havePurchased[static_cast<size_t>(index)], true);
    prefs.Flush();
    if (Save* save = Save::Instance()) {
        save->firstPurchased.Invoke(type, index);
    }
    return true;
}

bool AssetData::HasEverPurchased(eAssetType type, int index) const {
    if (!ValidIndex(type, index)) {
        return false;
    }
    const std::vector<std::string>& keys = KeysOf(type).havePurchased;
    return !keys.empty() && GameServices::Prefs().GetBool(keys[static_cast<size_t>(index)], false);
}

// Adds one second of earnings to the item's value. With 100 per second the value goes from 0 to
// 100 to 200 over two calls, and the first of them makes the item owned.
void AssetData::IncreaseAssetEarnedPrice(eAssetType type, int index) {
    if (SavingPaused() || !HoldsValues(type) || !ValidIndex(type, index)) {
        return;
    }
    const auto i = static_cast<size_t>(index);
    std::span<double> values = Values(type);
    values[i] += AssetKinds::Of(type).EarnedPerSec(index);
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
    const AssetKind& kind = AssetKinds::Of(type);
    // The cap can be lower than one tick: with Config's interior figures, a tick of 20 and a cap
    // of 15, the first purchase gives min(0 + 20, 15) = 15 and later ones leave it there.
    buffs[i] = std::min(buffs[i] + kind.giftBuffTick, kind.maxGiftBuff);
    GameServices::Prefs().SetFloat(KeysOf(type).giftBuff[i], buffs[i]);
}

// Pays the item's price plus its accumulated value, then clears it. A price of 1000 with a value
// of 250 pays 1250. For a sellable kind, a bad index or an item that is not owned returns with no
// payment, flush or event.
void AssetData::SellAsset(eAssetType type, int index) {
    const AssetKind* kind = AssetKinds::Find(type);
    if (kind != nullptr && kind->sellable) {
        if (!ValidIndex(type, index)) {
            return;
        }
        const auto i = static_cast<size_t>(index);
        std::span<double> values = Values(type);
        // A sold item has the value 0, so a second sale of it stops here and pays nothing.
        if (values[i] <= 0.0) {
            return;
        }
        store::Preferences& prefs = GameServices::Prefs();
        if (Save* save = Save::Instance()) {
            save->AddTeddy(kind->Price(index) + values[i], false);
        }
        // Must follow the payment, which reads the value, and come before holdingsChanged, so that
        // handlers see the item as gone.
        values[i] = 0.0;
        prefs.SetDouble(KeysOf(type).earnedPrice[i], 0.0);
        if (std::span<float> buffs = Buffs(type); !buffs.empty()) {
            // Lowers TotalGiftBuff at once, but the workers' cached gift prices follow only when
            // SetAlbaTick is called again.
            buffs[i] = 0.0f;
            prefs.SetFloat(KeysOf(type).giftBuff[i], 0.0f);
        }
    }
    // Also reached for a kind that cannot be sold, where nothing has changed but the flush and the
    // event still happen.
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
    std::span<double> tills = Values(eAssetType::ChainStore);
    // Sets the till instead of adding to it. One second of earnings is enough to lift it above 0
    // and mark the store as owned; calling this for an owned store replaces what its till held.
    tills[i] = Config::GetChainStoreEarnedPerSec(index);
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetDouble(KeysOf(eAssetType::ChainStore).earnedPrice[i], tills[i]);
    prefs.Flush();
}

bool AssetData::IsAssetPurchased(eAssetType type, int index) const {
    if (!HoldsValues(type) || !ValidIndex(type, index)) {
        return false;
    }
    const double value = EarnedPrices(type)[static_cast<size_t>(index)];
    if (type == eAssetType::Happiness) {
        // A happiness item with a value above 0 is still not owned while its worker is at level
        // 29.
        return value > 0.0 && Alba(index).Level() >= HAPPINESS_OWNED_LEVEL;
    }
    return value > 0.0;
}

// 0 stands for an item not owned as well as for a bad index or a kind without values.
double AssetData::GetAssetEarnedPrice(eAssetType type, int index) const {
    if (!HoldsValues(type) || !ValidIndex(type, index)) {
        return 0.0;
    }
    return EarnedPrices(type)[static_cast<size_t>(index)];
}

float AssetData::GetAssetGiftBuff(eAssetType type, int index) const {
    std::span<const float> buffs = Buffs(type);
    if (buffs.empty() || !ValidIndex(type, index)) {
        return 0.0f;
    }
    return buffs[static_cast<size_t>(index)];
}

// Looks at the values alone. For happiness items it leaves out the worker's level, so it can be
// higher than the number IsAssetPurchased accepts.
int AssetData::GetAssetPurchasedCount(eAssetType type) const {
    const auto values = EarnedPrices(type);
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](double v) { return v > 0.0; }));
}

// Adds each owned item's price once, however high its value has grown: owned items priced 100 and
// 300 give 400.
double AssetData::TotalPurchasePrice(eAssetType type) const {
    const std::span<const double> values = EarnedPrices(type);
    double total = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] > 0.0) {
            total += AssetKinds::Of(type).Price(static_cast<int>(i));
        }
    }
    return total;
}

double AssetData::TotalEarnedPrice(eAssetType type) const {
    double total = 0.0;
    for (double v : EarnedPrices(type)) {
        total += v;
    }
    return total;
}

float AssetData::TotalGiftBuff(eAssetType type) const {
    float total = 0.0f;
    for (float v : Buffs(type)) {
        total += v;
    }
    return total;
}

double AssetData::DeerTotalPurchasePrice() const {
    return TotalPurchasePrice(eAssetType::Deer);
}
double AssetData::TreeDecoTotalPurchasePrice() const {
    return TotalPurchasePrice(eAssetType::TreeDeco);
}
double AssetData::InteriorTotalPurchasePrice() const {
    return TotalPurchasePrice(eAssetType::Interior);
}
double AssetData::HappinessTotalPurchasePrice() const {
    return TotalPurchasePrice(eAssetType::Happiness);
}
double AssetData::FactoryTotalPurchasePrice() const {
    return TotalPurchasePrice(eAssetType::Factory);
}
double AssetData::ChainStoreTotalPurchasePrice() const {
    return TotalPurchasePrice(eAssetType::ChainStore);
}

double AssetData::DeerTotalEarnedPrice() const {
    return TotalEarnedPrice(eAssetType::Deer);
}
double AssetData::TreeDecoTotalEarnedPrice() const {
    return TotalEarnedPrice(eAssetType::TreeDeco);
}
double AssetData::InteriorTotalEarnedPrice() const {
    return TotalEarnedPrice(eAssetType::Interior);
}
double AssetData::HappinessTotalEarnedPrice() const {
    return TotalEarnedPrice(eAssetType::Happiness);
}
double AssetData::FactoryTotalEarnedPrice() const {
    return TotalEarnedPrice(eAssetType::Factory);
}
double AssetData::ChainStoreTotalEarnedPrice() const {
    return TotalEarnedPrice(eAssetType::ChainStore);
}

float AssetData::DeerTotalGiftBuff() const {
    return TotalGiftBuff(eAssetType::Deer);
}
float AssetData::TreeDecoTotalGiftBuff() const {
    return TotalGiftBuff(eAssetType::TreeDeco);
}
float AssetData::InteriorTotalGiftBuff() const {
    return TotalGiftBuff(eAssetType::Interior);
}
float AssetData::FactoryTotalGiftBuff() const {
    return TotalGiftBuff(eAssetType::Factory);
}

// Chain-store tills are money waiting to be collected, not the worth of an asset. The kinds are added
// in this order so the double sum keeps its last bits.
double AssetData::TotalEarnedPrice() const {
    return TreeDecoTotalEarnedPrice() + InteriorTotalEarnedPrice() + DeerTotalEarnedPrice() +
           HappinessTotalEarnedPrice() + FactoryTotalEarnedPrice();
}

// Kinds without a buff add 0, in kind order as the single-precision sum always ran.
float AssetData::TotalGiftBuff() const {
    // The sum is in percent: buffs of 5, 10 and 15 make 30, which GetAlbaTickWithBuff turns into a
    // factor of 1.3.
    float total = 0.0f;
    for (const AssetKind& kind : AssetKinds::Assets()) {
        total += TotalGiftBuff(kind.type);
    }
    return total;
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
        // Each worker's count may go up to the int maximum, so a plain sum could overflow. The
        // level sums above add much smaller numbers.
        total = Saturating::Add(total, alba.MadeGiftCnt());
    }
    return total;
}

bool AssetData::IsAlbaLv20Buffed(int index) const {
    // The range test comes first because Alba(index) must not be reached with a bad index.
    return index >= 0 && index < AlbaConfig::ALBA_CNT && Alba(index).Level() >= ALBA_LV20_BUFF_LEVEL;
}

// The percentages are added, not multiplied: two workers at level 20 or above with 5 and 10 give
// 15. TotalGiftBuff does not include this figure.
int AssetData::AlbaLv20BuffPercent() const {
    int percent = 0;
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        if (IsAlbaLv20Buffed(i)) {
            percent += AlbaConfig::ALBA_LV20_BUFF[static_cast<size_t>(i)];
        }
    }
    return percent;
}
