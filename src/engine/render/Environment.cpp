/*
 * Answers lighting queries with the newest live environment's settings or plain defaults, and
 * takes the way to the sun from a fixed direction, the live Sun or a constant, in that order.
 */
#include "engine/render/Environment.h"

#include "engine/base/Run.h"
#include "engine/render/Sun.h"

namespace Engine {

Vec3 Lighting::ToSun() const { return toSun.value_or(Sun::Direction().value_or(Vec3{0.45f, 0.8f, 0.4f})); }

Lighting Environment::Current() {
    const auto newest = Roster<Environment>::Newest();
    return newest ? newest->lighting : Lighting();
}

void Environment::OnEnable() { Roster<Environment>::Join(this); }
void Environment::OnDisable() { Roster<Environment>::Leave(this); }

}  // namespace Engine
