// The fever gauge of the tap screen: taps fill it, each full gauge raises the fever level (up to 7) and
// with it the gold factor of a manual tap; the gauge drains all the time and a level fades when it runs dry.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Process.h"
#include "ui/LocalizeListener.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class SpriteAnimation;

class Fever : public engine::Component {
public:
    static constexpr int MAX_LEVEL = 7;
    static constexpr int LEVEL_CNT = MAX_LEVEL + 1;
    static constexpr float CLICK_TICK = 1.0f;
    static constexpr float COEF_OFF_FEVER = 3.0f;
    // The gauge counts as empty a little above zero, so a level always ends on a whole frame.
    static constexpr float EMPTY_GAUGE = 0.02f;
    static constexpr float RISE_GAUGE_START = 10.0f;
    static constexpr int MAX_LEVEL_FONT_GROWTH = 12;
    static constexpr std::string_view LEVEL_TERM = "Level";
    static constexpr std::string_view LEVEL_MAX_TERM = "Level Max";

    Fever();

    // The gold factor and the gauge size of a level; 1.0 and 50 outside the table.
    static double FeverCoefficientAt(int level);
    static int LevelUpNeedCntAt(int level);

    int FeverLevel() const { return _feverLevel; }
    double FeverCoefficient() const { return FeverCoefficientAt(_feverLevel); }
    int LevelUpNeedCnt() const { return LevelUpNeedCntAt(_feverLevel); }
    // Drain per second while a fever runs: level × 3, in single precision.
    float COEF_ON_FEVER() const { return static_cast<float>(_feverLevel) * 0.3f * 10.0f; }
    float DecreaseFeverCoef() const { return _decreaseFeverCoef; }
    int CurrentTouchCnt() const { return _currentTouchCnt; }
    bool IsDraining() const { return static_cast<bool>(_drain); }

    // Called by the tap handler's Init: level 0, gauge hidden.
    void Init();
    // Every manual tap, after it has been paid.
    void OnClicked();
    void SetFeverLevel(int level);

    // Scene references, set by the scene builder.
    engine::Slider* slider_fever = nullptr;
    engine::Image* img_sliderFill = nullptr;
    engine::Image* img_outLine = nullptr;
    engine::Animator* anim_feverObj = nullptr;
    engine::GameObject* _feverObj = nullptr;
    engine::Text* txt_coefficient = nullptr;
    engine::Text* txt_levelUpNeedCnt = nullptr;
    engine::GameObject* _content = nullptr;
    std::array<engine::Color, LEVEL_CNT> color_fillColorsToLevel{};
    std::array<engine::Color, LEVEL_CNT> color_outLineToLevel{};
    // Light i is lit from level i + 1.
    std::vector<engine::GameObject*> _lights;
    std::vector<SpriteAnimation*> uiSprAnim_lights;

protected:
    // The level's name follows a language switch at once, not only at the next level.
    void Start() override;
    void OnDestroy() override;
    // Hiding the gauge's owner ends its drain; the next tap at level 0 starts a new one.
    void OnDisable() override { _drain = {}; }

private:
    engine::Process DrainProcess();
    void ShowTouchCnt();
    // The slider holds the gauge value; its fill image shows it.
    void SetGauge(float value);
    void ShowCoefficient();
    void SetSpeeds();

    int _feverLevel = 0;
    float _coefTxtFontSize = 0.0f;
    int _currentTouchCnt = 0;
    float _decreaseFeverCoef = COEF_OFF_FEVER;
    engine::ProcessHandle _drain;
    // What the count text shows, so the drain rewrites it only when a number changes.
    int _shownTouchCnt = -1;
    int _shownNeedCnt = -1;
    LocalizeListener _language;
};
