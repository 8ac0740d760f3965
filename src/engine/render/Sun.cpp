/*
 * Enabled suns join a roster, whose newest member gives the way toward the light; an empty roster
 * gives nothing.
 */
#include "engine/render/Sun.h"

#include "engine/base/Run.h"

namespace Engine {

std::optional<Vec3> Sun::Direction() {
    const auto newest = Roster<Sun>::Newest();
    return newest ? std::optional(newest->ToSun()) : std::nullopt;
}

void Sun::OnEnable() { Roster<Sun>::Join(this); }
void Sun::OnDisable() { Roster<Sun>::Leave(this); }

}  // namespace Engine
