/*
 * Decides which gallery cards are visible and opens their sets. Refresh reads the save on each
 * enabling and switches every card object by its position in its list, which doubles as the index
 * of the worker or asset. The click handlers do not look at the save again: they rely on hidden
 * cards not being tapped, and only check that the index lies within the table of set names.
 */
#include "story/Card.h"

#include <array>
#include <iterator>
#include <string>

#include "core/Save.h"
#include "data/AlbaConfig.h"
#include "data/CardList.h"
#include "economy/AssetData.h"
#include "platform/engine/GameObject.h"
#include "ui/ObjectManager.h"
#include "world/SantaWorldmap.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// The position in the list is the asset's index, so the cards must be placed in the order of the
// assets.
void ShowOwned(const std::vector<engine::GameObject*>& cards, const AssetData& assets, eAssetType type) {
    for (size_t i = 0; i < cards.size(); ++i) {
        SetShown(cards[i], assets.IsAssetPurchased(type, static_cast<int>(i)));
    }
}

// The bound comes from the table itself, so a negative index or one past the end opens nothing.
template <size_t N>
void OpenEntry(const std::array<std::string, N>& sets, int index) {
    if (index >= 0 && static_cast<size_t>(index) < N) {
        if (ObjectManager* objects = ObjectManager::Instance()) {
            objects->ShowCardMessage(sets[static_cast<size_t>(index)]);
        }
    }
}

// Runs parallel to REMEMBER_LEVELS, since OpenRememberCard uses one index for both; a level added
// there needs its set at the same place here.
constexpr std::string_view REMEMBER_SETS[] = {CardList::REMEMBER_200, CardList::REMEMBER_250,
                                              CardList::REMEMBER_300, CardList::REMEMBER_350,
                                              CardList::REMEMBER_400};

}  // namespace

void Card::OnEnable() {
    AssetPanel::OnEnable();
    Refresh();
}

void Card::Refresh() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    const AssetData& assets = save->GetAssetData();
    SetShown(introCard, true);
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const int level = assets.Alba(i).Level();
        const auto at = static_cast<size_t>(i);
        // A list shorter than the number of workers yields null, which SetShown skips. A worker at
        // level 29 shows the first card but not the worry card; at 30 both show.
        SetShown(at < albaCard.size() ? albaCard[at] : nullptr, level > 0);
        SetShown(at < worryCard.size() ? worryCard[at] : nullptr, level >= WORRY_LEVEL);
        SetShown(at < happinessCard.size() ? happinessCard[at] : nullptr,
                 assets.IsAssetPurchased(eAssetType::Happiness, i));
    }
    ShowOwned(treeDecoCard, assets, eAssetType::TreeDeco);
    ShowOwned(interiorCard, assets, eAssetType::Interior);
    ShowOwned(deerCard, assets, eAssetType::Deer);
    ShowOwned(factoryCard, assets, eAssetType::Factory);
    // All of these share one condition, an exact match of Santa's level: they show at 250 and are
    // hidden again at 251.
    for (engine::GameObject* remember : rememberCards) {
        SetShown(remember, HasRememberCard(save->SantaLevel));
    }
    SetShown(endingcard, worldmap != nullptr && worldmap->IsEndingOK());
}

void Card::Open(std::string_view set) {
    if (ObjectManager* objects = ObjectManager::Instance()) {
        objects->ShowCardMessage(set);
    }
}

void Card::ShowAssetCard(eAssetType type, int index) {
    const std::string set = CardList::AssetCard(type, index);
    // An empty name means that the asset has no card.
    if (!set.empty()) {
        Open(set);
    }
}

void Card::OnClickIntroCard() {
    Open(CardList::SANTA_INTRO);
}
void Card::OnClickAlbaCard(int i) {
    OpenEntry(CardList::ALBA, i);
}
void Card::OnClickGomin(int idx) {
    OpenEntry(CardList::ALBA_GOMINS, idx);
}
void Card::OnClickHappy(int idx) {
    OpenEntry(CardList::ALBA_HAPPYS, idx);
}
void Card::OnClickTreeDecoCard(int i) {
    OpenEntry(CardList::TREEDECO, i);
}
void Card::OnClickInteriorCard(int i) {
    OpenEntry(CardList::INTERIOR, i);
}
void Card::OnClickDeerCard(int i) {
    OpenEntry(CardList::DEER, i);
}
void Card::OnClickFactory(int idx) {
    OpenEntry(CardList::FACTORY, idx);
}
void Card::OnClickEnding() {
    Open(CardList::ENDING);
}
void Card::CitySmallCard1() {
    Open(CardList::CITY_1);
}

bool Card::HasRememberCard(int santaLevel) {
    for (int level : REMEMBER_LEVELS) {
        if (level == santaLevel) {
            return true;
        }
    }
    return false;
}

void Card::OpenRememberCard() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    for (size_t i = 0; i < std::size(REMEMBER_LEVELS); ++i) {
        // Level 300 matches at index 2 and opens REMEMBER_300; a level between two entries falls
        // through and opens nothing.
        if (REMEMBER_LEVELS[i] == save->SantaLevel) {
            Open(REMEMBER_SETS[i]);
            return;
        }
    }
}
