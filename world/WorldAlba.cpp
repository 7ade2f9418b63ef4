/*
 * Ties a worker's figure to its saved state, its pooled gift gauge and its speech. Init takes a
 * gauge from the pool, OnEnableEvent then shows it and binds it to the worker's data, and
 * OnDisable hides it again. Access to the gauge goes through GiftGage(), which checks on each call
 * that the pool still holds it. Separately, OnEnable starts a process that waits, speaks and waits
 * again, sending its lines to the shared balloons of the world canvas.
 */
#include "world/WorldAlba.h"

#include "core/GameServices.h"
#include "core/Save.h"
#include "data/AlbaConfig.h"
#include "data/GameEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Localization.h"
#include "ui/ObjectSpawner.h"
#include "ui/PoolingObject.h"
#include "world/GiftGage.h"
#include "world/GiftObj.h"
#include "world/SpeechBalloonContainer.h"
#include "world/WorldAlbas.h"
#include "world/WorldUIManager.h"

namespace {

int LevelOf(eAlbaLevelAchieveEvent event) {
    return AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[static_cast<size_t>(ToInt(event))];
}

}  // namespace

void WorldAlba::SetLevelOpenObjects(engine::GameObject* lvOpenObj1, engine::GameObject* lvOpenObj2) {
    _lvOpenObj1 = lvOpenObj1;
    _lvOpenObj2 = lvOpenObj2;
}

void WorldAlba::Init(int index) {
    // Shown first so that the figure is set up with every decoration in place; the level check hides
    // the ones not reached yet.
    for (engine::GameObject* decoration : {_lvOpenObj1, _lvOpenObj2}) {
        if (decoration != nullptr) {
            decoration->SetActive(true);
        }
    }
    WorldObject::Init(index);
    _group = Owner().GetComponentInParent<WorldAlbas>();
    // Must be set before Data() is called below, since Data() returns nullptr while it is false.
    _bWorker = true;
    WorldUIManager* ui = WorldUIManager::Instance();
    _giftGagePool = ui != nullptr ? ui->GiftGages() : nullptr;
    _giftGage = _giftGagePool != nullptr ? _giftGagePool->PullObj(GiftGagePos()) : nullptr;
    const AlbaData* data = Data();
    // A worker at level 0 has a gauge pulled for it as well; it stays hidden together with the
    // gift until OnEnableEvent shows both.
    if (data == nullptr || data->Level() == 0) {
        SetGiftGageActive(false);
    }
}

PoolingObject* WorldAlba::GiftGage() const {
    // Only while the world canvas still holds the pool: a replaced world's figures reach no gauge.
    const WorldUIManager* ui = WorldUIManager::Instance();
    if (_giftGage == nullptr || _giftGagePool == nullptr || ui == nullptr ||
        ui->GiftGages() != _giftGagePool) {
        return nullptr;
    }
    // The kept pointer is only compared with the pool's objects, not followed, so a gauge that is
    // no longer in the pool ends as nullptr.
    for (const PoolingObject* pooled : _giftGagePool->Objects()) {
        if (pooled == _giftGage) {
            return _giftGage;
        }
    }
    return nullptr;
}

engine::Vec3 WorldAlba::GiftGagePos() const {
    const engine::GameObject& at = trs_giftGagePos != nullptr ? *trs_giftGagePos : Owner();
    return at.GetTransform().Position();
}

::GiftGage* WorldAlba::Gage() const {
    return dynamic_cast<::GiftGage*>(GiftGage());
}

// The gift is switched even when GiftGage() finds no gauge, so a figure without one can still show
// its gift.
void WorldAlba::SetGiftGageActive(bool active) {
    if (PoolingObject* gauge = GiftGage()) {
        gauge->Owner().SetActive(active);
    }
    // The gift stands beside the worker exactly while its gauge is shown.
    if (_giftObj != nullptr) {
        _giftObj->Owner().SetActive(active);
    }
}

