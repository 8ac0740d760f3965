#pragma once

#include "content/art/people/Person.h"

class PrefabsController;

namespace People {

/// A person as the rules use one: a Figure with its PrefabsController, AnimAction, ragdoll, hats, gloves,
/// effects and the controller of every mode.
Engine::TemplateOf<PrefabsController> Model(const Person& person);

}  // namespace People
