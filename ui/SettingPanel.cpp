/*
 * Shows the player's settings and passes each click on to SoundManager, Popups or PopupMgr. The
 * panel keeps no copy of the state: the sound picture is drawn from the master volume and the
 * music marks from the preferences. Both are redrawn after a change and on every enable, so a
 * reopened panel shows what holds now.
 */
#include "ui/SettingPanel.h"

#include <string>

#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Settings.h"
#include "platform/store/Preferences.h"
#include "ui/Localize.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

constexpr engine::Color CHOSEN_TINT{1.0f, 0.84f, 0.36f, 1.0f};
constexpr engine::Color OTHER_TINT{0.78f, 0.78f, 0.80f, 1.0f};

// Null when there is no UI root or it has no popup opener yet; callers then do nothing.
Popups* PopupsOfUi() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

}  // namespace

void SettingPanel::Start() {
    if (_versionText != nullptr) {
        _versionText->SetText(std::string(VERSION_PREFIX) + GetRuntime().GetPlatform().appVersion);
    }
}

void SettingPanel::OnEnable() {
    // Turns the dimmer on; without this call the override would leave the screen behind the panel
    // undimmed.
    PopupsChild::OnEnable();
    UpdateSoundUI();
    UpdateBgmUI();
}

void SettingPanel::UpdateSoundUI() {
    // Reads the volume itself, not the saved switch. SoundManager::OnClickSoundBtn makes the same
    // comparison, so the picture agrees with what the next click will do. Comparing with exactly
    // zero works because SoundManager sets either 0 or 1.
    const bool off = GetRuntime().MasterVolume() == 0.0f;
    if (img_sound != nullptr) {
        img_sound->sprite = off ? spr_soundOff : spr_soundOn;
    }
    Localize::ShowTerm(txt_sound, off ? SOUND_OFF_TERM : SOUND_ON_TERM);
}

void SettingPanel::UpdateBgmUI() {
    // The default of 0 is the one SoundManager::Start uses, so before any choice the marked button
    // is the music that is played.
    const int chosen = GameServices::Prefs().GetInt(SaveKey::BG_Num, 0);
    for (size_t i = 0; i < img_bgm.size(); ++i) {
        if (img_bgm[i] != nullptr) {
            img_bgm[i]->color = static_cast<int>(i) == chosen ? CHOSEN_TINT : OTHER_TINT;
        }
    }
}

void SettingPanel::OnClickSettingOption(int i) {
    const services::Settings& config = GameServices::Config();
    switch (i) {
        case OPTION_SOUND:
            if (SoundManager* sound = SoundManager::Instance()) {
                sound->OnClickSoundBtn();
            }
            // Has to follow the toggle, since it reads the volume the toggle has just set.
            UpdateSoundUI();
            break;
        case OPTION_SAVE_MODE:
            OnSaveModeClick();
            break;
        case OPTION_SOCIAL_PAGE:
            OpenLink(config.socialPageUrl, "socialPageUrl");
            break;
        case OPTION_VIDEO_CHANNEL:
            OpenLink(config.videoChannelUrl, "videoChannelUrl");
            break;
        case OPTION_SECOND_SOCIAL_PAGE:
            OpenLink(config.secondSocialPageUrl, "secondSocialPageUrl");
            break;
        case OPTION_DEVELOPER_PAGE:
            OpenLink(config.developerPageUrl, "developerPageUrl");
            break;
        case OPTION_GAME_PAGE:
            OpenLink(config.gameStoreUrl, "gameStoreUrl");
            break;
        case OPTION_LANGUAGE:
            // Pushed straight onto the stack, above this panel, so the back key closes the
            // language choice first and the panel after it.
            if (PopupMgr* popups = PopupMgr::Instance(); popups != nullptr && _languagePopup != nullptr) {
                popups->AddPopup(_languagePopup);
            }
            break;
        // Numbers without a case, such as 2, are ignored.
        default:
            break;
    }
}

// An empty address in the configuration means the link is not offered; the system opener is not asked.
void SettingPanel::OpenLink(const std::string& url, std::string_view what) {
    if (url.empty()) {
        GetRuntime().Log().Write("no address configured for " + std::string(what));
        return;
    }
    GameServices::Links().Open(url);
}

// The range check comes before anything is stored: with three clips, 0 to 2 are accepted, while -1
// and 3 are logged and leave both the saved choice and the playing music alone. Without a sound
// manager there is no list to check against, so the number is only stored and marked.
void SettingPanel::OnClickSetBGM(int index) {
    SoundManager* sound = SoundManager::Instance();
    // A number without a clip would be stored and silence the music at every later start.
    if (sound != nullptr && (index < 0 || index >= static_cast<int>(sound->music.size()))) {
        GetRuntime().Log().Error("no background music number " + std::to_string(index));
        return;
    }
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetInt(SaveKey::BG_Num, index);
    prefs.Flush();
    if (sound != nullptr) {
        sound->MusicPlay(index);
    }
    // Marks the button by the stored number, so it must come after SetInt.
    UpdateBgmUI();
}

void SettingPanel::OnSaveModeClick() {
    if (Popups* popups = PopupsOfUi()) {
        popups->SetSaveModeOnOff();
    }
}

void SettingPanel::OnClickCloudSave() {
    if (Popups* popups = PopupsOfUi()) {
        popups->OpenCloudSavePopup();
    }
}

void SettingPanel::OnClickQuit() {
    // Pops before the exit panel is pushed; in the reverse order this call would close the exit
    // panel that had just opened. It removes the top popup, which is this panel as long as nothing
    // lies over it.
    if (PopupMgr* stack = PopupMgr::Instance()) {
        stack->RemovePopup();
    }
    if (Popups* popups = PopupsOfUi()) {
        popups->OpenExitPopup();
    }
}
