// A fresh headless game with the UI root and the settings built, links recorded, terms in English and
// Korean, and a restart that keeps the stored preferences.
#pragma once

#include <string>
#include <string_view>

#include "UiFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/headless/LinkRecorder.h"
#include "platform/services/Settings.h"
#include "scene/SettingsBuilder.h"
#include "ui/SettingPanel.h"

// Adds the settings, a link recorder and a service configuration to the UI fixture. SetUp prepares
// terms and the scene builder but does not start the game, so a test can still change the
// configuration or the screen before it calls StartAndInitUi. Preferences, terms and configuration
// live in the fixture and carry over a restart, while the runtime is replaced and needs its scene
// registered again.
class SettingFixture : public UiFixture {
protected:
    static constexpr const char* PANEL = "UI/Popups/_setting";
    static constexpr const char* LANGUAGE_POPUP = "UI/Popups/_languagePopup";

    void SetUp() override {
        UiFixture::SetUp();
        SetTerms("en", "Setting", "Settings", "SetLanguage", "Language", "SoundOn", "Sound On", "SoundOff",
                 "Sound Off");
        SetTerms("ko", "Setting", "설정", "SetLanguage", "언어 설정", "SoundOn", "소리 켜짐", "SoundOff",
                 "소리 꺼짐");
        localization.SetTerm("en", "LanguageName_ko", "한국어");
        localization.SetTerm("en", "LanguageName_en", "English");
        UseSettingsScene();
    }

    // Pairs of term and text.
    template <class... Pairs>
    void SetTerms(std::string_view language, Pairs... pairs) {
        // At least one pair is required, because an empty pack would declare an array without
        // elements.
        const std::string_view flat[] = {pairs...};
        // The bound skips a last term that has no text: with five arguments i takes 0 and 2, and
        // element 4 is never used.
        for (size_t i = 0; i + 1 < std::size(flat); i += 2) {
            localization.SetTerm(language, flat[i], flat[i + 1]);
        }
    }

    void UseSettingsScene() {
        UseUiScene();
        // The services are handed over by address, so they have to be members that outlive the
        // running game.
        GameServices::Provide({&prefs, &localization, &links, nullptr, &config});
        // The settings come after the UI root, because their panel sits below it at
        // UI/Popups/_setting.
        runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) {
            BuildGameManagers(rt);
            BuildUiRoot(rt);
            BuildSettings(rt);
        });
    }

    // The program ends and starts again on the same stored preferences.
    void RestartGame() {
        started = false;
        // Forgets the first run's sounds, so that a test sees only what the new start plays.
        audio.Clear();
        SetUpRuntimeAgain();
        UseSettingsScene();
        StartAndInitUi();
    }

    void OpenSettings() { Click("UI/btn_option"); }
    // Usable only after the scene is built; before that there is no panel to find, and the result
    // is dereferenced unchecked. The two helpers below have the same limit for a wrong path.
    SettingPanel& panel() { return *Find(PANEL)->GetComponent<SettingPanel>(); }
    std::string TextAt(std::string_view path) { return Find(path)->GetComponent<engine::Text>()->GetText(); }
    std::string SpriteAt(std::string_view path) { return Find(path)->GetComponent<engine::Image>()->sprite; }

    headless::LinkRecorder links;
    services::Settings config;
};
