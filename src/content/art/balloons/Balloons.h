#pragma once

#include <vector>

#include "content/art/effects/Fx.h"
#include "engine/render/MeshRenderer.h"

/// Party balloons. At scale 1 one is as big as a head, and its knot is on the origin.
namespace Balloons {

inline constexpr float Radius = 0.17f;
inline constexpr float Height = 0.44f;

// The two lists run in parallel.
const std::vector<Engine::TextureRef>& Skins();
std::vector<Engine::Color> Colors();

/// Only the rubber.
Engine::Ref<Engine::MeshRenderer> Add(Engine::ObjectRef parent, std::string name);

/// On a pump: it jiggles with each stroke, and strains and flushes when it is nearly full.
const Engine::Template& Pumped();
/// On a string, upright however the hand that holds it is turned.
const Engine::Template& Carried();
/// Adrift.
const Engine::Template& Loose();

/// Sized for a balloon of scale 1; the first layer is the shreds, to tint.
extern const Fx::Recipe Burst;

}  // namespace Balloons
