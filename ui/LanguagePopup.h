// The language choice, opened from the setting panel on the popup stack; while it is open the panel's
// title says so.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LanguagePopup : public engine::Component {
public:
    static constexpr std::string_view SET_LANGUAGE_TERM = "SetLanguage";
    static constexpr std::string_view SETTING_TERM = "Setting";

    LanguagePopup() { SetWantsUpdate(false); }

    // A language button: makes `code` the current language; texts follow at once.
    void OnClickLanguage(std::string_view code);

    // Set by the scene builder.
    engine::Text* txt_settingTitle = nullptr;
    // Beside each language button, by language code: the mark shown on the current language's only.
    std::vector<std::pair<std::string, engine::GameObject*>> _currentMarks;

protected:
    void OnEnable() override;
    void ShowCurrentMark();
    void OnDisable() override;
};
