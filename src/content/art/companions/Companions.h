#pragma once

#include "engine/scene/Template.h"

/// The models of the gacha's prizes, by name; an unknown name gives an empty template.
namespace Companions {

/// About 0.8 m tall, with its Pet and an animator that knows "Run" and "Action".
Engine::Template PetModel(std::string_view name);
/// A flapping pair for a man of 1.8 m, with its origin between his shoulder blades.
Engine::Template WingModel(std::string_view name);

}  // namespace Companions
