#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <span>

namespace People {

/// Modelled round a skull of radius 1 at the origin that looks along +z.
struct Hat {
    std::string name;
    bool showsHair = false;
    Engine::MeshRef mesh;
};

std::span<const Hat> Hats();
Engine::Sprite HatIcon(int hat);

/// A boxing glove in hand sizes from the wrist, white where the material's colour should show.
Engine::MeshRef GloveMesh(bool left);

}  // namespace People
