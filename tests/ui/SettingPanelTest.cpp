// The setting panel: its sound switch and music choice surviving a restart, every option button, the
// quit and cloud paths and where the popups it opens draw.
#include <string>
#include <vector>

#include "SettingFixture.h"
#include "core/SaveKey.h"
#include "platform/engine/AudioSource.h"
#include "ui/SoundManager.h"

namespace {

// Works the setting panel as a player would and compares what it shows with the preferences, the
// popup stack, the opened links and the recorded music. The tests start the UI themselves, so they
// can fill the configuration first, and some restart the game to see what was really kept. Where a
// number must be passed that no button here sends, the panel's handler is called directly. The
// music helper filters the recorded sounds by the music player's source, which leaves out the
// click effects.
class SettingPanelTest : public SettingFixture {
protected:
    std::vector<std::string> MusicPlayed() {
        std::vector<std::string> clips;
        // Looked up on every call, because a restart creates a new sound manager and with it a new
        // player.
        const uint64_t source = SoundManager::Instance()->bgmusic->SourceId();
        for (const headless::RecordedSound& s : audio.Sounds()) {
            if (s.sourceId == source) {
                clips.push_back(s.clip);
            }
        }
        return clips;
    }
};

TEST_F(SettingPanelTest, OptionButtonOpensThePanelOnTheStackWithTheDimmer) {
    StartAndInitUi();
    OpenSettings();
    EXPECT_EQ(popupMgr().IsPeek(), Find(PANEL));
    EXPECT_TRUE(Shown("UI/Popups/_blind"));
    EXPECT_EQ(TextAt(std::string(PANEL) + "/_versionText"), "version " + runtime->GetPlatform().appVersion);
    EXPECT_EQ(TextAt(std::string(PANEL) + "/txt_settingTitle"), "Settings");

    // Closing the panel through the stack also takes the dimmer away.
    BackKey();
    EXPECT_TRUE(popupMgr().IsStackClean());
    EXPECT_FALSE(Shown("UI/Popups/_blind"));
}

TEST_F(SettingPanelTest, SoundSwitchChangesTheButtonAtOnceAndSurvivesARestart) {
    const std::string button = std::string(PANEL) + "/btn_sound";
    StartAndInitUi();
    OpenSettings();
    EXPECT_EQ(SpriteAt(button + "/img_sound"), "icon_sound_on");
    EXPECT_EQ(TextAt(button + "/txt_sound"), "Sound On");

    // One click has to change the volume, the icon, the label and the stored choice together.
    Click(button);
    EXPECT_EQ(runtime->MasterVolume(), 0.0f);
    EXPECT_EQ(SpriteAt(button + "/img_sound"), "icon_sound_off");
    EXPECT_EQ(TextAt(button + "/txt_sound"), "Sound Off");
    // The default is the opposite of the expected value, so a key that was never written fails
    // here.
    EXPECT_EQ(prefs.GetInt(SaveKey::set_sound_on, 1), 0);

    RestartGame();
    // Read before the settings are opened: the stored choice must take effect at the start, not
    // when the panel first shows.
    EXPECT_EQ(runtime->MasterVolume(), 0.0f);
    OpenSettings();
    EXPECT_EQ(SpriteAt(button + "/img_sound"), "icon_sound_off");
    EXPECT_EQ(TextAt(button + "/txt_sound"), "Sound Off");

    Click(button);
    EXPECT_EQ(runtime->MasterVolume(), 1.0f);
    EXPECT_EQ(TextAt(button + "/txt_sound"), "Sound On");
}

TEST_F(SettingPanelTest, MusicChoicePlaysAtOnceIsFlushedAndIsTheMusicOfTheNextStart) {
    StartAndInitUi();
    EXPECT_EQ(MusicPlayed(), std::vector<std::string>{"music0"});
    OpenSettings();
    Click(std::string(PANEL) + "/btn_bgm1");
    // The list is in playing order and complete, so it also shows that neither track was started
    // twice.
    EXPECT_EQ(MusicPlayed(), (std::vector<std::string>{"music0", "music1"}));
    // The button of the chosen music is drawn at full brightness; its red channel stands for the
    // whole tint.
    EXPECT_EQ(Find(std::string(PANEL) + "/btn_bgm1")->GetComponent<engine::Image>()->color.r, 1.0f);

    // Only what was flushed outlives a crash.
    prefs.DropUnflushed();
    RestartGame();
    // The restart cleared the recorder, so a single entry means that music0 was not started first
    // and then replaced.
    EXPECT_EQ(MusicPlayed(), std::vector<std::string>{"music1"});
}

TEST_F(SettingPanelTest, MusicNumberWithoutAClipIsRefusedAndTheChoiceKept) {
    StartAndInitUi();
    panel().OnClickSetBGM(1);
    // Number 7 must be refused before anything is stored or played; otherwise the next start would
    // read a choice that has no clip.
    panel().OnClickSetBGM(7);
    EXPECT_EQ(prefs.GetInt(SaveKey::BG_Num, 0), 1);
    EXPECT_EQ(MusicPlayed().back(), "music1");
}

TEST_F(SettingPanelTest, LinkOptionsOpenTheConfiguredPages) {
    config.socialPageUrl = "https://social.example/maker";
    config.videoChannelUrl = "https://video.example/maker";
    config.secondSocialPageUrl = "https://social2.example/maker";
    config.developerPageUrl = "https://store.example/dev/maker";
    config.gameStoreUrl = "https://store.example/app/game";
    struct Case {
        const char* button;
        std::string url;
    };
    const std::string window = std::string(PANEL) + "/optionObj";
    // The cases copy the addresses, so the configuration has to be filled in before this table is
    // built.
    const Case cases[] = {
        {"/optionObj/btn_social", config.socialPageUrl},
        {"/optionObj/btn_video", config.videoChannelUrl},
        {"/optionObj/btn_social2", config.secondSocialPageUrl},
        {"/optionObj/btn_developer", config.developerPageUrl},
        {"/btn_rate", config.gameStoreUrl},
    };
    StartAndInitUi();
    OpenSettings();
    EXPECT_FALSE(Shown(window));
    Click(std::string(PANEL) + "/btn_links");
    EXPECT_TRUE(Shown(window));
    for (const Case& c : cases) {
        // Cleared for each button, so every click must open exactly one page, and the right one.
        links.Clear();
        Click(std::string(PANEL) + c.button);
        EXPECT_EQ(links.Opened(), std::vector<std::string>{c.url}) << c.button;
    }
    // Closing the window with the links leaves the panel itself open and on top of the stack.
    Click(window + "/btn_close");
    EXPECT_FALSE(Shown(window));
    EXPECT_EQ(popupMgr().IsPeek(), Find(PANEL));
}

TEST_F(SettingPanelTest, LinkWithoutAConfiguredAddressOpensNothing) {
    config.videoChannelUrl.clear();
    StartAndInitUi();
    // A missing address is logged once, under the name of the configuration field, and no link is
    // opened.
    panel().OnClickSettingOption(SettingPanel::OPTION_VIDEO_CHANNEL);
    // The numbers 2 and 99 open nothing either, and they do not add to the message counted below.
    panel().OnClickSettingOption(2);
    panel().OnClickSettingOption(99);
    EXPECT_TRUE(links.Opened().empty());
    EXPECT_EQ(CountLog("no address configured for videoChannelUrl"), 1);
}

TEST_F(SettingPanelTest, SaveModeButtonTogglesTheCover) {
    StartAndInitUi();
    OpenSettings();
    Click(std::string(PANEL) + "/btn_saveMode");
    EXPECT_TRUE(Shown("UI/Popups/_saveModePopup"));
    // The handler behind the button is a toggle, so a second call takes the cover away.
    panel().OnSaveModeClick();
    EXPECT_FALSE(Shown("UI/Popups/_saveModePopup"));
}

TEST_F(SettingPanelTest, QuitClosesThePanelAndOpensTheExitPanelAlone) {
    StartAndInitUi();
    OpenSettings();
    Click(std::string(PANEL) + "/btn_quit");
    EXPECT_FALSE(Shown(PANEL));
    // A count of 1 shows that the panel was popped before the exit panel was pushed; left below,
    // it would be what the player returns to on cancelling.
    EXPECT_EQ(popupMgr().popupsCount(), 1);
    EXPECT_EQ(popupMgr().IsPeek(), Find("UI/Popups/_exitPanel"));
}

// A popup opened from the settings sits above them on the stack and must also draw above them.
TEST_F(SettingPanelTest, PopupsOpenedFromThePanelDrawOverIt) {
    StartAndInitUi();
    OpenSettings();
    Click(std::string(PANEL) + "/btn_cloudSave");
    engine::GameObject* cloud = Find("UI/Popups/_cloudSavePopup");
    EXPECT_EQ(popupMgr().IsPeek(), cloud);
    EXPECT_GT(cloud->SiblingIndex(), Find(PANEL)->SiblingIndex());
    // Together these checks fix the drawing order from back to front: dimmer, setting panel,
    // language popup, message board.
    EXPECT_GT(Find("UI/Popups/_messageBoard")->SiblingIndex(), Find(LANGUAGE_POPUP)->SiblingIndex());
    EXPECT_GT(Find(LANGUAGE_POPUP)->SiblingIndex(), Find(PANEL)->SiblingIndex());
    EXPECT_GT(Find(PANEL)->SiblingIndex(), Find("UI/Popups/_blind")->SiblingIndex());
}

TEST_F(SettingPanelTest, ClearAllButtonSpawnsTheClearAllPopup) {
    StartAndInitUi();
    OpenSettings();
    Click(std::string(PANEL) + "/btn_clearAll");
    EXPECT_NE(runtime->Find("//Restart"), nullptr);
}

}  // namespace
