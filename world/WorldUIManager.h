// The world canvas's manager: the speech balloons and the pool of the workers' gift gauges.
#pragma once

#include "core/Singleton.h"

class ObjectSpawner;
class SpeechBalloonContainer;

class WorldUIManager : public Singleton<WorldUIManager> {
public:
    // Scene set-up.
    void SetSpeechBalloons(SpeechBalloonContainer* container) { _speechBalloonContainer = container; }
    void SetGiftGages(ObjectSpawner* container) { _giftGageContainer = container; }

    // Fills the gift-gauge pool; once per game start, before the world figures take their gauges.
    void Init();

    SpeechBalloonContainer* SpeechBalloons() const { return _speechBalloonContainer; }
    ObjectSpawner* GiftGages() const { return _giftGageContainer; }

protected:
    void Awake() override;

private:
    SpeechBalloonContainer* _speechBalloonContainer = nullptr;
    ObjectSpawner* _giftGageContainer = nullptr;
};
