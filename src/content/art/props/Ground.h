#pragma once

#include "content/art/shapes/Shapes.h"
#include "engine/render/Texture.h"

namespace Props {

/// A pale pattern that repeats over the ground and takes its colour from the mesh.
enum class Surface { Paving, Grass, Sand, Planks, Rubber, Water };

/// Flat shapes, covered with a pattern. It casts no shadow and has no collider; keep it out of a StaticBatch.
Engine::ObjectRef Ground(Engine::ObjectRef parent, std::string name, Surface surface,
                         std::function<void(Art::Shapes&)> build);
/// A rounded shore round a middle in x and z, which wobbles so that it reads as a coast.
struct Shore {
    Engine::Vec2 middle;
    Engine::Vec2 radii;
    float phase = 0;  ///< Turns the wobble, in radians, so that two shores differ.

    /// The point toward `direction` from the middle of a line that runs `out` metres beyond the shore.
    Engine::Vec2 At(Engine::Vec2 direction, float out = 0) const;
    std::vector<Engine::Vec2> Line(int points, float out = 0) const;
    /// A strip that follows it, between (distance out, height) points.
    Art::Shapes::Piece Strip(Art::Shapes& s, Engine::Color color, Engine::Vec2 outer, Engine::Vec2 inner) const;
    /// Dry sand at y = 0 within it, then wet sand that slopes into the sea, with a line of foam where they meet.
    void Beach(Art::Shapes& s, Engine::Color sand, float seaLevel) const;
    /// The paler water off it, for the sea's own ground.
    void Shallows(Art::Shapes& s, Engine::Color sea, float seaLevel) const;
};

/// An unseen floor at y = 0, and unseen walls along an outline in x and z.
Engine::ObjectRef Enclosure(Engine::ObjectRef parent, const std::vector<Engine::Vec2>& outline);

}  // namespace Props