void WorldAlba::SetGiftPos() {
    // A pooled object that is a ::GiftGage is moved through its own SetPos; one of another type
    // has its transform moved directly.
    if (::GiftGage* gage = Gage()) {
        gage->SetPos(GiftGagePos());
    } else if (PoolingObject* gauge = GiftGage()) {
        gauge->GetTransform().SetPosition(GiftGagePos());
    }
}

void WorldAlba::SetBoosterCoef(float coef) {
    SetAnimationSpeed(coef);
    if (::GiftGage* gage = Gage()) {
        gage->SetBoosterCoef(coef);
    }
}

AlbaData* WorldAlba::Data() const {
    Save* save = Save::Instance();
    // Santa's _index stays at its default 0, so without the _bWorker test Santa would read the
    // first worker's state. The size test covers an index beyond the saved workers.
    if (!_bWorker || save == nullptr || _index >= static_cast<int>(save->GetAssetData().AlbaDatas().size())) {
        return nullptr;
    }
    return &save->GetAssetData().Alba(_index);
}

void WorldAlba::OnEnableEvent() {
    AlbaData* data = Data();
    if (data == nullptr || data->Level() <= 0) {
        return;
    }
    SetGiftGageActive(true);
    if (::GiftGage* gage = Gage()) {
        // The game state is made anew at every start-up; the gauge binds to the worker of this one.
        gage->Init(*data, _giftObj);
    }
    // A coefficient given to the group before its set-up was only stored there and reaches the
    // figure here. Without a group the speed is 1.
    SetBoosterCoef(_group != nullptr ? _group->BoosterCoef() : 1.0f);
    SetGiftPos();
}

// Without data the level counts as 0. The comparison includes the threshold: if it were 10, level
// 9 would hide the decoration and level 10 show it.
void WorldAlba::CheckLevelEvent() {
    const AlbaData* data = Data();
    const int level = data != nullptr ? data->Level() : 0;
    if (_lvOpenObj1 != nullptr) {
        _lvOpenObj1->SetActive(level >= LevelOf(eAlbaLevelAchieveEvent::OpenSubObj1));
    }
    if (_lvOpenObj2 != nullptr) {
        _lvOpenObj2->SetActive(level >= LevelOf(eAlbaLevelAchieveEvent::OpenSubObj2));
    }
}

void WorldAlba::OnEnable() {
    // A hidden figure's process stops with it, so each showing starts the timer afresh.
    StartProcess(SpeechProcess());
}

// OnEnable does not bring the gauge back. Whoever activates the figure again has to call
// OnEnableEvent too, as WorldAlbas::ShowObj does.
void WorldAlba::OnDisable() {
    // The speech process stops by itself with the figure.
    SetGiftGageActive(false);
}

engine::Process WorldAlba::SpeechProcess() {
    while (true) {
        const float offset = GetRuntime().GetRandom().Range(SPEECH_DELAY_MIN_OFFSET, SPEECH_DELAY_MAX_OFFSET);
        // The wait comes before the speech, so a figure just shown stays silent at first: at the
        // default delay for at least 60 - 30 = 30 seconds.
        co_await engine::WaitSeconds(_delay + offset);
        ShowSpeech();
    }
}

std::string WorldAlba::SpeechTerm(int line) const {
    if (Owner().Name() == SANTA_NAME) {
        return SANTA_SPEECH_TERM_PREFIX + std::to_string(line);
    }
    return ALBA_SPEECH_TERM_PREFIX + std::to_string(_index) + "_" + std::to_string(line);
}

void WorldAlba::ShowSpeech() {
    WorldUIManager* ui = WorldUIManager::Instance();
    SpeechBalloonContainer* balloons = ui != nullptr ? ui->SpeechBalloons() : nullptr;
    if (balloons == nullptr) {
        return;
    }
    // The lines are numbered 1 to 4, so this relies on Range leaving out its upper bound for
    // integers, here 5.
    const int line = GetRuntime().GetRandom().Range(1, SPEECH_LINE_CNT + 1);
    const engine::GameObject& at = trs_speechBalloonPos != nullptr ? *trs_speechBalloonPos : Owner();
    balloons->ShowSpeechBalloon(GameServices::Localization().Get(SpeechTerm(line)),
                                at.GetTransform().Position(), _index);
}
