/*
 * Switches one milestone star's object on and off and reads its state back from that object,
 * counting a missing star as off.
 */
#include "screens/AlbaReinforcementPopupMissionStar.h"

#include "platform/engine/GameObject.h"

void AlbaReinforcementPopupMissionStar::On() {
    if (_star != nullptr) {
        _star->SetActive(true);
    }
}

void AlbaReinforcementPopupMissionStar::Off() {
    if (_star != nullptr) {
        _star->SetActive(false);
    }
}

bool AlbaReinforcementPopupMissionStar::IsOn() const {
    return _star != nullptr && _star->ActiveSelf();
}
