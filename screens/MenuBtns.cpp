/*
 * Works out the cheapest price still on offer for each kind and compares it with the gold to drive
 * the marks, and keeps the owned counts and lock covers up to date. Init has to come first: it
 * takes the save, checks the scene references and sets _ready, without which the update methods
 * return at once. After that, prices are recomputed when the save reports changed holdings, marks
 * when CheckExclamationMark is called, and covers on enable and on a timer.
 */
#include "screens/MenuBtns.h"

#include <array>
#include <string>

#include "core/Save.h"
#include "core/Util.h"
#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "data/Config.h"
#include "economy/AssetData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "play/NumberText.h"
#include "screens/TermText.h"

namespace {

// The menu's part of one asset kind: its cheapest price, its mark and its owned count; the rest (price
// table, item count, content lock) is the kind's row in AssetKinds.
struct KindRow {
    // The row itself is temporary, but minCost points at the field in MenuBtns, so writing through
    // it changes the stored price.
    const AssetKind& kind;
    double* minCost;
    engine::GameObject* mark;
    engine::Text* count;
};

// Pairs each kind with its own price field, mark and count text, so the loops below need no case
// per kind. The workers are not among the rows; their prices and marks are handled separately.
std::array<KindRow, 6> KindRows(MenuBtns& m) {
    using K = AssetKinds;
    return {{
        {K::Of(eAssetType::Deer), &m._deerMinCost, m._deerExclamation, m.txt_deerPurchased},
        {K::Of(eAssetType::TreeDeco), &m._treeDecoMinCost, m._treeDecoExclamation, m.txt_treeDecoPurchased},
        {K::Of(eAssetType::Interior), &m._interiorMinCost, m._interiorExclamation, m.txt_interiorPurchased},
        {K::Of(eAssetType::Happiness), &m._happinessMinCost, m._happinessExclamation,
         m.txt_happinessPurchased},
        {K::Of(eAssetType::Factory), &m._factoryMinCost, m._factoryExclamation, m.txt_factoryPurchased},
        {K::Of(eAssetType::ChainStore), &m._chainStoreMinCost, m._chainStoreExclamation,
         m.txt_chainStorePurchased},
    }};
}

// The order must match the content lock indices, because callers use one index for both the cover
// and IsLocked.
std::array<engine::GameObject*, Config::CONTENT_LOCK_CNT> LockCovers(const MenuBtns& m) {
    return {m._treeDecoLockBtn, m._interiorLockBtn, m._happinessLockBtn, m._factoryLockBtn,
            m._chainStoreLockBtn};
}

// Both comparisons are strict. With a price of 500, 500 gold shows no mark and 501 does; a price
// of 0, meaning nothing to buy, fails the first test however much gold there is.
bool Marked(double minCost, double gold) {
    return minCost > MenuBtns::MIN_MARK_PRICE && gold > minCost;
}

// A running minimum that starts at 0 ("nothing to buy") and takes the first candidate.
void TakeMin(double& m, double candidate) {
    if (m == 0.0 || candidate < m) {
        m = candidate;
    }
}

}  // namespace

bool MenuBtns::IsLocked(int lockIndex, int totalMadeGiftCnt) {
    // The range test guards the table read and makes an index outside the table count as open, so
    // a kind without a valid lock index is not held back. For a lock that needs 100 gifts, 99 is
    // still locked and 100 is open.
    return lockIndex >= 0 && lockIndex < Config::CONTENT_LOCK_CNT &&
           totalMadeGiftCnt < Config::CONTENT_LOCK_OPEN_CONDITION_CNT[static_cast<size_t>(lockIndex)];
}

void MenuBtns::Init() {
    _save = Save::Instance();
    // Must be set before the updates below, which do nothing while it is false. One missing
    // reference is enough to keep it false, which is why those methods can use the references
    // without checking them.
    _ready = _save != nullptr && HasEveryReference();
    ListenToHoldings();
    UpdateMinCost();
    UpdatePurchasedCountText();
    UpdateLockCovers();
}

// Collects the names of all missing references before logging, so one error line lists the lot
// instead of stopping at the first.
bool MenuBtns::HasEveryReference() {
    std::string missing;
    const auto need = [&missing](const void* reference, std::string_view name) {
        if (reference == nullptr) {
            missing += missing.empty() ? "" : ", ";
            missing += name;
        }
    };
    need(_albaExclamation, "_albaExclamation");
    need(_albaReinforceMark, "_albaReinforceMark");
    need(txt_totalMadeGiftCnt, "txt_totalMadeGiftCnt");
    for (const KindRow& row : KindRows(*this)) {
        need(row.mark, std::string(row.kind.name) + " mark");
        need(row.count, std::string(row.kind.name) + " count");
    }
    const auto covers = LockCovers(*this);
    for (int i = 0; i < Config::CONTENT_LOCK_CNT; ++i) {
        need(covers[static_cast<size_t>(i)], std::string(AssetKinds::OfContentLock(i)->name) + " lock cover");
    }
    if (!missing.empty()) {
        GetRuntime().Log().Error("the menu buttons show nothing: they have no " + missing);
    }
    return missing.empty();
}

void MenuBtns::ListenToHoldings() {
    // A repeated Init with the same save keeps its single listener; a different save drops the old
    // registration first.
    if (_listenedSave == _save) {
        return;
    }
    StopListening();
    _listenedSave = _save;
    // The callback refreshes prices only; the owned counts change when UpdatePurchasedCountText is
    // called.
    _holdingsListener =
        _save != nullptr ? _save->holdingsChanged.AddListener([this] { UpdateMinCost(); }) : 0;
}

