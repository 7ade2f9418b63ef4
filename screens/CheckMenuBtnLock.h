// Announces once, on the message board, each content lock that opens during play: the kinds locked when
// the scene loaded are checked every second until none is left.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/Config.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class Save;

class CheckMenuBtnLock : public engine::Component {
public:
    static constexpr float CHECK_SECONDS = 1.0f;
    static constexpr float MESSAGE_SECONDS = 3.0f;
    static constexpr std::string_view UNLOCK_TERM = "@Unlock";
    static constexpr std::string_view TREE_DECO_TERM = "TreeDeco";
    static constexpr std::string_view INTERIOR_TERM = "Interior";
    static constexpr std::string_view HAPPINESS_TERM = "Happiness";
    static constexpr std::string_view FACTORY_TERM = "Factory";
    static constexpr std::string_view CHAIN_STORE_TERM = "ChainStore";
    // The localized names of the kinds, in the order of the content locks.
    static constexpr std::array<std::string_view, Config::CONTENT_LOCK_CNT> KIND_TERMS{
        TREE_DECO_TERM, INTERIOR_TERM, HAPPINESS_TERM, FACTORY_TERM, CHAIN_STORE_TERM};

    // Remembers which kinds are locked now; runs whenever a scene has loaded.
    void Init();
    bool IsWatching(int lockIndex) const { return _lockedOnGameStart[static_cast<size_t>(lockIndex)]; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // _bTreeDecoLockedOnGameStart ... _bChainStoreLockedOnGameStart, in the order of the locks.
    std::array<bool, Config::CONTENT_LOCK_CNT> _lockedOnGameStart{};
    Save* _save = nullptr;
    float _checkTime = 0.0f;
    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
};
