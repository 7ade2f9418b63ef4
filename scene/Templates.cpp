/*
 * Ties template names to the functions that build them. Registering creates no object: a builder
 * runs when its template is asked for and receives the runtime and the parent then. The four
 * effects share BuildEffect and differ only in their EffectLook.
 */
#include "scene/Templates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "scene/CardMessageBuilder.h"
#include "scene/RestartBuilder.h"
#include "ui/PrefebList.h"

namespace {

using engine::GameObject;
using engine::Runtime;

// The values in which the effects differ; whatever is the same for all of them is set in
// BuildEffect.
struct EffectLook {
    const char* name;
    const char* sprite;
    int burst;
    float lifetime;
    float speed;
    float size;
    float gravity;
};

// One burst each, no stream: the effect ends when its last particle has faded, then hides itself.
constexpr EffectLook COIN{"Coin", "coin", 8, 0.8f, 3.0f, 0.45f, 6.0f};
constexpr EffectLook TOUCH_EFFECT{"TouchEffect", "touch_effect", 6, 0.4f, 1.5f, 0.35f, 0.0f};
// Negative gravity, so these particles are drawn the opposite way from the coins.
constexpr EffectLook SMOKE{"Smoke", "smoke", 10, 0.9f, 1.0f, 0.7f, -0.5f};
constexpr EffectLook CLICK_MISSION{"ClickMission", "sparkle", 12, 0.6f, 2.0f, 0.4f, 0.0f};

GameObject* BuildEffect(Runtime& runtime, GameObject* parent, const EffectLook& look) {
    // Set up hidden: a particle system that is shown while still on its defaults plays at once.
    GameObject* object = runtime.CreateObject(look.name, parent);
    object->SetActive(false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->sprite = look.sprite;
    // The particle manager places the effect before it plays it.
    particles->playOnEnable = false;
    particles->loop = false;
    // As long as one particle lives. The single burst comes at the start, so the system's run
    // covers the whole fade.
    particles->duration = look.lifetime;
    // No steady stream; burstCount alone decides how many particles appear.
    particles->emissionRate = 0.0f;
    particles->burstCount = look.burst;
    particles->startLifetime = look.lifetime;
    particles->startSpeed = look.speed;
    particles->startSize = look.size;
    particles->gravity = look.gravity;
    particles->disableWhenDone = true;
    // Shown again only after all values are set. With playOnEnable off, this does not start the
    // effect.
    object->SetActive(true);
    return object;
}

// The look is captured by reference and read at every later spawn, so it must outlive the
// registration. The constants above do; a temporary passed here would not.
void RegisterEffect(Runtime& runtime, std::string_view path, const EffectLook& look) {
    runtime.GetResources().Register(std::string(path), [&look](Runtime& rt, GameObject* parent) {
        return BuildEffect(rt, parent, look);
    });
}

}  // namespace

void RegisterTemplates(engine::Runtime& runtime) {
    engine::Resources& resources = runtime.GetResources();
    // The name is folder plus template name and must equal, letter for letter, the one used for
    // spawning.
    resources.Register(std::string(PrefebList::FOLDER) + std::string(PrefebList::Restart), BuildRestart);
    resources.Register(std::string(PrefebList::FOLDER) + std::string(PrefebList::CardMessage),
                       BuildCardMessage);
    RegisterCardPages(resources);
    RegisterEffect(runtime, PARTICLE_COIN_TEMPLATE, COIN);
    RegisterEffect(runtime, PARTICLE_TOUCH_EFFECT_TEMPLATE, TOUCH_EFFECT);
    RegisterEffect(runtime, PARTICLE_SMOKE_TEMPLATE, SMOKE);
    RegisterEffect(runtime, PARTICLE_CLICK_MISSION_TEMPLATE, CLICK_MISSION);
}
