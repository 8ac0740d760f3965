#pragma once

#include "engine/base/Ref.h"

#include <string>

class MMapGuide;

namespace Content {

struct Master;

/// All that the hubs keep in the master scene: tables, screens, distant scenery and the guides on the ground.
/// It comes before every other feature, so that the HUD lies below their screens.
void AddHubs(const Master& master);

/// Arrows on the ground that lead to its object; it starts switched off.
Engine::Ref<MMapGuide> AddGroundGuide(Engine::ObjectRef parent, std::string name);

void BuildMainHub(Engine::ObjectRef root);
void BuildIslandHub(Engine::ObjectRef root);

}  // namespace Content
