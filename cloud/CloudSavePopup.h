// The cloud save popup: signs in when it opens, shows the time of the last upload, and offers upload and
// restore; restore asks first, naming the time of the copy that would replace this game.
#pragma once

#include <string_view>

#include "cloud/CallbackGuard.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CloudSavePopup : public engine::Component {
public:
    static constexpr float NOTICE_SECONDS = 2.0f;
    static constexpr std::string_view NO_TIME_TEXT = "-";
    static constexpr std::string_view CHECK_INTERNET_TERM = "PleaseCheckInternet";
    static constexpr std::string_view LOGIN_FAIL_TERM = "LoginFailPleaseTryAgain";
    static constexpr std::string_view AFTER_TUTORIAL_TERM = "OpenAfterTutorial";
    // "@" is the upload time of the cloud copy.
    static constexpr std::string_view LOAD_CONFIRM_TERM = "CloudLoadConfirm";

    CloudSavePopup() { SetWantsUpdate(false); }

    void OnClickTryLogin();
    void OnClickSave();
    void OnClickLoad();

    bool IsLoadable() const { return _bLoadable; }

    engine::GameObject* _tryLoginBtn = nullptr;
    engine::Button* btn_save = nullptr;
    engine::Button* btn_load = nullptr;
    engine::Text* txt_saveTime = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloudLoginSuccessEvent();
    void CloudLoginFailedEvent();
    void SetButtons(bool save, bool load);
    void ShowSaveTime();

    bool _bLoadable = false;
    // Answers meant for an earlier opening of the popup do nothing.
    CallbackGuard _guard;
};
