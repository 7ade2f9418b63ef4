/*
 * Fills a worker's gauge while a gift is being made, adds the gift to the worker's data, and
 * pauses when no more can be kept. Init ties the gauge to its data and starts the endless making
 * process; TouchedForGiftObj collects the gifts, whether by touch or by auto-sell, and lets a full
 * gauge go on. The two sides meet in bCollectableGiftMax, which CheckFullness sets and collecting
 * clears, and in makeGiftCheckTime, the progress of the current gift.
 */
#include "world/GiftGage.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "data/AlbaConfig.h"
#include "data/GameEnums.h"
#include "economy/AlbaData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/services/Localization.h"
#include "ui/ParticleManager.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "world/AlbaAutoSellTimers.h"
#include "world/GiftObj.h"

int GiftGage::NearlyFullCnt(const AlbaData& data) {
    // The cast drops the fraction, so the threshold rounds down.
    return static_cast<int>(static_cast<float>(data.KeepableGiftCnt(0)) * NEARLY_FULL_SHARE);
}

int GiftGage::AutoSellLevel() {
    return AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[static_cast<size_t>(
        ToInt(eAlbaLevelAchieveEvent::AvailablePurchase))];
}

void GiftGage::Init(AlbaData& data, GiftObj* giftObj) {
    _soundManager = SoundManager::Instance();
    _data = &data;
    _giftObj = giftObj;
    if (_giftObj != nullptr) {
        _giftObj->SetGiftGage(this);
    }
    SetTimeToMake();
    SetFill(0.0f);
    RefreshCount();
    // A repeated Init must end the earlier process, or two would advance the same progress.
    StopProcess(_makeProcess);
    bCollectableGiftMax = false;
    SetGageSprite(false);
    _makeProcess = StartProcess(MakeGiftProcess());
    // A countdown may already be running when the gauge is set up. This comes last because
    // switching auto-sell on can collect at once, which needs the data and the gift object in
    // place.
    if (const AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance();
        timers != nullptr && timers->IsRemainedTime(data.Index())) {
        SetAutoSell(true);
    }
}

void GiftGage::SetTimeToMake() {
    if (_data == nullptr) {
        return;
    }
    timeToMakeGift = _data->TimeToMakeGift(0);
    // The making process uses these two stored values, not the data. For 4 seconds the factor is
    // 0.25, so a progress of 3 fills three quarters.
    MAXVALUE_INTERPOLATE_COEF = 1.0f / timeToMakeGift;
}

engine::Process GiftGage::MakeGiftProcess() {
    makeGiftCheckTime = 0.0f;
    CheckFullness();
    while (true) {
        co_await engine::NextFrame{};
        // Full: no time is added until the gifts are collected, but the process stays alive to
        // resume.
        if (bCollectableGiftMax) {
            continue;
        }
        // The booster scales time, not the gift's length: at 2, a 4 second gift takes 2 seconds.
        makeGiftCheckTime += static_cast<float>(GetRuntime().DeltaTime()) * boosterCoef;
        // Strictly more than the making time: a progress that lands exactly on it waits a frame.
        if (makeGiftCheckTime > timeToMakeGift) {
            MakeOneGift();
        }
        // Tested again because MakeOneGift may just have filled the store; its full bar must not
        // be overwritten with the reset progress.
        if (!bCollectableGiftMax) {
            SetFill(MAXVALUE_INTERPOLATE_COEF * makeGiftCheckTime);
        }
    }
}

void GiftGage::MakeOneGift() {
    // Time beyond the making time is dropped, not carried over to the next gift.
    makeGiftCheckTime = 0.0f;
    _data->MakeGift();
    // Auto-sell collects the new gift straight away and silently, so fullness needs no check on
    // that path.
    if (bAutoSell && _data->Level() >= AutoSellLevel()) {
        TouchedForGiftObj(false);
    } else {
        CheckFullness();
    }
    RefreshCount();
}

void GiftGage::CheckFullness() {
    if (_data == nullptr) {
        return;
    }
    if (_data->IsCollectableGiftMax()) {
        // Stops the making process from adding time.
        bCollectableGiftMax = true;
        SetFill(1.0f);
        if (_giftObj != nullptr) {
            _giftObj->PlayExpandObj();
        }
        SetGageSprite(true);
        makeGiftCheckTime = timeToMakeGift;
        return;
    }
    // Nearly full already shows the full picture and the swelling gift, though making goes on.
    const bool nearlyFull = _data->CollectableGiftCnt() >= NearlyFullCnt(*_data);
    if (nearlyFull) {
        if (_giftObj != nullptr) {
            _giftObj->PlayExpandObj();
        }
        SetGageSprite(true);
    }
    if (clickIcon != nullptr) {
        clickIcon->SetActive(nearlyFull);
    }
}

