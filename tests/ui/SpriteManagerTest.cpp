// Pictures of currencies and assets by kind and index.
#include "UiFixture.h"
#include "ui/SpriteManager.h"

namespace {

// Asks the sprite manager for pictures by kind and index and compares the sprite names it returns.
// Requests outside its tables are answered without a picture and do not fail, so callers may ask
// with unchecked values. Only the game is started here, not the UI, because the manager works
// without it.
class SpriteManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartGame();
    }
    SpriteManager& sprites() { return *SpriteManager::Instance(); }
};

TEST_F(SpriteManagerTest, AssetIconsByKindAndIndex) {
    struct Case {
        eAssetType type;
        int index;
        const char* sprite;
    };
    // The table probes the edges: deer 6 has a picture and deer 7 has none, an index of -1 is
    // below the range, and the cast makes a kind that the enum does not name.
    for (const Case c :
         {Case{eAssetType::Alba, 0, "alba_icon0"}, Case{eAssetType::Alba, 10, "alba_icon10"},
          Case{eAssetType::Deer, 6, "deer6"}, Case{eAssetType::TreeDeco, 3, "treedeco3"},
          Case{eAssetType::Interior, 12, "interior12"}, Case{eAssetType::Happiness, 4, "happiness4"},
          Case{eAssetType::Factory, 10, "factory10"},
          // A chain store shows its Santa, not its building.
          Case{eAssetType::ChainStore, 7, "chainstore_santa7"}, Case{eAssetType::Deer, 7, ""},
          Case{eAssetType::Alba, -1, ""}, Case{static_cast<eAssetType>(9), 0, ""}}) {
        EXPECT_EQ(sprites().GetAssetIcon(c.type, c.index), c.sprite) << ToInt(c.type) << "/" << c.index;
    }
}

TEST_F(SpriteManagerTest, WealthIconsAndGiftGauges) {
    // Compared with the manager's own field and not with a fixed name, so another teddy picture
    // does not break the test.
    EXPECT_EQ(sprites().GetWealthIcon(eWealthType::Teddy), sprites().spr_teddy);
    EXPECT_EQ(sprites().GetWealthIcon(eWealthType::Mana), "icon_mana");
    EXPECT_EQ(sprites().GetWealthIcon(eWealthType::GoldenMana), "icon_goldenmana");
    // A currency outside the enum follows the same rule as an unknown asset.
    EXPECT_EQ(sprites().GetWealthIcon(static_cast<eWealthType>(3)), "");
    EXPECT_EQ(sprites().GetGiftMaxGage(false), "gauge_gift");
    // The argument says whether the gift gauge is full, and it selects between two pictures.
    EXPECT_EQ(sprites().GetGiftMaxGage(true), "gauge_gift_full");
}

}  // namespace
