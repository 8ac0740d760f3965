#include "content/scenes/arena/Arena.h"

#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class ArenaTest : public WorldTest {};

// One knocked down falls against the ropes or a post, never through them, on every side but the open one before
// the camera.
TEST_F(ArenaTest, TheBoxingRingHoldsWhatFallsAgainstItsRopesAndPosts) {
    constexpr float Half = 3.9f, Padding = 0.21f, Limb = 0.12f;
    Content::BuildBoxingRing(root, "Ring")->SetActive(true);
    Step();
    for (float height : {0.3f, 1.0f, 1.6f}) {
        for (float yaw = -135; yaw <= 135; yaw += 5) {
            const Vec3 way = Euler(0, yaw, 0) * -AxisZ;
            const auto hit = Physics::Raycast({AxisY * height, way}, 10);
            ASSERT_TRUE(hit) << "open at " << yaw << " and " << height;
            EXPECT_LE(hit->distance, Half / std::max(std::abs(way.x), std::abs(way.z)) + 0.01f) << yaw;
        }
        // Along the inner side of each rope, toward the posts at either end.
        for (int side = 1; side < 4; ++side)
            for (float end : {-1.0f, 1.0f}) {
                const Quat turn = Euler(0, 90.0f * float(side), 0);
                const auto hit = Physics::Raycast({turn * Vec3(0, height, Half - Limb), turn * Vec3(end, 0, 0)}, 10);
                ASSERT_TRUE(hit) << side;
                EXPECT_LT(hit->distance, Half - Padding + 0.05f) << "through the post at " << side << ", " << end;
            }
    }
}

}  // namespace
