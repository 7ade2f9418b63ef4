// The seventh interior steps aside two seconds after the thirteenth appears, and back at once when it goes.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "world/Interior13.h"

namespace {

// Shows and hides interior 12 and watches where interior 6 stands, compared with two marker
// objects in the world. Indices count from zero, so 12 is the thirteenth and 6 the seventh.
class Interior13Test : public WorldFixture {
protected:
    engine::Vec3 SeventhAt() { return Figure(eAssetType::Interior, 6)->GetTransform().Position(); }
    engine::Vec3 Marker(const char* name) {
        return Find(std::string("World/") + name)->GetTransform().Position();
    }
};

TEST_F(Interior13Test, TheSeventhMovesAsideWhileTheThirteenthStands) {
    StartWorld();
    const engine::Vec3 home = SeventhAt();
    EXPECT_EQ(home, Marker("_onDisabledPosOfInterior7"));
    World().ShowObj(eAssetType::Interior, 12);
    // 1.9 s is just short of the two-second delay and 2.1 s just past it, so the move falls
    // between the checks.
    RunSeconds(1.9);
    EXPECT_EQ(SeventhAt(), home);
    RunSeconds(0.2);
    EXPECT_EQ(SeventhAt(), Marker("_onEnabledPosOfInterior7"));
    World().HideObj(eAssetType::Interior, 12);
    EXPECT_EQ(SeventhAt(), home);
}

TEST_F(Interior13Test, AThirteenthGoneBeforeTheMoveLeavesTheSeventhHome) {
    StartWorld();
    const engine::Vec3 home = SeventhAt();
    World().ShowObj(eAssetType::Interior, 12);
    // Gone after 1 s; by 3 s a move still pending would have been carried out.
    RunSeconds(1.0);
    World().HideObj(eAssetType::Interior, 12);
    RunSeconds(2.0);
    EXPECT_EQ(SeventhAt(), home);
}

}  // namespace
