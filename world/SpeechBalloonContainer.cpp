/*
 * Builds one hidden balloon per worker from a single template and hands them out in turn. Start
 * fills the list, and ShowSpeechBalloon then looks only at the balloon under _currentIndex.
 */
#include "world/SpeechBalloonContainer.h"

#include "data/AlbaConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "world/SpeechBalloon.h"

void SpeechBalloonContainer::Start() {
    engine::Resources& resources = GetRuntime().GetResources();
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        engine::GameObject* copy = resources.Instantiate(_template, &Owner());
        SpeechBalloon* balloon = copy != nullptr ? copy->GetComponent<SpeechBalloon>() : nullptr;
        if (balloon == nullptr) {
            GetRuntime().Log().Error("speech balloon template '" + _template + "' has no SpeechBalloon");
            return;
        }
        copy->SetActive(false);
        _speechBalloons.push_back(balloon);
    }
}

void SpeechBalloonContainer::ShowSpeechBalloon(std::string_view words, engine::Vec3 pos, int albaIndex) {
    if (_speechBalloons.empty()) {
        return;
    }
    SpeechBalloon* balloon = _speechBalloons[_currentIndex];
    // No other balloon is tried. The index stays where it is, so the next speech asks for this
    // same balloon again.
    if (balloon->Owner().ActiveSelf()) {
        return;
    }
    balloon->Owner().SetActive(true);
    balloon->SetBalloonInfo(words, pos, albaIndex);
    // Moves on only after a balloon was used. With three balloons the index runs 0, 1, 2 and back
    // to 0.
    _currentIndex = (_currentIndex + 1) % _speechBalloons.size();
}
