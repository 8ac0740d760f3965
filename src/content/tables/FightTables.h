#pragma once

#include "engine/render/Texture.h"

namespace Content {

struct Master;

struct Badge {
    std::string caption;
    Engine::Sprite icon;
};

/// Of the slap league, lowest first.
const std::vector<Badge>& Badges();

/// The opponents and the slap ladder.
void AddFightTables(const Master& master);

}  // namespace Content
