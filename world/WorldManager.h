// The world view's manager, on the world's root: Santa, the figure groups of every kind, the snow and the
// tap-booster effect. The only way other code changes the world figures.
#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "data/GameEnums.h"
#include "platform/engine/Event.h"

class AssetData;
class Snow;
class WorldAlba;
class WorldAlbas;
class WorldObjectParent;
class WorldSkillEffect;

class WorldManager : public Singleton<WorldManager> {
public:
    // Scene set-up.
    void SetSanta(WorldAlba* santa) { _santa = santa; }
    void SetGroup(WorldObjectParent* group);
    void AddSnow(Snow* snow) { _snows.push_back(snow); }
    void SetSkillEffect(WorldSkillEffect* skillEffect) { _skillEffect = skillEffect; }

    // Shows the figures of what the game state holds; once per game start, after the state has loaded.
    void Init();
    void ShowObj(eAssetType type, int index);
    void HideObj(eAssetType type, int index);
    // Santa and the asset figures take the speed, and snow falls from a speed above Snow::SHOW_SPEED;
    // the workers follow the make-gift-time booster instead.
    void SetAnimationSpeedToAll(float speed);
    // The group of a kind, or nullptr for a value outside the kinds.
    WorldObjectParent* GetWorldObjParent(eAssetType type) const;

    WorldAlba* Santa() const { return _santa; }
    WorldAlbas* Albas() const { return _albas; }
    WorldSkillEffect* SkillEffect() const { return _skillEffect; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr size_t KIND_CNT = 7;

    void ListenForArrivals();
    void PlayArrival(eAssetType type, int index);

    WorldAlba* _santa = nullptr;
    WorldAlbas* _albas = nullptr;
    // Indexed by eAssetType; [Alba] is _albas.
    std::array<WorldObjectParent*, KIND_CNT> _groups{};
    std::vector<Snow*> _snows;
    WorldSkillEffect* _skillEffect = nullptr;

    engine::Event<eAssetType, int>::ListenerId _arrivalListener = 0;
};
