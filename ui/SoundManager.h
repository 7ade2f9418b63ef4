// Background music and short effect sounds on two players, and the player's sound switch, which is the
// global output volume kept in "set_sound_on".
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/GameEnums.h"

namespace engine {
class AudioSource;
}

class SoundManager : public Singleton<SoundManager> {
public:
    // With `overlap` the effect plays over what the effect player plays; without, it cuts it.
    void SoundPlay(eEffectSound Num, bool overlap);
    void MusicPlay(int Num);
    // Flips the sound switch and stores it.
    void OnClickSoundBtn();
    // Mutes while paused; unmuting respects the stored switch.
    void SetSoundState(bool bPause);
    bool IsSoundOn() const;

    // Scene references, set by the scene builder.
    engine::AudioSource* bgmusic = nullptr;
    engine::AudioSource* effect = nullptr;
    // Effect clip names indexed by eEffectSound, background clip names by the music number.
    std::vector<std::string> sound;
    std::vector<std::string> music;

protected:
    void Awake() override;
    void Start() override;
};
