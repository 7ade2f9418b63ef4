// Hands out the pictures of currencies and assets (sprite names) and the three upgrade-slot colours.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/AssetKinds.h"
#include "data/GameEnums.h"
#include "platform/engine/Math.h"

class SpriteManager : public Singleton<SpriteManager> {
public:
    // An empty name means no picture.
    std::string GetWealthIcon(eWealthType type) const;
    std::string GetAssetIcon(eAssetType type, int index) const;
    std::string GetGiftMaxGage(bool isMax) const;

    // Scene references, set by the scene builder.
    std::string spr_teddy;
    std::string spr_mana;
    std::string spr_goldenMana;
    std::string spr_santaIcon;
    // The item pictures of each kind, by eAssetType: spr_albaIcons, spr_deerIcons, spr_treeDecoIcons,
    // spr_interiorIcons, spr_happinessIcons, spr_factoryIcons and spr_chainStoreSantaIcons.
    std::array<std::vector<std::string>, AssetKinds::KIND_CNT> spr_assetIcons;
    std::vector<std::string> spr_chainStoreBuildingIcons;
    // [0] the normal gauge, [1] the full one.
    std::vector<std::string> spr_giftMaxGages;
    std::string spr_ads;
    std::string spr_autoClick;
    std::string spr_makeGiftTimeBooster;
    std::string spr_clickBooster;
    std::string spr_goldBooster;
    std::string spr_albaGiftLv;
    std::string spr_makeGiftLv;
    std::string spr_keepGiftLv;
    std::string spr_lock;
    // Upgrade-slot backgrounds: the player can pay, cannot pay, or the slot is at its maximum.
    engine::Color color_affordable;
    engine::Color color_standard;
    engine::Color color_affordableMax;

protected:
    void Awake() override;
};
