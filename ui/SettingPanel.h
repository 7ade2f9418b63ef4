// The setting panel: version, sound switch, background music, save mode, cloud save, quit, the outside
// links and the language choice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/PopupsChild.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SettingPanel : public PopupsChild {
public:
    static constexpr std::string_view SOUND_ON_TERM = "SoundOn";
    static constexpr std::string_view SOUND_OFF_TERM = "SoundOff";
    static constexpr std::string_view VERSION_PREFIX = "version ";

    // The numbers of OnClickSettingOption, as the panel's buttons pass them.
    static constexpr int OPTION_SOUND = 0;
    static constexpr int OPTION_SAVE_MODE = 1;
    static constexpr int OPTION_SOCIAL_PAGE = 3;
    static constexpr int OPTION_VIDEO_CHANNEL = 4;
    static constexpr int OPTION_SECOND_SOCIAL_PAGE = 5;
    static constexpr int OPTION_DEVELOPER_PAGE = 6;
    static constexpr int OPTION_GAME_PAGE = 7;
    static constexpr int OPTION_LANGUAGE = 8;

    void UpdateSoundUI();
    void OnClickSettingOption(int i);
    // Chooses background music `index`; it plays at once and at every later start.
    void OnClickSetBGM(int index);
    void OnSaveModeClick();
    void OnClickCloudSave();
    void OnClickQuit();

    // Set by the scene builder.
    engine::GameObject* _languagePopup = nullptr;
    engine::Text* _versionText = nullptr;
    engine::Text* txt_sound = nullptr;
    engine::Image* img_sound = nullptr;
    std::string spr_soundOn;
    std::string spr_soundOff;
    // The music buttons, by music number: the chosen one is marked.
    std::vector<engine::Image*> img_bgm;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OpenLink(const std::string& url, std::string_view what);
    void UpdateBgmUI();
};
