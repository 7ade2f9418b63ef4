// The buttons of the open main menu: the cheapest price of each kind (recomputed when something is
// bought, hired or levelled), the marks where the gold now covers it, the owned counts, and the lock
// covers of the kinds that open only after enough gifts.
#pragma once

#include <span>
#include <string_view>

#include "data/GameEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class AssetData;
class Save;

class MenuBtns : public engine::Component {
public:
    static constexpr float CHECK_SECONDS = 1.0f;
    // A cheapest price this low never raises a mark.
    static constexpr double MIN_MARK_PRICE = 10.0;
    static constexpr int TOTAL_GIFT_FONT_GROWTH = 4;
    static constexpr std::string_view TOTAL_GIFT_TERM = "TotalGiftCntFromAlbas";

    // Whether the kind of content lock `lockIndex` is still closed with `totalMadeGiftCnt` gifts made.
    static bool IsLocked(int lockIndex, int totalMadeGiftCnt);

    // Takes the game state and computes the prices and counts; once per game start.
    void Init();
    void UpdateMinCost();
    void UpdatePurchasedCountText();
    // Shows the marks for the current gold; true when a mark of a kind to buy or hire shows.
    bool CheckExclamationMark();
    // The smallest price of the table among the kind's items not owned; 0 when all are owned.
    double GetMinCost(std::span<const double> list, eAssetType assetType) const;
    // The lock covers and the made-gift count.
    void UpdateLockCovers();

    // Scene references, set by the scene builder.
    engine::GameObject* _albaExclamation = nullptr;
    engine::GameObject* _albaReinforceMark = nullptr;
    engine::GameObject* _deerExclamation = nullptr;
    engine::GameObject* _treeDecoExclamation = nullptr;
    engine::GameObject* _interiorExclamation = nullptr;
    engine::GameObject* _happinessExclamation = nullptr;
    engine::GameObject* _factoryExclamation = nullptr;
    engine::GameObject* _chainStoreExclamation = nullptr;
    engine::Text* txt_deerPurchased = nullptr;
    engine::Text* txt_treeDecoPurchased = nullptr;
    engine::Text* txt_interiorPurchased = nullptr;
    engine::Text* txt_happinessPurchased = nullptr;
    engine::Text* txt_factoryPurchased = nullptr;
    engine::Text* txt_chainStorePurchased = nullptr;
    engine::GameObject* _treeDecoLockBtn = nullptr;
    engine::GameObject* _interiorLockBtn = nullptr;
    engine::GameObject* _happinessLockBtn = nullptr;
    engine::GameObject* _factoryLockBtn = nullptr;
    engine::GameObject* _chainStoreLockBtn = nullptr;
    engine::Text* txt_totalMadeGiftCnt = nullptr;
    // Hidden and shown by the start-up and the tutorial.
    engine::GameObject* _albaBtn = nullptr;
    engine::GameObject* _lockToBtnsParentDuringtutorial = nullptr;

    // The cheapest prices; 0 means nothing to buy.
    double _albaEmployMinCost = 0.0;
    double _albaReinforceMinCost = 0.0;
    double _deerMinCost = 0.0;
    double _treeDecoMinCost = 0.0;
    double _interiorMinCost = 0.0;
    double _happinessMinCost = 0.0;
    double _factoryMinCost = 0.0;
    double _chainStoreMinCost = 0.0;

protected:
    // A menu opened after a pause shows its covers as they are now, not as they were.
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Names every scene reference the builder left empty, once.
    bool HasEveryReference();
    void ListenToHoldings();
    void StopListening();
    void UpdateAlbaMinCost();

    float _checkTime = 0.0f;
    Save* _save = nullptr;
    // The game state and every scene reference are there; until Init, nothing is shown.
    bool _ready = false;
    Save* _listenedSave = nullptr;
    engine::Event<>::ListenerId _holdingsListener = 0;
};
