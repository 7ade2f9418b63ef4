/*
 * Turns manual and automatic taps into gold and keeps the gold texts up to date. Update hands new
 * touches to Clicked, which pays into Save, shows the effects, then tells the fever and the
 * mission card. AutoClicked pays into the same Save and card by a shorter path. Init starts the
 * loop that stores the money and redraws the texts between taps.
 */
#include "play/Click.h"

#include <algorithm>
#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "economy/AssetData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/ClickMission.h"
#include "play/Fever.h"
#include "play/GoldPerSec.h"
#include "play/NumberText.h"
#include "play/TextFader.h"
#include "ui/ParticleManager.h"
#include "ui/SoundManager.h"

// Without a Save the result is 0; without a fever its factor is left out. A stored 10 with a tap
// factor of 2 and a fever factor of 3 gives 60.
double Click::GPC() const {
    const Save* save = Save::Instance();
    const double stored = save != nullptr ? save->GPC() * save->TapBoosterCoef() : 0.0;
    return fever != nullptr ? fever->FeverCoefficient() * stored : stored;
}

Save* Click::GameState() {
    if (_save == nullptr) {
        _save = Save::Instance();
    }
    return _save;
}

void Click::Start() {
    if (gpcScore != nullptr) {
        engine::GameObject& scoreObject = gpcScore->Owner();
        _scoreFader = scoreObject.GetComponent<TextFader>();
        if (_scoreFader == nullptr) {
            _scoreFader = scoreObject.AddComponent<TextFader>();
        }
    }
}

void Click::Init() {
    engine::Runtime& runtime = GetRuntime();
    _particleManager = ParticleManager::Instance();
    _camera = runtime.MainCamera();
    _soundManager = SoundManager::Instance();
    if (fever != nullptr) {
        fever->Init();
    }
    CheckClickMission();
    // Stopping the old loop first keeps a repeated Init from leaving two loops that both save and
    // redraw.
    StopProcess(_updateFunc);
    _updateFunc = StartProcess(UpdateFunc());
}

void Click::Update() {
    engine::Runtime& runtime = GetRuntime();
    const engine::Input& input = runtime.GetInput();
    const int count = std::min(input.TouchCount(), MAX_TOUCHES);
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        // A finger pays in the frame it lands, so holding or dragging it earns nothing more.
        if (touch.phase == engine::eTouchPhase::Began && !runtime.IsPointerOverUI(touch.fingerId)) {
            Clicked(touch.position);
        }
    }
}

void Click::Clicked(engine::Vec2 pos) {
    Save* save = GameState();
    if (save == nullptr) {
        return;
    }
    if (_scoreFader != nullptr) {
        // The last tap's fade may still be running; unless it is stopped first, it would go on
        // dimming the new amount.
        _scoreFader->Kill();
        _scoreFader->SetAlpha(1.0f);
    }
    // Read before the fever hears of the tap: a tap that fills the gauge is paid at the old level.
    const double amount = GPC();
    if (gpcScore != nullptr) {
        gpcScore->SetText("+" + NumberText::Grouped(amount));
    }
    save->AddTeddy(amount, false);
    if (_soundManager != nullptr) {
        _soundManager->SoundPlay(eEffectSound::Touch, false);
    }
    if (_particleManager != nullptr && _camera != nullptr) {
        // The negated z is the camera's distance to the z = 0 plane: a camera at z = -10 gives a
        // depth of 10.
        const float depth = -_camera->GetTransform().Position().z;
        const engine::Vec3 world = _camera->ScreenToWorldPoint({pos.x, pos.y, depth});
        _particleManager->PlayParticle(ePARTICLE::TouchEffect, world, false, false);
    }
    if (_scoreFader != nullptr) {
        _scoreFader->FadeTo(0.0f, SCORE_FADE_SECONDS);
    }
    if (fever != nullptr) {
        fever->OnClicked();
    }
    if (clickMission != nullptr) {
        clickMission->Clicked();
    }
}

void Click::CheckClickMission() {
    const Save* save = Save::Instance();
    if (clickMission == nullptr || save == nullptr) {
        return;
    }
    // Each call with the first worker hired draws a new mission and drops the taps counted so far.
    const bool hired = save->GetAssetData().Alba(0).Level() > 0;
    clickMission->Owner().SetActive(hired);
    if (hired) {
        clickMission->Init();
    }
}

void Click::AutoClicked() {
    Save* save = GameState();
    if (save == nullptr) {
        return;
    }
    save->AddTeddy(save->GPC() * save->TapBoosterCoef(), false);
    if (clickMission != nullptr) {
        clickMission->Clicked();
    }
    // Redraws at once instead of waiting for the loop's next pass.
    UpdateScreen();
}

void Click::UpdateScreen() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    const services::Localization& localization = GameServices::Localization();
    if (goldDisplay != nullptr) {
        goldDisplay->SetText(ConvertUnit::ConvertCashOnDark(save->Teddy(), 3, true));
    }
    if (gpc != nullptr) {
        gpc->SetText(ConvertUnit::ConvertCashOnDark(GPC(), 2, false) + localization.Get(WON_PER_CLICK_TERM));
    }
    if (gpsScript != nullptr) {
        gpsScript->UpdateScreen();
    }
}

engine::Process Click::UpdateFunc() {
    while (true) {
        // Save is looked up again on every pass, so a pass without one skips the saving and the
        // loop carries on.
        if (Save* save = Save::Instance()) {
            save->SaveMoney();
            if (totalAssetsEarnedCost != nullptr) {
                const double earned = save->GetAssetData().TotalEarnedPrice();
                totalAssetsEarnedCost->SetText(GameServices::Localization().Get(TOTAL_EARNED_TERM) + " : " +
                                               ConvertUnit::ConvertCashOnDark(earned, 3, true));
            }
        }
        UpdateScreen();
        co_await engine::WaitSeconds(UPDATE_PERIOD);
    }
}
