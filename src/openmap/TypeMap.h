#pragma once

/// The places of the lifting and balloon world.
enum class TypeMap {
    Lobby,    ///< The plaza.
    Lifting,  ///< The park's lifting zone.
    Matching,
    BalloonRacing,
    MapAll  ///< The park.
};
