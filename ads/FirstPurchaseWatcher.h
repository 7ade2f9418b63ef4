// Hears every first purchase of an asset item: sends its analytics event and, after the very first
// reindeer, opens the rating popup a few seconds later.
#pragma once

#include "data/GameEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class FirstPurchaseWatcher : public engine::Component {
public:
    static constexpr double RATING_DELAY = 5.0;

    FirstPurchaseWatcher() { SetWantsUpdate(false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFirstPurchase(eAssetType type, int index);

    engine::Event<eAssetType, int>::ListenerId _listener = 0;
};
