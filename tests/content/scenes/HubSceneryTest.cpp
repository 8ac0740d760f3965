/*
 * Builds each hub and surveys it through physics and navigation queries. The two tests differ only
 * in the builder and in the plots they pass; Survey() adds the machine zones and checks that safe
 * spots are clear, plots can be reached and walls surround the spawn.
 */
#include "content/scenes/hub/HubScenery.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

using namespace Content;
using namespace Engine;

namespace {

class HubSceneryTest : public WorldTest {
protected:
    void Survey(const HubPlaces& hub, std::vector<Plot> plots) {
        Step();
        std::vector<Vec3> safeSpots{hub.spawn.position};
        for (const Machine& machine : {hub.dumbbell, hub.barbell, hub.treadmill}) {
            // The plots come in by value, so the machine zones can join them. Each exit must then
            // lie outside all zones, its own included.
            plots.push_back(machine.zone);
            safeSpots.push_back(machine.exit.position);
        }
        // Routes are closed loops: the modulo joins the last point to the first, and each leg is
        // sampled about every fiftieth of its length.
        for (const auto& route : hub.routes)
            for (std::size_t i = 0; i < route.size(); i++)
                for (float t = 0; t < 1; t += 0.02f)
                    safeSpots.push_back(Lerp(route[i], route[(i + 1) % route.size()], t));

        for (Vec3 spot : safeSpots) {
            // The sphere spans heights from 0.2 to 1.0 above the spot, which keeps it off the
            // ground itself.
            ASSERT_THAT(Physics::OverlapSphere(spot + AxisY * 0.6f, 0.4f), testing::IsEmpty())
                << spot.x << ", " << spot.z;
            for (const Plot& plot : plots)
                ASSERT_GT(glm::distance(spot, plot.center), plot.radius + 0.6f) << spot.x << ", " << spot.z;
        }
        for (const Plot& plot : plots) {
            auto path = Navigation::PathCorners(hub.spawn.position, plot.center);
            ASSERT_FALSE(path.empty());
            EXPECT_LT(glm::distance(path.back(), plot.center), 0.6f) << plot.center.x;
        }
        for (int yaw = 0; yaw < 360; yaw++)
            EXPECT_TRUE(Physics::Raycast({hub.spawn.position + AxisY * 5.0f, Euler(0, float(yaw), 0) * AxisZ}))
                << "open at " << yaw;
    }
};

TEST_F(HubSceneryTest, TheTownIsWalledInWithEveryRingInReachAndEveryRouteClear) {
    TownPlaces town = BuildTown(root);
    Survey(town, {town.slap, town.boxing, town.sumo, town.race, town.balloon, town.quests, town.date});
}

TEST_F(HubSceneryTest, SoIsTheIsland) {
    IslandPlaces island = BuildIsland(root);
    Survey(island, {island.punchingChampion, island.kickChampion});
}

}  // namespace
