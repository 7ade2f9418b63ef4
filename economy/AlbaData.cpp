/*
 * Works out one worker's upgrade costs, gift time, capacity and gift price from its levels and the
 * balance tables, and writes changed levels and counts to the preferences under that worker's
 * keys. MakeGift adds to the waiting gifts until capacity is reached, and CollectGift pays them
 * out at the cached price. Only SetAlbaTick sets that price, so it has to run before the first
 * collection and again after a level or buff change. Nothing here flushes the store.
 */
#include "economy/AlbaData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/GameServices.h"
#include "core/Saturating.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/AlbaConfig.h"
#include "platform/store/Preferences.h"

namespace {

constexpr double WORKER0_HIRING_PRICE = 10000.0;

struct AlbaKeys {
    std::vector<std::string> level = SaveKey::IndexedKeys(SaveKey::AlbaLv, AlbaConfig::ALBA_CNT);
    std::vector<std::string> makeGiftLevel =
        SaveKey::IndexedKeys(SaveKey::AlbaMakeGiftLv, AlbaConfig::ALBA_CNT);
    std::vector<std::string> keepGiftLevel =
        SaveKey::IndexedKeys(SaveKey::AlbaKeepGiftLv, AlbaConfig::ALBA_CNT);
    std::vector<std::string> madeGiftCnt =
        SaveKey::IndexedKeys(SaveKey::AlbaMadeGiftCnt, AlbaConfig::ALBA_CNT);
    std::vector<std::string> collectableGiftCnt =
        SaveKey::IndexedKeys(SaveKey::AlbaCollectableGiftCnt, AlbaConfig::ALBA_CNT);
};

// Built on the first call and kept, so making or collecting a gift builds no key strings.
const AlbaKeys& Keys() {
    static const AlbaKeys keys;
    return keys;
}

// The balance was tuned with a float power that was rounded from a double one; keep those digits. Past the
// float range the power is infinite (a double beyond it has no float to round to).
float FloatPow(float base, int exponent) {
    const double power = std::pow(static_cast<double>(base), static_cast<double>(exponent));
    return power <= std::numeric_limits<float>::max() ? static_cast<float>(power)
                                                      : std::numeric_limits<float>::infinity();
}

}  // namespace

AlbaData::AlbaData(int index, int albaLv, int makeGiftLv, int keepGiftLv, float defaultTimeToMakeGift,
                   int madeGiftCount, int collectableGiftCount)
    : _level(albaLv),
      _index(index),
      _makeGiftLevel(makeGiftLv),
      _keepGiftLevel(keepGiftLv),
      _defaultTimeToMakeGift(defaultTimeToMakeGift),
      _madeGiftCnt(madeGiftCount),
      _collectableGiftCnt(collectableGiftCount) {}

// An exponential part plus a part that grows with the level. At level 1 the power is 1.05 and h is
// 0, so worker 0 pays 0.3 * 1.05 + 0.01 = 0.325 of its base cost and the others 0.115. Level 0
// gives the hiring price.
double AlbaData::LevelUpCost() const {
    const double cost = AlbaConfig::ALBA_COST[static_cast<size_t>(_index)];
    if (_level == 0) {
        return _index == 0 ? WORKER0_HIRING_PRICE : cost;
    }
    const double p = static_cast<double>(FloatPow(1.05f, _level));
    const double g = _index == 0 ? 0.3 : 0.1;
    const double h = static_cast<double>(static_cast<float>(_level - 1) * 0.5f);
    return cost * p * g + cost * _level * 0.01 * (h + 1.0);
}

// At level 1 this is 2 * 0.15 = 0.3 of the base cost, plus 100,000.
double AlbaData::MakeGiftLevelUpCost() const {
    return (_makeGiftLevel + 1) * 0.15 * AlbaConfig::ALBA_COST[static_cast<size_t>(_index)] + 100000.0;
}

double AlbaData::KeepGiftLevelUpCost() const {
    return (_keepGiftLevel + 1) * 0.1 * AlbaConfig::ALBA_COST[static_cast<size_t>(_index)] + 100000.0;
}

// Level 1 takes exactly the default time because of the - 1; level 41 is 40 steps of coef shorter.
float AlbaData::TimeToMakeGift(int addLv) const {
    const float coef = AlbaConfig::DECREASE_MAKE_GIFT_COEF[static_cast<size_t>(_index)];
    return _defaultTimeToMakeGift - coef * static_cast<float>(_makeGiftLevel + addLv - 1);
}

