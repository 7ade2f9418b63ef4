// The tap handler of the main screen: turns up to three new touches a frame into gold (times the fever
// factor), shows the floating amount and the touch effect, and keeps the money read-outs current.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Process.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

class ClickMission;
class Fever;
class GoldPerSec;
class ParticleManager;
class Save;
class SoundManager;
class TextFader;

class Click : public engine::Component {
public:
    static constexpr int MAX_TOUCHES = 3;
    static constexpr double UPDATE_PERIOD = 0.3;
    static constexpr float SCORE_FADE_SECONDS = 0.5f;
    static constexpr std::string_view WON_PER_CLICK_TERM = "Won/Click";
    static constexpr std::string_view TOTAL_EARNED_TERM = "AssetTotalEarnedPrice";

    // Gold of one manual tap now: the stored gold per tap times the tap booster's and the fever's factors.
    double GPC() const;

    // Once per game start, after the game state has loaded and the gold per tap is set.
    void Init();
    void Clicked(engine::Vec2 pos);
    // One tap of the auto-click booster: the stored gold per tap times the tap booster's factor, no fever.
    void AutoClicked();
    void UpdateScreen();
    // Shows the mission card once the first worker is hired, drawing its first mission; hides it before.
    void CheckClickMission();

    // Scene references, set by the scene builder.
    engine::Text* goldDisplay = nullptr;
    engine::Text* gpc = nullptr;
    engine::Text* gpcScore = nullptr;
    engine::Text* totalAssetsEarnedCost = nullptr;
    Fever* fever = nullptr;
    ClickMission* clickMission = nullptr;
    GoldPerSec* gpsScript = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Process UpdateFunc();
    Save* GameState();

    ParticleManager* _particleManager = nullptr;
    engine::Camera* _camera = nullptr;
    SoundManager* _soundManager = nullptr;
    Save* _save = nullptr;
    TextFader* _scoreFader = nullptr;
    engine::ProcessHandle _updateFunc;
};
