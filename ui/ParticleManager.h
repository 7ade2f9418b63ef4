// Pools of the four particle effects, played at a position. The pool of a kind grows when every
// instance is busy and never shrinks; instances switch themselves off when their effect ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/GameEnums.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

class ParticleManager : public Singleton<ParticleManager> {
public:
    // Called by the game-start event: fresh pools with one inactive instance of each kind.
    void Init();
    // The instance played; nullptr before Init or when the kind's template is missing.
    engine::GameObject* PlayParticle(ePARTICLE type, engine::Vec3 pos, bool restart, bool isUI);
    // A new instance of `templatePath` appended to the kind's pool, under the UI layer's particle parent
    // when `isUI`, else under the manager's own object.
    engine::GameObject* InstantiateParticle(ePARTICLE key, const std::string& templatePath, bool active,
                                            bool isUI);

    const std::vector<engine::GameObject*>& Pool(ePARTICLE type) const;

    // Scene references: resource paths of the effect templates, set by the scene builder.
    std::string _coin;
    std::string _touchEffect;
    std::string _smoke;
    std::string _clickMission;
    engine::GameObject* _uiParticleParent = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const std::string& TemplateOf(ePARTICLE type) const;
    void DestroyPools();

    std::map<ePARTICLE, std::vector<engine::GameObject*>> _particles;
    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
};
