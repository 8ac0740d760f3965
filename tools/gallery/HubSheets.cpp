/*
 * Draws the two hub scenes as the player would see them. Each sheet builds its scene on a stage,
 * keeps the places that the builder returns and passes them to Tour with a few standpoints. Tour
 * moves the camera from view to view and captions each picture with its drawing cost.
 */
#include "Gallery.h"
#include "content/scenes/SceneLight.h"
#include "content/scenes/hub/HubScenery.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

using namespace Content;
using namespace Engine;
using namespace Gallery;

namespace {

/// What the follow camera sees from each standpoint, then the machines' views, with what each costs to draw.
Bitmap Tour(Studio& studio, const HubPlaces& places, std::vector<Vec3> standpoints) {
    std::vector<Cell> cells;
    auto view = [&](Vec3 eye, Vec3 focus, float fieldOfView) {
        studio.Look(eye, focus, fieldOfView);
        // The first frame after a jump also redraws the shadows of the scenery.
        studio.Capture();
        // The statistics are read straight after this second capture, so they leave out the cost
        // of the frame before. Half size makes each cell 960 wide, and two of them fill 1920.
        Bitmap picture = studio.Capture(2);
        FrameStats cost = studio.Driver().Renderer().Stats();
        cells.push_back({fmt::format("{} draws, {} triangles", cost.drawCalls, cost.triangles), std::move(picture)});
    };
    // The list was passed by value, so the spawn point can go in front without touching the
    // caller's.
    standpoints.insert(standpoints.begin(), places.spawn.position);
    for (Vec3 player : standpoints) view(player + HubCameraOffset, player + AxisY * HubCameraAim, 50);
    for (const Machine& machine : {places.dumbbell, places.barbell, places.treadmill})
        view(machine.eye, machine.focus, 40);
    return studio.Contact(cells, 2);
}

const Sheet town("town", [](Studio& studio) {
    // Filled from inside the build function, which has run by the time Stage returns.
    TownPlaces places;
    studio.Stage([&](ObjectRef root) {
        BuildCountryside(root, "Countryside");
        AddSunAt(root, "lightLobby");
        places = BuildTown(root);
    });
    // With the spawn point and three machines this makes ten views, in five rows.
    return Tour(studio, places, {{18, 0, -2}, {-19, 0, -2}, {34, 0, 5}, {-31, 0, 3}, {-8, 0, 10}, {12, 0, -12}});
});

const Sheet island("island", [](Studio& studio) {
    IslandPlaces places;
    studio.Stage([&](ObjectRef root) {
        BuildSeascape(root, "Seascape");
        BuildIslandRocks(root, "Rocks");
        BuildIslandSeaLife(root, "SeaLife");
        AddSunAt(root, "lightIsland");
        places = BuildIsland(root);
    });
    return Tour(studio, places, {{18, 0, -1}, {-22, 0, 0}, {3, 0, 10}, {-12, 0, 6}});
});

}  // namespace
