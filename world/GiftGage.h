// A hired worker's gift gauge over its figure: it fills while the worker makes a gift, counts the gifts
// waiting, tells the gift object to pulse when the worker is nearly full, and pays them out when touched.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Process.h"
#include "ui/PoolingObject.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AlbaData;
class GiftObj;
class SoundManager;

class GiftGage : public PoolingObject {
public:
    // From this share of the worker's capacity the gift invites a touch.
    static constexpr float NEARLY_FULL_SHARE = 0.8f;
    // The coin burst of a collection rises this far above the gauge.
    static constexpr float COIN_PARTICLE_RAISE = 2.0f;
    static constexpr int COIN_SOUND_CNT = 3;
    static constexpr double COIN_SOUND_GAP = 0.1;
    static constexpr int GOLD_UNIT_CNT = 2;
    static constexpr std::string_view COUNT_TERM = "Count";
    static constexpr std::string_view SHOW_TRIGGER = "Show";

    // The whole part of 80 % of the capacity, in single precision as the gauge has always counted it.
    static int NearlyFullCnt(const AlbaData& data);
    // Auto-sell collects only from workers at this level or above.
    static int AutoSellLevel();

    // Binds the gauge to a worker and its gift; the making starts over from an empty gauge.
    void Init(AlbaData& data, GiftObj* giftObj);
    // 1 normally; the make-gift-time booster's factor while it runs.
    void SetBoosterCoef(float coef) { boosterCoef = coef; }
    // Re-reads the making time, after a make-gift level-up.
    void SetTimeToMake();
    void SetAutoSell(bool isAutoSell);
    // After a level-up: a worker that just reached the auto-sell level pays out what it holds.
    void CheckAutoSellWhenLevelAchieveAutoSellLevel();
    // Collects every waiting gift; nothing happens without one.
    void TouchedForGiftObj(bool isSound);
    // Stands at a world point, drawn on the world canvas.
    void SetPos(engine::Vec3 pos);

    const AlbaData* Data() const { return _data; }
    bool IsAutoSell() const { return bAutoSell; }
    float BoosterCoef() const { return boosterCoef; }
    float MakeGiftCheckTime() const { return makeGiftCheckTime; }
    bool IsCollectableGiftMax() const { return bCollectableGiftMax; }

    // Scene references, set by the template.
    engine::Image* img_fill = nullptr;
    engine::Text* txt_collectableGiftCnt = nullptr;
    engine::Text* txt_gold = nullptr;
    engine::Animator* anim_coin = nullptr;
    engine::GameObject* clickIcon = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    engine::Process MakeGiftProcess();
    engine::Process CoinSoundProcess();
    void MakeOneGift();
    void CheckFullness();
    void RefreshCount();
    void SetGageSprite(bool isFull);
    void SetFill(float amount);

    AlbaData* _data = nullptr;
    GiftObj* _giftObj = nullptr;
    SoundManager* _soundManager = nullptr;
    engine::ProcessHandle _makeProcess;
    float timeToMakeGift = 1.0f;
    float MAXVALUE_INTERPOLATE_COEF = 1.0f;
    bool bAutoSell = false;
    // Set right after Init by the figure: until then nothing is made.
    float boosterCoef = 0.0f;
    bool bCollectableGiftMax = false;
    float makeGiftCheckTime = 0.0f;
};
