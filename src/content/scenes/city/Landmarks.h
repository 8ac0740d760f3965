#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <string>

namespace Content {

/// A building of the city builder. It stands on the middle of its plot and faces +z.
struct Landmark {
    std::string name;
    float height;
    Engine::MeshRef mesh;
};

std::span<const Landmark> Landmarks();
/// Throws for an unknown name.
const Landmark& LandmarkNamed(std::string_view name);

}  // namespace Content
