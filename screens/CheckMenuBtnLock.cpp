/*
 * Compares the made-gift count with a remembered set of closed locks and posts a message for each
 * one that has opened since. Each scene load takes a new snapshot through Init, which also
 * supplies the save that Update needs and decides whether Update runs at all. Update clears
 * entries as their locks open.
 */
#include "screens/CheckMenuBtnLock.h"

#include <algorithm>

#include "core/GameServices.h"
#include "core/Save.h"
#include "economy/AssetData.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Localization.h"
#include "screens/MenuBtns.h"
#include "screens/TermText.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void CheckMenuBtnLock::Awake() {
    _sceneListener = GetRuntime().Scenes().sceneLoaded.AddListener([this](const std::string&) { Init(); });
}

void CheckMenuBtnLock::OnDestroy() {
    // The listener captures this component, so it must not stay registered after the component is
    // gone.
    GetRuntime().Scenes().sceneLoaded.RemoveListener(_sceneListener);
}

void CheckMenuBtnLock::Init() {
    _save = Save::Instance();
    const int made = _save != nullptr ? _save->GetAssetData().GetTotalMadeGiftCnt() : 0;
    for (int i = 0; i < Config::CONTENT_LOCK_CNT; ++i) {
        // Locks already open at load are stored as false, so they are not announced.
        _lockedOnGameStart[static_cast<size_t>(i)] = MenuBtns::IsLocked(i, made);
    }
    _checkTime = 0.0f;
    SetWantsUpdate(std::ranges::any_of(_lockedOnGameStart, [](bool locked) { return locked; }));
}

void CheckMenuBtnLock::Update() {
    _checkTime += static_cast<float>(GetRuntime().DeltaTime());
    if (_checkTime <= CHECK_SECONDS || _save == nullptr) {
        return;
    }
    _checkTime = 0.0f;
    const int made = _save->GetAssetData().GetTotalMadeGiftCnt();
    UIManager* ui = UIManager::Instance();
    Popups* popups = ui != nullptr ? ui->_popups : nullptr;
    bool anyLocked = false;
    for (int i = 0; i < Config::CONTENT_LOCK_CNT; ++i) {
        bool& locked = _lockedOnGameStart[static_cast<size_t>(i)];
        if (locked && !MenuBtns::IsLocked(i, made)) {
            // Cleared before the popup check, so an opening is handled once, whether or not a
            // board can show it.
            locked = false;
            if (popups != nullptr) {
                const std::string kind = GameServices::Localization().Get(KIND_TERMS[static_cast<size_t>(i)]);
                popups->ShowMessageBoard(TermText::WithValue(UNLOCK_TERM, kind), MESSAGE_SECONDS);
            }
        }
        anyLocked = anyLocked || locked;
    }
    // Made gifts never go down, so once everything is open there is nothing left to watch this run.
    if (!anyLocked) {
        SetWantsUpdate(false);
    }
}
