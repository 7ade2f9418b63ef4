// Effect sounds overlapping or cutting each other, the background music choice and the sound switch.
#include <vector>

#include "UiFixture.h"
#include "core/SaveKey.h"
#include "platform/engine/AudioSource.h"
#include "ui/SoundManager.h"

namespace {

using headless::eSoundKind;
using headless::RecordedSound;

// Checks the sound manager by what reaches the audio recorder: clips, how they were played, and
// the master volume. Effects and music have separate players, and the tests tell them apart by
// source id. Two things decide the volume, the player's stored switch and a temporary pause, and
// it is 1 only when the switch is on and no pause is active. Tests that count sounds after the
// start clear the recorder first, because starting the game plays music.
class SoundManagerTest : public UiFixture {
protected:
    SoundManager& sound() { return *SoundManager::Instance(); }
    uint64_t EffectSource() { return sound().effect->SourceId(); }

    // Returns copies in the order of playing, so the result stays valid when the recorder is
    // cleared.
    std::vector<RecordedSound> On(uint64_t source) {
        std::vector<RecordedSound> out;
        for (const RecordedSound& s : audio.Sounds()) {
            if (s.sourceId == source) {
                out.push_back(s);
            }
        }
        return out;
    }
};

TEST_F(SoundManagerTest, OverlappingEffectsPlayOverEachOtherOthersCut) {
    struct Case {
        eEffectSound effect;
        bool overlap;
        const char* clip;
        eSoundKind kind;
    };
    StartAndInitUi();
    for (const Case c : {Case{eEffectSound::Coin, true, "effect_coin", eSoundKind::OneShot},
                         Case{eEffectSound::Pop, true, "effect_pop", eSoundKind::OneShot},
                         Case{eEffectSound::ButtonClick, false, "effect_buttonclick", eSoundKind::Play},
                         Case{eEffectSound::Touch, false, "effect_touch", eSoundKind::Play},
                         Case{eEffectSound::DeerAppear, false, "effect_deerappear", eSoundKind::Play}}) {
        SCOPED_TRACE(c.clip);
        audio.Clear();
        // Played twice on purpose: both calls must be recorded, and the kind tells whether the
        // second sounds over the first as a one-shot or replaces it.
        sound().SoundPlay(c.effect, c.overlap);
        sound().SoundPlay(c.effect, c.overlap);
        const std::vector<RecordedSound> played = On(EffectSource());
        ASSERT_EQ(played.size(), 2u);
        for (const RecordedSound& s : played) {
            EXPECT_EQ(s.clip, c.clip);
            EXPECT_EQ(s.kind, c.kind);
        }
    }
}

TEST_F(SoundManagerTest, AReplacingEffectCutsAnOverlappingOne) {
    StartAndInitUi();
    audio.Clear();
    sound().SoundPlay(eEffectSound::Coin, true);
    sound().SoundPlay(eEffectSound::ButtonClick, false);
    // A one-shot keeps the player busy; a replacing play starts over with only its own clip.
    const std::vector<RecordedSound> played = On(EffectSource());
    // Stops the test when an entry is missing, since the next line would read past the end.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].kind, eSoundKind::Play);
    // A replacing play loads its clip into the player itself, so the clip named there is the
    // button click and no longer the coin.
    EXPECT_EQ(sound().effect->clip, "effect_buttonclick");
}

TEST_F(SoundManagerTest, StartPlaysTheChosenMusicLooping) {
    struct Case {
        int stored;
        const char* clip;
    };
    for (const Case c : {Case{0, "music0"}, Case{1, "music1"}}) {
        SCOPED_TRACE(c.clip);
        // The choice is read when the game starts, so it is stored before the restart.
        prefs.SetInt(SaveKey::BG_Num, c.stored);
        Restart();
        const std::vector<RecordedSound> music = On(sound().bgmusic->SourceId());
        // Exactly one entry: the stored track starts directly, without the default one playing
        // first.
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].clip, c.clip);
        EXPECT_TRUE(music[0].loop);
    }
}

TEST_F(SoundManagerTest, MusicPlayChangesTheTrack) {
    StartAndInitUi();
    audio.Clear();
    sound().MusicPlay(1);
    sound().MusicPlay(7);  // no such track: the current one goes on
    const std::vector<RecordedSound> music = On(sound().bgmusic->SourceId());
    // Number 7 adds no entry, and the player is still running afterwards, so a refused track
    // neither restarts nor stops the music.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].clip, "music1");
    EXPECT_TRUE(audio.IsPlaying(sound().bgmusic->SourceId()));
}

TEST_F(SoundManagerTest, SwitchedOffStaysOffAcrossARestart) {
    StartAndInitUi();
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
    sound().OnClickSoundBtn();
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    EXPECT_EQ(prefs.GetInt(SaveKey::set_sound_on, 1), 0);

    Restart();
    // The new start applies the stored switch both to the audio output and to the volume the
    // runtime reports.
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    EXPECT_EQ(runtime->MasterVolume(), 0.0f);
    // Coming back from a pause does not switch the sound on behind the player's back.
    sound().SetSoundState(false);
    EXPECT_EQ(audio.MasterVolume(), 0.0f);

    sound().OnClickSoundBtn();
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
    // This default is 0 where the earlier check used 1; each is the opposite of what is expected,
    // so a missing key cannot pass.
    EXPECT_EQ(prefs.GetInt(SaveKey::set_sound_on, 0), 1);
}

TEST_F(SoundManagerTest, PauseMutesAndResumeRestoresWhenSwitchedOn) {
    StartAndInitUi();
    // The argument means paused, not switched on: true mutes, and false lets the stored switch
    // decide again.
    sound().SetSoundState(true);
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    // The switch is not touched by a pause.
    EXPECT_EQ(prefs.GetInt(SaveKey::set_sound_on, 1), 1);
    sound().SetSoundState(false);
    EXPECT_EQ(audio.MasterVolume(), 1.0f);
}

TEST_F(SoundManagerTest, AReloadedSceneDoesNotStartTheMusicAgain) {
    StartAndInitUi();
    audio.Clear();
    runtime->Scenes().ReloadActiveScene();
    // Gives the reloaded scene half a second to start, so that music begun again with a delay
    // would be caught too.
    RunSeconds(0.5);
    EXPECT_EQ(audio.CountOf("music0"), 0);
    EXPECT_EQ(SoundManager::Instance(), &sound());
}

}  // namespace
