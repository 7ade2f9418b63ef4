// The gold-for-advertisement offer on the main screen: a button that shows up two minutes after the start
// and then four minutes after each tap (never in the tutorial or before the intro story), and offers gold
// worth a share of every hired worker's gift price.
#pragma once

#include <array>

#include "data/AlbaConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

class AssetData;

class GetGoldAds : public engine::Component {
public:
    static constexpr float APPEAR_DELAY_FIRST = 120.0f;
    static constexpr float APPEAR_DELAY = 240.0f;
    // How often a held-back offer looks again whether the tutorial and the intro are over.
    static constexpr float RECHECK_DELAY = 5.0f;
    static constexpr int ANIMATION_CNT = 3;
    static constexpr std::array<float, AlbaConfig::ALBA_CNT> ALBAS_COEF{7.0f, 6.0f, 5.0f, 4.0f, 3.0f, 2.5f,
                                                                        2.0f, 1.5f, 1.0f, 0.6f, 0.4f};

    GetGoldAds() { SetWantsUpdate(false); }

    // The offer for these holdings: hired workers only.
    static double Offer(const AssetData& assets);

    void OnClickAds();

    // Scene references: the button and its animator, which has the triggers "1", "2" and "3".
    engine::GameObject* _btn = nullptr;
    engine::RectTransform* rt_btn = nullptr;
    engine::Animator* anim_btn = nullptr;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void StartAppearTimer(float delay);
    void OnAppear();

    engine::Vec2 _startPos;
    bool _hasStartPos = false;
    double _goldValue = 0.0;
    engine::TimerId cor_appearTimer = 0;
};
