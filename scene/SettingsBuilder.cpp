/*
 * Puts the whole settings interface together in one pass. BuildSettings checks that the UI root
 * and its popup layer exist, then makes the option button, the setting panel with its inner links
 * window, and the language popup. The builders share two things: the SettingPanel component, to
 * which most buttons forward their clicks, and the panel's title text, which the language popup
 * receives as well. The panel must therefore be built before the popup. Sibling order is settled
 * last, once all the objects stand in the layer.
 */
#include "scene/SettingsBuilder.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "scene/Layout.h"
#include "ui/CanvasResolution.h"
#include "ui/LanguageList.h"
#include "ui/LanguagePopup.h"
#include "ui/Option.h"
#include "ui/OptionBtn.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/ResolutionMgr.h"
#include "ui/SettingPanel.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

// Used twice, as the icon's first picture and as one of the two names handed to the panel, so the
// button starts with a picture the panel also knows.
constexpr std::string_view SOUND_ON_SPRITE = "icon_sound_on";
constexpr std::string_view SOUND_OFF_SPRITE = "icon_sound_off";

// Keys for the term labels, not the words shown: they go to TermText and the button helper in
// place of a fixed text.
constexpr std::string_view MUSIC_TERM = "BGM";
constexpr std::string_view MUSIC1_TERM = "Music1";
constexpr std::string_view MUSIC2_TERM = "Music2";
constexpr std::string_view SAVE_MODE_TERM = "Setting_SaveMode";
constexpr std::string_view CLOUD_SAVE_TERM = "Setting_CloudSave";
constexpr std::string_view LANGUAGE_TERM = "Setting_Language";
constexpr std::string_view QUIT_TERM = "Setting_Quit";
constexpr std::string_view LINKS_TERM = "Setting_Links";
constexpr std::string_view RATE_TERM = "Setting_Rate";
constexpr std::string_view CLEAR_ALL_TERM = "Setting_ClearAll";
constexpr std::string_view SOCIAL_TERM = "Setting_Social";
constexpr std::string_view VIDEO_TERM = "Setting_Video";
constexpr std::string_view SECOND_SOCIAL_TERM = "Setting_Social2";
constexpr std::string_view DEVELOPER_TERM = "Setting_Developer";

// The music buttons, by music number.
constexpr std::string_view MUSIC_BUTTON_TERMS[] = {MUSIC1_TERM, MUSIC2_TERM};

// One outside link: the object's name, the key of its label and the option number its click passes
// to the setting panel.
struct LinkButton {
    std::string_view name;
    std::string_view term;
    int option;
};
// The order decides the place in the links window: entries 0 and 1 form the upper row, 2 and 3 the
// lower one. The grid knows two rows only, so a fifth entry would land on the third one's place.
constexpr LinkButton LINK_BUTTONS[] = {
    {"btn_social", SOCIAL_TERM, SettingPanel::OPTION_SOCIAL_PAGE},
    {"btn_video", VIDEO_TERM, SettingPanel::OPTION_VIDEO_CHANNEL},
    {"btn_social2", SECOND_SOCIAL_TERM, SettingPanel::OPTION_SECOND_SOCIAL_PAGE},
    {"btn_developer", DEVELOPER_TERM, SettingPanel::OPTION_DEVELOPER_PAGE},
};

// Given both to the dialog and to its close button; the two must get the same size for the button
// to sit at the window's corner.
constexpr Vec2 LINKS_SIZE{1000.0f, 620.0f};
constexpr Vec2 LANGUAGE_SIZE{960.0f, 600.0f};
// The rows using this width set their centres 330 apart, which leaves a gap of 30 between
// neighbours.
constexpr Vec2 WIDE_BUTTON{300.0f, 110.0f};
constexpr Vec2 MUSIC_BUTTON{220.0f, 110.0f};
constexpr Vec2 OPTION_BUTTON_SIZE{100.0f, 100.0f};
// Top right of the main screen, beside the golden-mana read-out.
constexpr Vec2 OPTION_BUTTON_POSITION{-80.0f, -60.0f};
// Tints by what a button does: a setting, an outside link, or what ends the game or deletes it.
constexpr engine::Color BUTTON_TINT = CONFIRM_TINT;
constexpr engine::Color LINK_TINT = NEUTRAL_TINT;
constexpr engine::Color WARN_TINT = CANCEL_TINT;
constexpr Vec2 LANGUAGE_BUTTON_SIZE{460.0f, 120.0f};
// The round mark left of the current language's button.
constexpr float CURRENT_MARK_SIZE = 60.0f;

