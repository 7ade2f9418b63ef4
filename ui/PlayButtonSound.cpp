/*
 * Plays the click sound, or stays silent without a sound manager.
 */
#include "ui/PlayButtonSound.h"

#include "ui/SoundManager.h"

void PlayButtonSound::PlaySound() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::ButtonClick, false);
    }
}
