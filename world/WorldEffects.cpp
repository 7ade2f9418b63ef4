/*
 * Plays the smoke at a point together with the pop sound; each manager is looked up separately, so
 * one effect plays without the other's manager.
 */
#include "world/WorldEffects.h"

#include "data/GameEnums.h"
#include "ui/ParticleManager.h"
#include "ui/SoundManager.h"

void WorldEffects::PlaySmokeAndPop(engine::Vec3 pos) {
    if (ParticleManager* particles = ParticleManager::Instance()) {
        particles->PlayParticle(ePARTICLE::Smoke, pos, false, false);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::Pop, true);
    }
}
