#include "engine/render/Environment.h"

#include "engine/base/Run.h"

namespace Engine {

Lighting Environment::Current() {
    const auto newest = Roster<Environment>::Newest();
    return newest ? newest->lighting : Lighting();
}

void Environment::OnEnable() { Roster<Environment>::Join(this); }
void Environment::OnDisable() { Roster<Environment>::Leave(this); }

}  // namespace Engine