void MenuBtns::OnDestroy() {
    StopListening();
}

void MenuBtns::StopListening() {
    // The game state may already be gone when the whole runtime is torn down.
    if (_listenedSave != nullptr && Save::Instance() == _listenedSave) {
        _listenedSave->holdingsChanged.RemoveListener(_holdingsListener);
    }
    _listenedSave = nullptr;
    _holdingsListener = 0;
}

void MenuBtns::UpdateMinCost() {
    if (!_ready) {
        return;
    }
    UpdateAlbaMinCost();
    for (const KindRow& row : KindRows(*this)) {
        *row.minCost = GetMinCost(row.kind.prices, row.kind.type);
    }
}

void MenuBtns::UpdateAlbaMinCost() {
    const std::vector<AlbaData>& albas = _save->GetAssetData().AlbaDatas();
    const int openLevel = AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[ToInt(eAlbaLevelAchieveEvent::NextAlbaOpen)];
    // Both minimums restart from 0 on each pass; otherwise a price that is no longer on offer
    // could remain the lowest.
    _albaEmployMinCost = 0.0;
    _albaReinforceMinCost = 0.0;
    for (size_t i = 0; i < albas.size(); ++i) {
        const AlbaData& alba = albas[i];
        if (alba.Level() == 0) {
            // A worker not yet hired is on offer only if first in line or if the one before has
            // reached the opening level. With an opening level of 10 and workers at 12, 0 and 0,
            // only the second one's price counts.
            if (i == 0 || albas[i - 1].Level() >= openLevel) {
                TakeMin(_albaEmployMinCost, AlbaConfig::ALBA_COST[i]);
            }
            continue;
        }
        // The first rule that applies is taken, so a worker offers one of its three prices at most.
        double& m = _albaReinforceMinCost;
        const double level = alba.LevelUpCost();
        const double makeGift = alba.MakeGiftLevelUpCost();
        const double keepGift = alba.KeepGiftLevelUpCost();
        // With m at 300, a worker offering 400, 250 and 150 lowers it to 250: the level price is
        // no improvement, the make-gift price is, and the third is not looked at. While m is still
        // 0, the last branch takes the level price as the starting value.
        if (m > level) {
            m = level;
        } else if (m > makeGift && !alba.IsMakeGiftMaxLevel()) {
            m = makeGift;
        } else if (m > keepGift && !alba.IsKeepGiftMaxLevel()) {
            m = keepGift;
        } else if (m == 0.0) {
            m = level;
        }
    }
}

double MenuBtns::GetMinCost(std::span<const double> list, eAssetType assetType) const {
    double m = 0.0;
    if (!_ready) {
        return m;
    }
    const AssetData& assets = _save->GetAssetData();
    for (size_t i = 0; i < list.size(); ++i) {
        // The position in the price table is also the item's index. For prices 100, 250 and 400
        // with only the first item owned, the result is 250.
        if (!assets.IsAssetPurchased(assetType, static_cast<int>(i))) {
            TakeMin(m, list[i]);
        }
    }
    return m;
}

void MenuBtns::UpdatePurchasedCountText() {
    if (!_ready) {
        return;
    }
    const AssetData& assets = _save->GetAssetData();
    for (const KindRow& row : KindRows(*this)) {
        row.count->SetText("( " + std::to_string(assets.GetAssetPurchasedCount(row.kind.type)) + " / " +
                           std::to_string(row.kind.prices.size()) + " )");
    }
}

bool MenuBtns::CheckExclamationMark() {
    if (!_ready) {
        return false;
    }
    const double gold = _save->Teddy();
    const int made = _save->GetAssetData().GetTotalMadeGiftCnt();
    // Set apart from the result: an affordable upgrade shows its own mark but does not make this
    // method return true.
    _albaReinforceMark->SetActive(Marked(_albaReinforceMinCost, gold));
    bool any = Marked(_albaEmployMinCost, gold);
    _albaExclamation->SetActive(any);
    for (const KindRow& row : KindRows(*this)) {
        // The mark is worked out before it is merged into the result, so each row's object is
        // updated even after an earlier one has turned the result true.
        const bool marked = Marked(*row.minCost, gold) && !IsLocked(row.kind.contentLock, made);
        row.mark->SetActive(marked);
        any = any || marked;
    }
    return any;
}

void MenuBtns::UpdateLockCovers() {
    if (!_ready) {
        return;
    }
    const int made = _save->GetAssetData().GetTotalMadeGiftCnt();
    const auto covers = LockCovers(*this);
    for (int i = 0; i < Config::CONTENT_LOCK_CNT; ++i) {
        covers[static_cast<size_t>(i)]->SetActive(IsLocked(i, made));
    }
    // The enlarged size goes into the string's formatting and fontSize is only read, so repeated
    // calls do not keep growing the number. A text of size 20 shows its count at 24.
    const std::string count = Util::GetFormatColorSizeStr(
        txt_totalMadeGiftCnt->fontSize + TOTAL_GIFT_FONT_GROWTH, "red", NumberText::Grouped(made));
    txt_totalMadeGiftCnt->SetText(TermText::WithValue(TOTAL_GIFT_TERM, count));
}

void MenuBtns::OnEnable() {
    // An enable that comes before Init is harmless, since UpdateLockCovers returns while _ready is
    // false.
    UpdateLockCovers();
}

void MenuBtns::Update() {
    _checkTime += static_cast<float>(GetRuntime().DeltaTime());
    if (_checkTime > CHECK_SECONDS) {
        _checkTime = 0.0f;
        UpdateLockCovers();
    }
}
