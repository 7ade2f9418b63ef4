/*
 * Looks up sprite names by currency, by asset kind and item number, or by gauge state, and answers
 * an empty string for a value outside the known ones.
 */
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
    const int kind = ToInt(type);
    // Guards the array of kinds; the item index is checked apart from it, against the length of
    // that kind's own list, in ElementOr.
    if (kind < 0 || kind >= AssetKinds::KIND_CNT) {
        return {};
    }
    return ElementOr(spr_assetIcons[static_cast<size_t>(kind)], index);
}

std::string SpriteManager::GetGiftMaxGage(bool isMax) const {
    return ElementOr(spr_giftMaxGages, isMax ? 1 : 0);
}
