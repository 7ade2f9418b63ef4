// A worker's figure in the world, also used for Santa: it shows its level decorations, speaks a short
// line from time to time while it is shown, and runs at the make-gift-time booster's speed.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Process.h"
#include "world/WorldObject.h"

namespace engine {
class GameObject;
}
class AlbaData;
class GiftGage;
class GiftObj;
class ObjectSpawner;
class PoolingObject;
class WorldAlbas;

class WorldAlba : public WorldObject {
public:
    static constexpr float DEFAULT_SPEECH_DELAY = 60.0f;
    // Added to the delay: a speech comes 30 to 120 seconds after the last one.
    static constexpr float SPEECH_DELAY_MIN_OFFSET = -30.0f;
    static constexpr float SPEECH_DELAY_MAX_OFFSET = 60.0f;
    static constexpr int SPEECH_LINE_CNT = 4;
    static constexpr const char* SANTA_NAME = "Santa";
    static constexpr const char* SANTA_SPEECH_TERM_PREFIX = "Santa_Speech_";
    static constexpr const char* ALBA_SPEECH_TERM_PREFIX = "Alba_Speech_";

    void SetSpeechBalloonPos(engine::GameObject* speechBalloonPos) {
        trs_speechBalloonPos = speechBalloonPos;
    }
    void SetGiftGagePos(engine::GameObject* giftGagePos) { trs_giftGagePos = giftGagePos; }
    void SetLevelOpenObjects(engine::GameObject* lvOpenObj1, engine::GameObject* lvOpenObj2);
    void SetGiftObj(GiftObj* giftObj) { _giftObj = giftObj; }
    // The touchable gift beside the figure; the tutorial points at the first worker's.
    GiftObj* GetGiftObj() const { return _giftObj; }

    void Init(int index) override;
    void OnEnableEvent() override;
    // Shows the level decorations the worker has reached.
    void CheckLevelEvent();
    // Puts the gift gauge back over the figure, after the camera moved.
    void SetGiftPos();
    // The gauge taken from the pool at set-up; nullptr without one or once the pool was dropped.
    PoolingObject* GiftGage() const;
    // The same gauge as the gift gauge it is, or nullptr.
    ::GiftGage* Gage() const;
    // The gauge's making speed follows the make-gift-time booster.
    void SetBoosterCoef(float coef);
    void ShowSpeech();
    // The term of one of this figure's lines, 1 to SPEECH_LINE_CNT.
    std::string SpeechTerm(int line) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Process SpeechProcess();
    // Looked up each time: the game state is made anew on every start-up, and this figure outlives it.
    AlbaData* Data() const;

    engine::Vec3 GiftGagePos() const;
    void SetGiftGageActive(bool active);

    engine::GameObject* trs_speechBalloonPos = nullptr;
    engine::GameObject* trs_giftGagePos = nullptr;
    PoolingObject* _giftGage = nullptr;
    GiftObj* _giftObj = nullptr;
    // The pool the gauge came from: a scene load drops its objects, so the gauge is only used while
    // the pool is the world canvas's and still holds it.
    ObjectSpawner* _giftGagePool = nullptr;
    engine::GameObject* _lvOpenObj1 = nullptr;
    engine::GameObject* _lvOpenObj2 = nullptr;
    float _delay = DEFAULT_SPEECH_DELAY;
    // Santa is never given an index and has no worker state.
    bool _bWorker = false;
    WorldAlbas* _group = nullptr;
};
