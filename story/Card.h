// The story gallery of the main menu: a card for every set the player has earned, worked out from the
// game state each time it is shown, each opening its set again in the card viewer.
#pragma once

#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "ui/AssetPanel.h"

namespace engine {
class GameObject;
}
class SantaWorldmap;

class Card : public AssetPanel {
public:
    // A worker's worry card shows from this level on (above 29).
    static constexpr int WORRY_LEVEL = 30;
    // Santa's levels that each open a remembrance set, in the order of their sets.
    static constexpr int REMEMBER_LEVELS[] = {200, 250, 300, 350, 400};

    // Which cards show, from the game state now.
    void Refresh();
    // The card of a bought asset; workers and chain stores have none.
    void ShowAssetCard(eAssetType type, int index);

    void OnClickIntroCard();
    void OnClickAlbaCard(int i);
    void OnClickGomin(int idx);
    void OnClickHappy(int idx);
    void OnClickTreeDecoCard(int i);
    void OnClickInteriorCard(int i);
    void OnClickDeerCard(int i);
    void OnClickFactory(int idx);
    void OnClickEnding();
    void CitySmallCard1();
    // The remembrance set of Santa's level; nothing at a level that has none.
    void OpenRememberCard();
    // Whether Santa's level has a remembrance set.
    static bool HasRememberCard(int santaLevel);

    // Scene references, set by the scene builder.
    SantaWorldmap* worldmap = nullptr;
    engine::GameObject* introCard = nullptr;
    engine::GameObject* endingcard = nullptr;
    std::vector<engine::GameObject*> albaCard;
    std::vector<engine::GameObject*> worryCard;
    std::vector<engine::GameObject*> happinessCard;
    std::vector<engine::GameObject*> treeDecoCard;
    std::vector<engine::GameObject*> interiorCard;
    std::vector<engine::GameObject*> deerCard;
    std::vector<engine::GameObject*> factoryCard;
    std::vector<engine::GameObject*> rememberCards;

protected:
    void OnEnable() override;

private:
    static void Open(std::string_view set);
};
