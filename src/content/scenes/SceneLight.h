#pragma once

#include "engine/render/Sun.h"

#include <string_view>

namespace Content {

struct Master;

/// The sun of the master scene, `lightGame`, and the markers of the poses that the modes give it. Each marker is
/// turned as the sun of its place was painted for; the places themselves leave the sun out of their lighting.
void AddSceneLight(const Master& master);

/// A sun in the pose of the marker of this name, for pictures of a place without the master scene.
Engine::Ref<Engine::Sun> AddSunAt(Engine::ObjectRef parent, std::string_view marker);

}  // namespace Content
