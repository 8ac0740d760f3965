/*
 * Fills the master scene with what outlasts a single hub: the ground guides, the distant backdrops
 * and the hub screens. AddHubs stores the guides and backdrops in the GameManager, where the code
 * that builds a hub finds the guides and moves them to its own rings. Guides and backdrops alike
 * start hidden.
 */
#include "content/art/effects/Fx.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/scenes/hub/HubScenery.h"
#include "content/scenes/hub/Hubs.h"
#include "content/screens/hub/HubScreens.h"
#include "content/tables/GymTables.h"
#include "core/effects/MMapGuide.h"
#include "core/flow/GameManager.h"
#include "engine/render/LineRenderer.h"

using namespace Engine;

namespace Content {
namespace {

constexpr Color Arrows = Rgb(0x5dff4a);

/// Each hub moves it to its goal.
Ref<MMapGuide> AddGuide(ObjectRef parent, std::string name, Color color) {
    constexpr float Width = 1.1f;
    constexpr float ArrowLength = 1.6f;
    auto guide = Theme::Hidden(parent->AddChild<MMapGuide>(std::move(name)));
    // The line sits on the guide's own object, so hiding that object hides the arrows with it.
    guide->groundGuide = guide->Owner().Add<LineRenderer>();
    // The line starts at the goal, so its arrows point and flow backward.
    guide->groundGuide->style = {.texture = Fx::Textures::Chevron(),
                                 .startColor = color,
                                 .endColor = color,
                                 .startWidth = Width,
                                 .endWidth = Width,
                                 .tileLength = -ArrowLength,
                                 .scroll = 2,
                                 .liesFlat = true};
    return guide;
}

// Guides for one hub hang under objZoneCity or objZoneIsland, so that each group can be switched
// as a whole; those that both hubs use hang directly under the common parent.
void AddGuides(const Master& master) {
    GameManager& game = *master.game;
    ObjectRef guides = master.root->AddChild("Guides");
    game.objZoneCity = guides->AddChild("objZoneCity");
    game.objZoneIsland = guides->AddChild("objZoneIsland");
    game.mMapGuide = AddGuide(guides, "mMapGuide", Arrows);
    game.mBattle = AddGuide(game.objZoneCity, "mBattle", Arrows);
    // One for each gym machine. AddMachines walks this list beside its own table of three, so the
    // two must stay equally long.
    for (int i = 0; i < 3; ++i) game.mMapGuides.push_back(AddGuide(guides, "mMapGuides" + std::to_string(i), Arrows));
    // The position in this list is what the hubs go by: 0 to 3 belong to the town's boxing, race,
    // balloon and sumo, 4 and 5 to the island's punching and kick champions. A new entry in the
    // middle would shift the later guides to the wrong hosts.
    for (ObjectRef hub : {game.objZoneCity, game.objZoneCity, game.objZoneCity, game.objZoneCity, game.objZoneIsland,
                          game.objZoneIsland})
        game.mMapUnlocks.push_back(
            AddGuide(hub, "mMapUnlocks" + std::to_string(game.mMapUnlocks.size()), Theme::Violet));
}

}  // namespace

Ref<MMapGuide> AddGroundGuide(ObjectRef parent, std::string name) { return AddGuide(parent, std::move(name), Arrows); }

// Must run before BuildMainHub or BuildIslandHub, which read the guides that AddGuides makes.
void AddHubs(const Master& master) {
    AddGymTables(master);
    AddGuides(master);
    master.game->objMapAll = Theme::Hidden(BuildCountryside(master.scenery, "objMapAll"));
    master.game->objIsland = Theme::Hidden(BuildSeascape(master.scenery, "objIsland"));
    master.game->objCollider = Theme::Hidden(BuildIslandRocks(master.scenery, "objCollider"));
    master.game->objIslandDeco = Theme::Hidden(BuildIslandSeaLife(master.scenery, "objIslandDeco"));

    AddLobbyScreen(master);
    AddUpgradeScreen(master);
    AddGymRewards(master);
    AddTopBar(master);
    AddGymHints(master);
    AddComebackPopup(master);
}

}  // namespace Content
