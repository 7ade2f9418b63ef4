#include "ui/SpriteManager.h"

namespace {
std::string ElementOr(const std::vector<std::string>& pictures, int index) {
    if (index < 0 || index >= static_cast<int>(pictures.size())) {
        return {};
    }
    return pictures[static_cast<size_t>(index)];
}
}  // namespace

void SpriteManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

std::string SpriteManager::GetWealthIcon(eWealthType type) const {
    switch (type) {
        case eWealthType::Teddy:
            return spr_teddy;
        case eWealthType::Mana:
            return spr_mana;
        case eWealthType::GoldenMana:
            return spr_goldenMana;
    }
    return {};
}

std::string SpriteManager::GetAssetIcon(eAssetType type, int index) const {
    switch (type) {
        case eAssetType::Alba:
            return ElementOr(spr_albaIcons, index);
        case eAssetType::Deer:
            return ElementOr(spr_deerIcons, index);
        case eAssetType::TreeDeco:
            return ElementOr(spr_treeDecoIcons, index);
        case eAssetType::Interior:
            return ElementOr(spr_interiorIcons, index);
        case eAssetType::Happiness:
            return ElementOr(spr_happinessIcons, index);
        case eAssetType::Factory:
            return ElementOr(spr_factoryIcons, index);
        case eAssetType::ChainStore:
            return ElementOr(spr_chainStoreSantaIcons, index);
    }
    return {};
}

std::string SpriteManager::GetGiftMaxGage(bool isMax) const {
    return ElementOr(spr_giftMaxGages, isMax ? 1 : 0);
}
