#pragma once

/// The scenes that load by index.
namespace SceneIndex {

enum : int {
    Boot,
    Master,
    MainHub,
    Boxing,
    Slap,
    Run,
    Matching,  ///< Also the pump battle and the balloon race.
    Sumo,
    House,
    Storyline,
    Lifting,
    Plaza,
    PhotoStudio,
    KickChampion,
    Island,
    PunchingChampion,
};

}  // namespace SceneIndex