// A settings button with its label.
engine::Button* TermButton(Runtime& runtime, std::string_view name, GameObject* parent, Vec2 position,
                           Vec2 size, engine::Color tint, std::string_view term) {
    // All term buttons share one sprite, so tint and label are what tells them apart.
    return AddButton(runtime, name, parent, position, size, "button", tint, term);
}

// Starts in the "on" look. The panel receives the icon, the label and both sprite names, which is
// all that a change between the two looks needs, so nothing has to be searched for later.
void BuildSoundButton(Runtime& runtime, GameObject* panel, SettingPanel* setting) {
    engine::Button* button =
        AddButton(runtime, "btn_sound", panel, {-470.0f, 190.0f}, {380.0f, 120.0f}, "button", BUTTON_TINT);
    // The panel component is captured as a plain pointer. It sits on an ancestor of this button,
    // so the two belong to the same branch of the scene.
    button->onClick.AddListener([setting] { setting->OnClickSettingOption(SettingPanel::OPTION_SOUND); });
    GameObject* icon =
        Node(runtime, "img_sound", &button->Owner(), {0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f});
    setting->img_sound = AddImage(icon, SOUND_ON_SPRITE, engine::Color::White(), false);
    setting->img_sound->preserveAspect = true;
    GameObject* label = Node(runtime, "txt_sound", &button->Owner(), CENTER, {50.0f, 0.0f}, {260.0f, 100.0f});
    setting->txt_sound = TermText(label, SettingPanel::SOUND_ON_TERM, 44, TEXT_DARK);
    setting->spr_soundOn = std::string(SOUND_ON_SPRITE);
    setting->spr_soundOff = std::string(SOUND_OFF_SPRITE);
}

// Makes one button for each entry of MUSIC_BUTTON_TERMS. The loop index serves as the music number
// in the click and as the place in img_bgm, so the three must keep the same order.
void BuildMusicChoice(Runtime& runtime, GameObject* panel, SettingPanel* setting) {
    GameObject* icon = Node(runtime, "img_music", panel, CENTER, {-110.0f, 190.0f}, {80.0f, 80.0f});
    AddImage(icon, "icon_music", engine::Color::White(), false)->preserveAspect = true;
    TermText(Node(runtime, "txt_bgm", panel, CENTER, {20.0f, 190.0f}, {180.0f, 100.0f}), MUSIC_TERM, 42,
             TEXT_DARK);
    for (int i = 0; i < static_cast<int>(std::size(MUSIC_BUTTON_TERMS)); ++i) {
        // Centres stand 240 apart for buttons 220 wide: music 0 at x 250, music 1 at x 490, with a
        // gap of 20 between them.
        engine::Button* button = TermButton(runtime, "btn_bgm" + std::to_string(i), panel,
                                            {250.0f + 240.0f * static_cast<float>(i), 190.0f}, MUSIC_BUTTON,
                                            BUTTON_TINT, MUSIC_BUTTON_TERMS[i]);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        button->onClick.AddListener([setting, i] { setting->OnClickSetBGM(i); });
        // Appended in loop order, so img_bgm[i] is the background of the button that selects music
        // i.
        setting->img_bgm.push_back(button->Owner().GetComponent<engine::Image>());
    }
}

// Four buttons spread evenly about the panel's middle, at -495, -165, 165 and 495. Save mode and
// language go through the shared option handler by number, while cloud save and quit have handlers
// of their own.
void BuildActionRow(Runtime& runtime, GameObject* panel, SettingPanel* setting) {
    constexpr float y = 10.0f;
    TermButton(runtime, "btn_saveMode", panel, {-495.0f, y}, WIDE_BUTTON, BUTTON_TINT, SAVE_MODE_TERM)
        ->onClick.AddListener([setting] { setting->OnClickSettingOption(SettingPanel::OPTION_SAVE_MODE); });
    TermButton(runtime, "btn_cloudSave", panel, {-165.0f, y}, WIDE_BUTTON, BUTTON_TINT, CLOUD_SAVE_TERM)
        ->onClick.AddListener([setting] { setting->OnClickCloudSave(); });
    TermButton(runtime, "btn_language", panel, {165.0f, y}, WIDE_BUTTON, BUTTON_TINT, LANGUAGE_TERM)
        ->onClick.AddListener([setting] { setting->OnClickSettingOption(SettingPanel::OPTION_LANGUAGE); });
    TermButton(runtime, "btn_quit", panel, {495.0f, y}, WIDE_BUTTON, WARN_TINT, QUIT_TERM)
        ->onClick.AddListener([setting] { setting->OnClickQuit(); });
}

