#pragma once

#include "engine/scene/Object.h"

#include <array>

/// The two hubs as places: ground, walls, light and scenery, with no people, triggers or rules.
/// Both are laid out for a camera that looks along -z from about HubCameraOffset behind the player.
namespace Content {

inline const Engine::Vec3 HubCameraOffset{0, 5.2f, 10.5f};
/// How far above the player's feet that camera aims.
inline constexpr float HubCameraAim = 2.5f;

/// Where someone stands; a yaw of 0 faces the camera.
struct Stand {
    Engine::Vec3 position{0};
    float yaw = 0;
};

/// A ring on the floor, to put a trigger on. A host stands in its middle.
struct Plot {
    Engine::Vec3 center{0};
    float radius = 0;
};

struct Machine {
    Plot zone;
    Stand spot;
    Stand exit;  ///< Outside every ring.
    /// A view of the one who trains, wide enough for a giant at a field of view of 40 degrees.
    Engine::Vec3 eye{0};
    Engine::Vec3 focus{0};
};

struct HubPlaces {
    Stand spawn;
    Machine dumbbell, barbell, treadmill;
    std::vector<Stand> lifters;                     ///< Mats, for extras with weights.
    std::vector<std::vector<Engine::Vec3>> routes;  ///< Loops for walkers, clear of scenery and rings.
};

struct TownPlaces : HubPlaces {
    Plot slap, boxing, sumo, race, balloon, quests, date;
    std::array<Stand, 2> slappers, boxers, wrestlers;
};

struct IslandPlaces : HubPlaces {
    Plot punchingChampion, kickChampion;
};

TownPlaces BuildTown(Engine::ObjectRef sceneRoot);
IslandPlaces BuildIsland(Engine::ObjectRef sceneRoot);

/// What lies round a hub as far as the eye sees, for the master scene: fields, hills and clouds; sea, isles and clouds.
/// Other scenes may stand in them too: the land lies just below y = 0 and is bare within 60 m, the sea at SeaLevel.
Engine::ObjectRef BuildCountryside(Engine::ObjectRef parent, std::string name);
Engine::ObjectRef BuildSeascape(Engine::ObjectRef parent, std::string name);
inline constexpr float SeaLevel = -0.5f;
/// What lies off the island, for the master scene, in the island's own places: the solid rocks and the lighthouse;
/// and the boats, buoys and gulls. The champions' scenes, which also stand in the seascape, show neither.
Engine::ObjectRef BuildIslandRocks(Engine::ObjectRef parent, std::string name);
Engine::ObjectRef BuildIslandSeaLife(Engine::ObjectRef parent, std::string name);

}  // namespace Content
