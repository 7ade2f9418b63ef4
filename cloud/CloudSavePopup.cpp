/*
 * Runs the cloud save popup: each opening resets it, signs the player in step by step, asks
 * CloudSaving for the time of the cloud copy and enables the buttons by the answer. The callbacks
 * it hands to other classes are wrapped by _guard, on which both OnEnable and OnDisable call
 * Forget. Loading needs _bLoadable, which is set only once a cloud copy has been reported.
 */
#include "cloud/CloudSavePopup.h"

#include "ads/AdTerms.h"
#include "cloud/AccountManager.h"
#include "cloud/CloudSaving.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "time/TimeManager.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

using Action = std::function<void()>;

void CloudSavePopup::OnEnable() {
    _guard.Forget();
    _bLoadable = false;
    if (txt_saveTime != nullptr) {
        txt_saveTime->SetText(NO_TIME_TEXT);
    }
    // The reset comes before the internet check, so an offline opening returns with save and load
    // disabled and the login button hidden.
    SetButtons(false, false);
    if (_tryLoginBtn != nullptr) {
        _tryLoginBtn->SetActive(false);
    }
    if (!GetRuntime().GetPlatform().internetReachable) {
        AdTerms::Notice(AdTerms::Get(CHECK_INTERNET_TERM), NOTICE_SECONDS);
        return;
    }
    OnClickTryLogin();
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->UpdatePlayTime(nullptr);
    }
}

void CloudSavePopup::OnDisable() {
    _guard.Forget();
}

namespace {
// A disabled button stays in place, faded, so the player sees it is there but not yet usable.
constexpr float DISABLED_ALPHA = 0.45f;

// A button without an image still changes whether it can be pressed; only the fading is skipped.
void Enable(engine::Button* button, bool enabled) {
    if (button == nullptr) {
        return;
    }
    button->interactable = enabled;
    if (auto* image = button->Owner().GetComponent<engine::Image>()) {
        image->color.a = enabled ? 1.0f : DISABLED_ALPHA;
    }
}
}  // namespace

void CloudSavePopup::SetButtons(bool save, bool load) {
    Enable(btn_save, save);
    Enable(btn_load, load);
}

// Also called by OnEnable, not only by a tap. A player signed in nowhere goes through platform
// sign-in, back into this method, then the cloud login, and ends in CloudLoginSuccessEvent; steps
// already done are skipped. A failure at either step ends in CloudLoginFailedEvent.
void CloudSavePopup::OnClickTryLogin() {
    AccountManager* account = AccountManager::Instance();
    if (account == nullptr) {
        return;
    }
    const Action success = _guard.Wrap(Action([this] { CloudLoginSuccessEvent(); }));
    const Action fail = _guard.Wrap(Action([this] { CloudLoginFailedEvent(); }));
    if (account->IsPlatformLogin() && account->IsCloudLogin()) {
        CloudLoginSuccessEvent();
    } else if (account->IsPlatformLogin()) {
        account->CloudLoginWithCredential(success, fail);
    } else {
        // A platform sign-in that succeeds runs this check again, now with the platform signed in.
        account->LoginWithAction(_guard.Wrap(Action([this] { OnClickTryLogin(); })), fail);
    }
}

// Shows the login button that OnEnable hid, which gives the player a way to try again without
// reopening the popup.
void CloudSavePopup::CloudLoginFailedEvent() {
    AdTerms::Notice(AdTerms::Get(LOGIN_FAIL_TERM), NOTICE_SECONDS);
    if (_tryLoginBtn != nullptr) {
        _tryLoginBtn->SetActive(true);
    }
}

// Being signed in is not enough to enable anything: GetSaveTime gets two callbacks, the first for
// an existing cloud copy and the second for none, when saving is offered but loading is not.
void CloudSavePopup::CloudLoginSuccessEvent() {
    CloudSaving* saving = CloudSaving::Instance();
    if (saving == nullptr) {
        return;
    }
    const Action setUI = _guard.Wrap(Action([this] {
        ShowSaveTime();
        _bLoadable = true;
        SetButtons(true, true);
        if (_tryLoginBtn != nullptr) {
            _tryLoginBtn->SetActive(false);
        }
    }));
    const Action noneData = _guard.Wrap(Action([this] {
        ShowSaveTime();
        SetButtons(true, false);
        if (_tryLoginBtn != nullptr) {
            _tryLoginBtn->SetActive(false);
        }
    }));
    saving->GetSaveTime(setUI, noneData);
}

// Called only from callbacks, after CloudSaving has answered, so the time it reads belongs to that
// answer.
void CloudSavePopup::ShowSaveTime() {
    if (txt_saveTime != nullptr && CloudSaving::Instance() != nullptr) {
        txt_saveTime->SetText(CloudSaving::Instance()->LastSaveTime());
    }
}

void CloudSavePopup::OnClickSave() {
    // The tutorial is tested here as well as on the button that opens the popup. A missing
    // UIManager does not block saving, whereas OnClickLoad needs it for the question.
    const UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->IsTutorialShown()) {
        AdTerms::Notice(AdTerms::Get(AFTER_TUTORIAL_TERM), NOTICE_SECONDS);
        return;
    }
    if (CloudSaving* saving = CloudSaving::Instance()) {
        saving->OnSaveProcess(_guard.Wrap(Action([this] { ShowSaveTime(); })));
    }
}

void CloudSavePopup::OnClickLoad() {
    CloudSaving* saving = CloudSaving::Instance();
    const UIManager* ui = UIManager::Instance();
    if (!_bLoadable || saving == nullptr || ui == nullptr || ui->_popups == nullptr) {
        return;
    }
    // Asked first: a tap must not silently replace today's game with an older copy.
    ui->_popups->OpenFunctionCheckPopup(_guard.Wrap(Action([] {
        // Looked up again instead of captured, since the player may confirm much later than the
        // instance was first tested.
        if (CloudSaving* s = CloudSaving::Instance()) {
            s->OnWriteProcess();
        }
    })),
                                        AdTerms::WithValue(LOAD_CONFIRM_TERM, saving->CloudSaveTime()));
}