// The outside links sit in their own window so that the panel stays uncluttered.
void BuildLinksWindow(Runtime& runtime, GameObject* panel, SettingPanel* setting) {
    // The Option component sits on the panel and points at the window. The links button on the
    // panel and the close button in the window both act through this one component.
    auto* option = panel->AddComponent<Option>();
    GameObject* window = Dialog(runtime, "optionObj", panel, LINKS_SIZE);
    option->optionObj = window;
    TermText(Node(runtime, "txt_title", window, CENTER, {0.0f, 230.0f}, {800.0f, 90.0f}), LINKS_TERM, 52,
             TEXT_DARK)
        ->bold = true;
    for (size_t i = 0; i < std::size(LINK_BUTTONS); ++i) {
        const LinkButton& link = LINK_BUTTONS[i];
        // Even entries go left and odd ones right, the first two above and the rest below: entry 1
        // stands at (200, 60), entry 2 at (-200, -110).
        const Vec2 position{i % 2 == 0 ? -200.0f : 200.0f, i < 2 ? 60.0f : -110.0f};
        // Only the option number is copied into the listener, so the click does not depend on the
        // loop's reference to the table entry.
        TermButton(runtime, link.name, window, position, {340.0f, 120.0f}, LINK_TINT, link.term)
            ->onClick.AddListener([setting, option = link.option] { setting->OnClickSettingOption(option); });
    }
    // Inside the setting panel, not on the stack of its own: closing it leaves the panel open.
    AddCloseButton(runtime, window, LINKS_SIZE, [option] { option->OnClickClose(); });

    // The panel's lowest button row, 180 under the action row; three buttons at the same 330
    // spacing, centred on the panel.
    constexpr float y = -170.0f;
    TermButton(runtime, "btn_links", panel, {-330.0f, y}, WIDE_BUTTON, LINK_TINT, LINKS_TERM)
        ->onClick.AddListener([option] { option->OnClickOpen(); });
    TermButton(runtime, "btn_rate", panel, {0.0f, y}, WIDE_BUTTON, LINK_TINT, RATE_TERM)
        ->onClick.AddListener([setting] { setting->OnClickSettingOption(SettingPanel::OPTION_GAME_PAGE); });
    // The clear-all popup asks twice before it deletes anything.
    TermButton(runtime, "btn_clearAll", panel, {330.0f, y}, WIDE_BUTTON, WARN_TINT, CLEAR_ALL_TERM)
        ->onClick.AddListener([] {
            // The save object is looked up at the click and not while building, so the settings
            // can be built before it exists. Without one, the click does nothing.
            if (Save* save = Save::Instance()) {
                save->OpenRestart();
            }
        });
    // The window draws over the panel's own buttons.
    window->SetAsLastSibling();
}

// Returns the component and hands the title text out through the reference parameter, because the
// language popup, built afterwards, needs that same text.
SettingPanel* BuildSettingPanel(Runtime& runtime, GameObject* layer, engine::Text*& title) {
    GameObject* panel = Dialog(runtime, "_setting", layer, PANEL_SIZE);
    auto* setting = panel->AddComponent<SettingPanel>();
    title = TermText(Node(runtime, "txt_settingTitle", panel, CENTER, {0.0f, 350.0f}, {900.0f, 100.0f}),
                     LanguagePopup::SETTING_TERM, 60, TEXT_DARK);
    title->bold = true;
    BuildSoundButton(runtime, panel, setting);
    BuildMusicChoice(runtime, panel, setting);
    BuildActionRow(runtime, panel, setting);
    GameObject* version =
        Node(runtime, "_versionText", panel, {0.0f, 0.0f}, {300.0f, 80.0f}, {460.0f, 60.0f});
    // Holds just the prefix for now; no version number is added here. The panel keeps the text so
    // that it can be completed later.
    setting->_versionText = AddText(version, std::string(SettingPanel::VERSION_PREFIX), 32, TEXT_DARK,
                                    engine::eTextAnchor::MiddleLeft);
    // No close action is given, unlike for the links window, so this one uses the helper's
    // default.
    AddCloseButton(runtime, panel, PANEL_SIZE);
    // Comes after all other parts of the panel, since its last step moves the links window to the
    // end of the children and thereby over everything made before, the panel's close button
    // included.
    BuildLinksWindow(runtime, panel, setting);
    return setting;
}