void GiftGage::TouchedForGiftObj(bool isSound) {
    if (_data == nullptr || _data->CollectableGiftCnt() <= 0) {
        return;
    }
    if (anim_coin != nullptr) {
        anim_coin->Owner().SetActive(true);
        anim_coin->SetTrigger(SHOW_TRIGGER);
    }
    if (txt_gold != nullptr) {
        // Worked out before CollectGift, while the count still covers the gifts being sold: 4
        // gifts at a tick of 50 show the text for 200.
        txt_gold->SetText(ConvertUnit::ConvertCash(
            _data->AlbaTick() * static_cast<double>(_data->CollectableGiftCnt()), GOLD_UNIT_CNT, true));
    }
    _data->CollectGift(0);
    RefreshCount();
    if (_giftObj != nullptr) {
        _giftObj->StopExpandObj();
    }
    if (ParticleManager* particles = ParticleManager::Instance()) {
        engine::Vec3 at = GetTransform().Position();
        at.y += COIN_PARTICLE_RAISE;
        particles->PlayParticle(ePARTICLE::Coin, at, false, false);
    }
    if (isSound && _soundManager != nullptr) {
        StartProcess(CoinSoundProcess());
    }
    SetGageSprite(false);
    // Only a full gauge starts over. Collecting earlier keeps the progress, so a gift 3 seconds
    // into its 4 is not set back.
    if (bCollectableGiftMax) {
        makeGiftCheckTime = 0.0f;
        SetFill(0.0f);
    }
    bCollectableGiftMax = false;
    if (clickIcon != nullptr) {
        clickIcon->SetActive(false);
    }
}

engine::Process GiftGage::CoinSoundProcess() {
    for (int i = 0; i < COIN_SOUND_CNT; ++i) {
        // The pause falls between sounds, not before the first; the sounds overlap, so none cuts
        // off the one before.
        if (i > 0) {
            co_await engine::WaitSeconds(COIN_SOUND_GAP);
        }
        // Looked up again: the sound manager may be gone after the first coin.
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->SoundPlay(eEffectSound::Coin, true);
        }
    }
}

void GiftGage::SetAutoSell(bool isAutoSell) {
    // The flag is kept even below the needed level, so selling begins once the worker reaches it.
    bAutoSell = isAutoSell;
    if (bAutoSell && _data != nullptr && _data->Level() >= AutoSellLevel()) {
        TouchedForGiftObj(true);
    }
}

void GiftGage::CheckAutoSellWhenLevelAchieveAutoSellLevel() {
    // Equality, not at least: this acts on the level that unlocks auto-sell, and sells what had
    // piled up until then. Above it, MakeOneGift sells each gift as it is made.
    if (bAutoSell && _data != nullptr && _data->Level() == AutoSellLevel()) {
        TouchedForGiftObj(true);
    }
}

void GiftGage::SetPos(engine::Vec3 pos) {
    GetTransform().SetPosition({pos.x, pos.y, 0.0f});
    // On the world canvas the layout, not the transform, places the gauge: its offset from the
    // parent's centre in canvas units.
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr || canvas->renderMode != engine::eRenderMode::WorldSpace) {
        return;
    }
    const engine::Vec3 origin = canvas->GetTransform().Position();
    const engine::Vec3 scale = canvas->GetTransform().LossyScale();
    // World units covered by one canvas unit, including the canvas's own scale; the offset is
    // divided by it, so zero must be ruled out first.
    const float ux = canvas->worldUnitsPerPixel * scale.x;
    const float uy = canvas->worldUnitsPerPixel * scale.y;
    if (ux == 0.0f || uy == 0.0f) {
        return;
    }
    const engine::GameObject* parent = Owner().Parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vec2 parentCenter =
        parentRect != nullptr ? parentRect->CanvasRect().Center() : engine::Vec2{};
    // With both anchors in the middle, the anchored position counts from the parent's centre,
    // which is why that centre is subtracted. At 0.01 world units per canvas unit, a point 2 to
    // the right of the canvas origin lies at 200; with the parent's centre at 50, the offset is
    // 150.
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = engine::Vec2{(pos.x - origin.x) / ux, (pos.y - origin.y) / uy} - parentCenter;
}

void GiftGage::RefreshCount() {
    if (txt_collectableGiftCnt == nullptr || _data == nullptr) {
        return;
    }
    txt_collectableGiftCnt->SetText(std::to_string(_data->CollectableGiftCnt()) +
                                    GameServices::Localization().Get(COUNT_TERM));
}

void GiftGage::SetGageSprite(bool isFull) {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (img_fill != nullptr && sprites != nullptr) {
        img_fill->sprite = sprites->GetGiftMaxGage(isFull);
    }
}

void GiftGage::SetFill(float amount) {
    if (img_fill != nullptr) {
        img_fill->SetFillAmount(amount);
    }
}
