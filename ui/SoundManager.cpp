/*
 * Plays effects and music through two separate audio sources and mutes both by way of the master
 * volume. Start begins the saved music and applies the saved switch. OnClickSoundBtn flips the
 * volume and saves the new state, while SetSoundState changes the volume alone, so a pause leaves
 * the player's choice untouched.
 */
#include "ui/SoundManager.h"

#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Runtime.h"
#include "platform/store/Preferences.h"

namespace {
constexpr int SOUND_ON = 1;
constexpr int SOUND_OFF = 0;

// Null for a number outside the list. The pointer leads into the vector itself, so it must not be
// kept across a change of the list.
const std::string* ClipAt(const std::vector<std::string>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        return nullptr;
    }
    return &clips[static_cast<size_t>(index)];
}
}  // namespace

void SoundManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void SoundManager::Start() {
    // A copy made by a reloaded scene is about to go; the music must not start a second time.
    if (Instance() != this) {
        return;
    }
    MusicPlay(GameServices::Prefs().GetInt(SaveKey::BG_Num, 0));
    GetRuntime().SetMasterVolume(IsSoundOn() ? 1.0f : 0.0f);
}

bool SoundManager::IsSoundOn() const {
    // With nothing saved yet the sound counts as on.
    return GameServices::Prefs().GetInt(SaveKey::set_sound_on, SOUND_ON) == SOUND_ON;
}

void SoundManager::SoundPlay(eEffectSound Num, bool overlap) {
    const std::string* clip = ClipAt(sound, ToInt(Num));
    if (clip == nullptr || effect == nullptr) {
        return;
    }
    if (overlap) {
        effect->PlayOneShot(*clip);
        return;
    }
    // Sounds that do not overlap share the source's single clip, so this replaces the one set
    // before.
    effect->clip = *clip;
    effect->Play();
}

void SoundManager::MusicPlay(int Num) {
    const std::string* clip = ClipAt(music, Num);
    if (clip == nullptr || bgmusic == nullptr) {
        GetRuntime().Log().Error("no background music number " + std::to_string(Num));
        return;
    }
    bgmusic->clip = *clip;
    bgmusic->Play();
}

void SoundManager::OnClickSoundBtn() {
    engine::Runtime& runtime = GetRuntime();
    // Decided by the current volume, not the saved switch, so a click while muted always turns the
    // sound on.
    const bool turnOn = runtime.MasterVolume() == 0.0f;
    runtime.SetMasterVolume(turnOn ? 1.0f : 0.0f);
    GameServices::Prefs().SetInt(SaveKey::set_sound_on, turnOn ? SOUND_ON : SOUND_OFF);
}

void SoundManager::SetSoundState(bool bPause) {
    // Ending a pause restores the volume only if the saved switch is on; a player who had muted
    // the game stays muted.
    if (bPause) {
        GetRuntime().SetMasterVolume(0.0f);
    } else if (IsSoundOn()) {
        GetRuntime().SetMasterVolume(1.0f);
    }
}