// Makes one button with a mark for each offered language that the localization has. The given
// title belongs to the setting panel, not to this dialog; the popup merely keeps a pointer to it.
GameObject* BuildLanguagePopup(Runtime& runtime, GameObject* layer, engine::Text* settingTitle) {
    GameObject* dialog = Dialog(runtime, "_languagePopup", layer, LANGUAGE_SIZE);
    auto* popup = dialog->AddComponent<LanguagePopup>();
    popup->txt_settingTitle = settingTitle;
    GameObject* globe = Node(runtime, "img_language", dialog, CENTER, {0.0f, 180.0f}, {140.0f, 140.0f});
    AddImage(globe, "icon_language", engine::Color::White(), false)->preserveAspect = true;
    // Only languages the package can switch to get a button, so none of them leads nowhere.
    services::Localization& localization = GameServices::Localization();
    // Centre of the first button; it moves down only after a button was really made.
    float y = 10.0f;
    for (const OfferedLanguage& language : OFFERED_LANGUAGES) {
        if (!localization.HasLanguage(language.code)) {
            continue;
        }
        // A string of its own, used for the object's name and copied into both the listener and
        // the mark list, so neither refers back to the loop's entry.
        const std::string code(language.code);
        engine::Button* button = TermButton(runtime, "btn_" + code, dialog, {0.0f, y}, LANGUAGE_BUTTON_SIZE,
                                            BUTTON_TINT, language.nameTerm);
        button->onClick.AddListener([popup, code] { popup->OnClickLanguage(code); });
        // Anchored to the middle of the button's left edge and shifted 50 outwards, so the mark
        // stands beside the button and does not cover its label.
        GameObject* mark = Node(runtime, "img_current", &button->Owner(), {0.0f, 0.5f}, {-50.0f, 0.0f},
                                {CURRENT_MARK_SIZE, CURRENT_MARK_SIZE});
        AddImage(mark, "button_round", MARK_TINT, false);
        // Each mark is stored with its language code, so the popup can tell which one belongs to
        // the current language without relying on positions, which shift when a language is
        // skipped.
        popup->_currentMarks.emplace_back(code, mark);
        // Skipped languages never reach this step and so leave no hole: the first button made
        // stands at 10, the second at -140, whichever languages they are for.
        y -= 150.0f;
    }
    AddCloseButton(runtime, dialog, LANGUAGE_SIZE);
    return dialog;
}

// Anchored to the upper right corner, so the negative offsets lead inwards and the distance to the
// corner stays the same whatever the canvas size. The click goes to the OptionBtn on the same
// object.
void BuildOptionButton(Runtime& runtime, GameObject* ui) {
    GameObject* object =
        Node(runtime, "btn_option", ui, {1.0f, 1.0f}, OPTION_BUTTON_POSITION, OPTION_BUTTON_SIZE);
    AddImage(object, "icon_setting", engine::Color::White());
    auto* option = object->AddComponent<OptionBtn>();
    auto* button = ui_layout::Clickable(object);
    button->onClick.AddListener([option] { option->OnClickSetting(); });
}

}  // namespace

void BuildSettings(engine::Runtime& runtime) {
    // Made ahead of the check below, so the resolution manager exists even when the settings
    // themselves cannot be built.
    runtime.CreateObject("ResolutionMgr")->AddComponent<ResolutionMgr>();
    GameObject* ui = runtime.Find("UI");
    UIManager* manager = UIManager::Instance();
    // Tested from left to right, so the manager is known to exist before its popups are read. On
    // failure an error is logged and neither button, panel nor popup is made.
    if (ui == nullptr || manager == nullptr || manager->_popups == nullptr) {
        runtime.Log().Error("the settings need the UI root and its popups; build them first");
        return;
    }
    ui->AddComponent<CanvasResolution>();
    BuildOptionButton(runtime, ui);

    Popups* popups = manager->_popups;
    // Both dialogs become children of the object that carries Popups, which makes them siblings of
    // the other popups; the ordering at the end relies on that.
    GameObject* layer = &popups->Owner();
    // Filled by BuildSettingPanel, then read by BuildLanguagePopup, so these two calls cannot
    // change places.
    engine::Text* title = nullptr;
    SettingPanel* setting = BuildSettingPanel(runtime, layer, title);
    GameObject* language = BuildLanguagePopup(runtime, layer, title);
    setting->_languagePopup = language;
    popups->SetSetting(&setting->Owner());
    // Popups opened from the settings (cloud save, exit, notices) must draw over them: the panel and its
    // language popup go right above the dimmer, below every other popup.
    language->SetAsFirstSibling();
    // Each call moves its object to the very front of the list, so the calls run in the reverse of
    // the wanted order. Language, panel, dimmer gives the final order dimmer, panel, language, and
    // then the other popups. Later siblings are drawn over earlier ones.
    setting->Owner().SetAsFirstSibling();
    // A layer without a dimmer is accepted; the panel then simply stays the first sibling.
    if (popups->_blind != nullptr) {
        popups->_blind->SetAsFirstSibling();
    }
}
