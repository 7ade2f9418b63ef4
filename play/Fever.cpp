/*
 * Runs the fever gauge: taps push a slider up, a per-frame process pulls it down, and the fever
 * level follows. OnClicked starts the process with the first tap at level 0 and raises the level;
 * DrainProcess lowers it and ends itself once level 0 runs empty. Both go through SetFeverLevel,
 * which resets the gauge and then updates colours, drain rate, text and speeds. They share the
 * slider value and _currentTouchCnt, which the drain overwrites with the whole part of the gauge.
 */
#include "play/Fever.h"

#include <algorithm>
#include <string>

#include "core/GameServices.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/NumberText.h"
#include "ui/SoundManager.h"
#include "ui/SpriteAnimation.h"
#include "world/WorldManager.h"

namespace {

constexpr std::array<double, Fever::LEVEL_CNT> FEVER_COEFFICIENT{1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0};
constexpr std::array<int, Fever::LEVEL_CNT> LEVEL_UP_NEED_CNT{50, 50, 100, 200, 300, 400, 600, 600};
constexpr int FAST_LIGHTS_LEVEL = 5;

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

double Fever::FeverCoefficientAt(int level) {
    return level >= 1 && level <= MAX_LEVEL ? FEVER_COEFFICIENT[static_cast<size_t>(level)] : 1.0;
}

// The table is read from level 2 on: levels 0 and 1 both need 50, level 2 needs 100, and levels 6
// and 7 share 600.
int Fever::LevelUpNeedCntAt(int level) {
    return level >= 2 && level <= MAX_LEVEL ? LEVEL_UP_NEED_CNT[static_cast<size_t>(level)] : 50;
}

Fever::Fever() : _language([this] { ShowCoefficient(); }) {
    SetWantsUpdate(false);
}

void Fever::Start() {
    _language.Listen(GetRuntime());
}

void Fever::OnDestroy() {
    _language.Stop();
}

void Fever::Init() {
    StopProcess(_drain);
    _drain = {};
    // Cleared before SetFeverLevel(0) below so that old and new level are equal there, which
    // empties the gauge instead of setting it just under full.
    _feverLevel = 0;
    ShowTouchCnt();
    // Taken once: a second start while the text is grown for the top level must not keep that size.
    if (_coefTxtFontSize == 0.0f && txt_coefficient != nullptr) {
        _coefTxtFontSize = static_cast<float>(txt_coefficient->fontSize);
    }
    Show(_content, false);
    SetFeverLevel(0);
}

void Fever::OnClicked() {
    if (slider_fever == nullptr) {
        return;
    }
    // No level lies above this one, so a tap only buys time; the count is left for the drain to
    // rewrite.
    if (_feverLevel == MAX_LEVEL) {
        SetGauge(slider_fever->Value() + CLICK_TICK);
        return;
    }
    if (_feverLevel == 0 && !_drain) {
        _drain = StartProcess(DrainProcess());
    }
    SetGauge(slider_fever->Value() + CLICK_TICK);
    _currentTouchCnt += static_cast<int>(CLICK_TICK);
    if (_currentTouchCnt >= LevelUpNeedCnt() && _feverLevel < MAX_LEVEL) {
        SetFeverLevel(_feverLevel + 1);
    }
}

void Fever::SetFeverLevel(int level) {
    level = std::clamp(level, 0, MAX_LEVEL);
    const int old = _feverLevel;
    _feverLevel = level;
    if (level < MAX_LEVEL) {
        if (slider_fever != nullptr) {
            const float max = static_cast<float>(LevelUpNeedCntAt(level));
            slider_fever->SetMaxValue(max);
            // A rise starts the new gauge at 10, a fall starts it one below its size, and an
            // unchanged level empties it. Falling from 3 to 2 gives size 100 and value 99.
            SetGauge(old < level ? RISE_GAUGE_START : (old == level ? 0.0f : max - 1.0f));
        }
        _currentTouchCnt = 0;
        if (txt_coefficient != nullptr) {
            txt_coefficient->fontSize = static_cast<int>(_coefTxtFontSize);
        }
    } else if (txt_coefficient != nullptr) {
        txt_coefficient->fontSize = static_cast<int>(_coefTxtFontSize) + MAX_LEVEL_FONT_GROWTH;
    }
    if (img_sliderFill != nullptr) {
        img_sliderFill->color = color_fillColorsToLevel[static_cast<size_t>(level)];
    }
    if (img_outLine != nullptr) {
        img_outLine->color = color_outLineToLevel[static_cast<size_t>(level)];
    }
    // COEF_ON_FEVER reads _feverLevel, so this must follow its assignment above. Level 1 drains 3
    // a second, as level 0 does, and level 7 drains 21.
    _decreaseFeverCoef = level < 1 ? COEF_OFF_FEVER : COEF_ON_FEVER();
    Show(_feverObj, level >= 1);
    ShowCoefficient();
    SetSpeeds();
}

void Fever::SetSpeeds() {
    const float speed = static_cast<float>(_feverLevel) * 0.1f + 1.0f;
    const float worldSpeed = _feverLevel < 1 ? 1.0f : speed;
    if (SoundManager* sound = SoundManager::Instance(); sound != nullptr && sound->bgmusic != nullptr) {
        sound->bgmusic->pitch = worldSpeed;
    }
    if (WorldManager* world = WorldManager::Instance()) {
        world->SetAnimationSpeedToAll(worldSpeed);
    }
    if (anim_feverObj != nullptr) {
        anim_feverObj->speed = speed;
    }
    for (size_t i = 0; i < _lights.size(); ++i) {
        Show(_lights[i], static_cast<int>(i) < _feverLevel);
    }
    // Lights keep normal speed through level 4; level 5 gives 1.2 and level 7 gives 1.6.
    const float lightSpeed =
        _feverLevel < FAST_LIGHTS_LEVEL ? 1.0f : static_cast<float>(_feverLevel - 4) * 0.2f + 1.0f;
    for (SpriteAnimation* light : uiSprAnim_lights) {
        if (light != nullptr) {
            light->_speed = lightSpeed;
        }
    }
}

void Fever::ShowCoefficient() {
    if (txt_coefficient == nullptr) {
        return;
    }
    const services::Localization& localization = GameServices::Localization();
    const std::string factor = NumberText::OneDecimal(FeverCoefficient());
    if (_feverLevel == MAX_LEVEL) {
        txt_coefficient->SetText("<color=white>" + localization.Get(LEVEL_MAX_TERM) + "</color> x " + factor);
    } else {
        txt_coefficient->SetText("<color=white>" + localization.Get(LEVEL_TERM) + " " +
                                 std::to_string(_feverLevel) + "</color> x " + factor);
    }
}

// Needs a slider: OnClicked and SetFeverLevel check it before calling, and the drain is started
// only after OnClicked's check.
void Fever::SetGauge(float value) {
    slider_fever->SetValue(value);
    if (img_sliderFill != nullptr) {
        img_sliderFill->SetFillAmount(slider_fever->NormalizedValue());
    }
}

void Fever::ShowTouchCnt() {
    const int need = LevelUpNeedCnt();
    if (txt_levelUpNeedCnt == nullptr || (_shownTouchCnt == _currentTouchCnt && _shownNeedCnt == need)) {
        return;
    }
    _shownTouchCnt = _currentTouchCnt;
    _shownNeedCnt = need;
    txt_levelUpNeedCnt->SetText(std::to_string(_currentTouchCnt) + " / " + std::to_string(need));
}

engine::Process Fever::DrainProcess() {
    Show(_content, true);
    // Waits a frame so that the tap which started the process has filled the gauge; at zero the
    // first pass would end it straight away.
    co_await engine::NextFrame{};
    while (true) {
        const float dt = static_cast<float>(GetRuntime().DeltaTime());
        SetGauge(slider_fever->Value() - dt * _decreaseFeverCoef);
        // The fraction is dropped: a gauge of 49.6 counts as 49, and the next tap makes 50, enough
        // to leave level 0 or 1.
        _currentTouchCnt = static_cast<int>(slider_fever->Value());
        ShowTouchCnt();
        if (slider_fever->Value() <= EMPTY_GAUGE) {
            if (_feverLevel == 0) {
                SetFeverLevel(0);
                // Emptying the handle lets the next tap at level 0 start a new process.
                _drain = {};
                Show(_content, false);
                co_return;
            }
            SetGauge(slider_fever->MaxValue());
            _currentTouchCnt = static_cast<int>(slider_fever->Value());
            SetFeverLevel(_feverLevel - 1);
        }
        co_await engine::NextFrame{};
    }
}
