/*
 * Keeps a list of particle instances for each kind and plays one of them at a requested position.
 * Init fills the lists, PlayParticle picks an instance or adds one, and a scene load empties them,
 * so Init has to run again before the next effect. An active instance counts as busy; nothing here
 * deactivates one after it has played, so reuse depends on the instance going inactive by itself.
 */
#include "ui/ParticleManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "ui/UIManager.h"

namespace {
constexpr ePARTICLE KINDS[] = {ePARTICLE::Coin, ePARTICLE::TouchEffect, ePARTICLE::Smoke,
                               ePARTICLE::ClickMission};
// Pool returns a reference, so an unknown kind needs an empty list that outlives the call.
const std::vector<engine::GameObject*> NO_INSTANCES;
}  // namespace

void ParticleManager::Awake() {
    SetWantsUpdate(false);
    if (!RegisterSingleton()) {
        return;
    }
    // The UI layer's instances went with the old scene; until the next game start nothing plays.
    _sceneListener =
        GetRuntime().Scenes().sceneLoaded.AddListener([this](const std::string&) { DestroyPools(); });
}

void ParticleManager::OnDestroy() {
    GetRuntime().Scenes().sceneLoaded.RemoveListener(_sceneListener);
}

void ParticleManager::Init() {
    DestroyPools();
    for (ePARTICLE kind : KINDS) {
        // The lookup alone creates an empty list, so each kind has an entry even if its template
        // cannot be instantiated.
        _particles[kind];
    }
    // Has to come before the ClickMission instance is made, as that one is placed under the UI
    // parent; without a parent it is logged and left out.
    if (UIManager* ui = UIManager::Instance()) {
        _uiParticleParent = ui->_uiParticleParent;
    }
    InstantiateParticle(ePARTICLE::Coin, _coin, false, false);
    InstantiateParticle(ePARTICLE::TouchEffect, _touchEffect, false, false);
    InstantiateParticle(ePARTICLE::Smoke, _smoke, false, false);
    InstantiateParticle(ePARTICLE::ClickMission, _clickMission, false, true);
}

void ParticleManager::DestroyPools() {
    for (const auto& child : Owner().Children()) {
        child->Destroy();
    }
    _particles.clear();
}

const std::string& ParticleManager::TemplateOf(ePARTICLE type) const {
    switch (type) {
        case ePARTICLE::Coin:
            return _coin;
        case ePARTICLE::TouchEffect:
            return _touchEffect;
        case ePARTICLE::Smoke:
            return _smoke;
        case ePARTICLE::ClickMission:
            return _clickMission;
    }
    return _coin;
}

const std::vector<engine::GameObject*>& ParticleManager::Pool(ePARTICLE type) const {
    // Uses find because this method is const and must not add an entry, as the index operator
    // would.
    auto it = _particles.find(type);
    return it == _particles.end() ? NO_INSTANCES : it->second;
}

engine::GameObject* ParticleManager::InstantiateParticle(ePARTICLE key, const std::string& templatePath,
                                                         bool active, bool isUI) {
    engine::GameObject* parent = isUI ? _uiParticleParent : &Owner();
    if (parent == nullptr) {
        GetRuntime().Log().Error("no UI particle parent for particle " + templatePath);
        return nullptr;
    }
    engine::GameObject* instance = GetRuntime().GetResources().Instantiate(templatePath, parent);
    if (instance == nullptr) {
        return nullptr;
    }
    // Growing the pool and filling it at Init both pass through here, so whatever is created can
    // be found and reused later.
    _particles[key].push_back(instance);
    if (!active) {
        instance->SetActive(false);
    }
    return instance;
}

// `isUI` matters only when the pool has to grow: an instance that already exists keeps the parent
// it was created under.
engine::GameObject* ParticleManager::PlayParticle(ePARTICLE type, engine::Vec3 pos, bool restart, bool isUI) {
    const std::vector<engine::GameObject*>& pool = Pool(type);
    // Empty before Init, after a scene load, or when the kind's first instance could not be
    // created.
    if (pool.empty()) {
        GetRuntime().Log().Error("particles played before the particle manager was initialised");
        return nullptr;
    }
    engine::GameObject* instance = nullptr;
    // A restart reuses the first instance even if it is busy, so its running effect is cut off and
    // at most one plays this way. Otherwise effects may overlap: with two instances both active, a
    // third is created and joins the pool.
    if (restart) {
        instance = pool.front();
        instance->SetActive(true);
        if (auto* particles = instance->GetComponent<engine::ParticleSystem>();
            particles && particles->IsPlaying()) {
            // Stopping alone can leave particles already emitted on screen; clearing removes them
            // before the effect plays at its new place.
            particles->Stop();
            particles->Clear();
        }
    } else {
        for (engine::GameObject* candidate : pool) {
            if (!candidate->ActiveSelf()) {
                instance = candidate;
                instance->SetActive(true);
                break;
            }
        }
        if (instance == nullptr) {
            instance = InstantiateParticle(type, TemplateOf(type), true, isUI);
        }
    }
    if (instance == nullptr) {
        return nullptr;
    }
    // Effects lie in the plane z = 0 whatever depth the caller's point has.
    instance->GetTransform().SetPosition({pos.x, pos.y, 0.0f});
    // An instance without a particle system on its root is still shown, moved and returned.
    if (auto* particles = instance->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
    return instance;
}
