#pragma once

#include "content/art/shapes/Shapes.h"
#include "engine/render/Texture.h"

namespace Props {

/// A pale pattern that repeats over the ground and takes its colour from the mesh.
enum class Surface { Paving, Grass, Sand, Planks, Rubber, Water };

/// Flat shapes, covered with a pattern. It casts no shadow and has no collider; keep it out of a StaticBatch.
Engine::ObjectRef Ground(Engine::ObjectRef parent, std::string name, Surface surface,
                         std::function<void(Art::Shapes&)> build);
/// An unseen floor at y = 0, and unseen walls along an outline in x and z.
Engine::ObjectRef Enclosure(Engine::ObjectRef parent, const std::vector<Engine::Vec2>& outline);

}  // namespace Props