int AlbaData::KeepableGiftCnt(int addLv) const {
    return _keepGiftLevel + addLv + 9;
}

bool AlbaData::IsCollectableGiftMax() const {
    return _collectableGiftCnt >= _keepGiftLevel + 9;
}

// The bonus c is 1% per level above the first and stops at 3, reached at level 301. The lower
// clamp matters at level 0, where the difference is -1.
double AlbaData::GetAlbaTickAddLv(int addLv) const {
    const size_t i = static_cast<size_t>(_index);
    const float c = std::clamp(static_cast<float>(addLv + _level - 1) * 0.01f, 0.0f, 3.0f);
    return AlbaConfig::ALBA_TICK[i] * (_level + addLv) * (1.0 + static_cast<double>(c)) +
           AlbaConfig::ALBA_COST[i] * 0.02;
}

double AlbaData::GetAlbaTickWithBuff(bool withTotalGiftBuff, int addLv) const {
    const Save* save = Save::Instance();
    const double buff =
        withTotalGiftBuff && save ? static_cast<double>(save->GetAssetData().TotalGiftBuff()) : 0.0;
    return GetAlbaTickAddLv(addLv) * (1.0 + buff * 0.01);
}

// A buff of 20 and a coef of 2 give 1.2 * 2 = 2.4 times the base price.
void AlbaData::SetAlbaTick(float coef, float totalGiftBuff) {
    _albaTick =
        (1.0 + static_cast<double>(totalGiftBuff) * 0.01) * GetAlbaTickAddLv(0) * static_cast<double>(coef);
}

void AlbaData::LevelUp() {
    store::Preferences& prefs = GameServices::Prefs();
    const size_t i = static_cast<size_t>(_index);
    _level += 1;
    // Reaching level 1 is the hiring: both gift levels start at 1 here, which gives a capacity of
    // 10.
    if (_level == 1) {
        _makeGiftLevel = 1;
        _keepGiftLevel = 1;
        prefs.SetInt(Keys().makeGiftLevel[i], _makeGiftLevel);
        prefs.SetInt(Keys().keepGiftLevel[i], _keepGiftLevel);
    }
    prefs.SetInt(Keys().level[i], _level);
}

void AlbaData::MakeGiftLevelUp() {
    _makeGiftLevel = std::min(_makeGiftLevel + 1, MAKE_GIFT_LEVEL_MAX);
    GameServices::Prefs().SetInt(Keys().makeGiftLevel[static_cast<size_t>(_index)], _makeGiftLevel);
}

void AlbaData::KeepGiftLevelUp() {
    _keepGiftLevel = std::min(_keepGiftLevel + 1, KEEP_GIFT_LEVEL_MAX);
    GameServices::Prefs().SetInt(Keys().keepGiftLevel[static_cast<size_t>(_index)], _keepGiftLevel);
}

void AlbaData::MakeGift() {
    if (_collectableGiftCnt >= _keepGiftLevel + 9) {
        return;
    }
    // The made total has no cap of its own, hence Saturating::Add; the waiting count is bounded by
    // the test above.
    _madeGiftCnt = Saturating::Add(_madeGiftCnt, 1);
    _collectableGiftCnt += 1;
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetInt(Keys().madeGiftCnt[static_cast<size_t>(_index)], _madeGiftCnt);
    prefs.SetInt(Keys().collectableGiftCnt[static_cast<size_t>(_index)], _collectableGiftCnt);
}

// With a price of 500 and 7 gifts waiting, a cnt of 3 pays 1500 and leaves 4. A negative cnt
// changes nothing.
void AlbaData::CollectGift(int cnt) {
    Save* save = Save::Instance();
    if (cnt == 0) {
        if (save) {
            save->AddTeddy(_albaTick * _collectableGiftCnt, false);
        }
        // Cleared only after the payment, which reads this count.
        _collectableGiftCnt = 0;
    } else if (cnt > 0 && _collectableGiftCnt >= cnt) {
        if (save) {
            save->AddTeddy(_albaTick * cnt, false);
        }
        _collectableGiftCnt -= cnt;
    }
    GameServices::Prefs().SetInt(Keys().collectableGiftCnt[static_cast<size_t>(_index)], _collectableGiftCnt);
}

void AlbaData::AddMadeGiftCnt(int cnt) {
    _madeGiftCnt = Saturating::Add(_madeGiftCnt, cnt);
    GameServices::Prefs().SetInt(Keys().madeGiftCnt[static_cast<size_t>(_index)], _madeGiftCnt);
}
