#pragma once

#include "content/art/props/Prop.h"

namespace Props {

/// What is lifted in the park, by name; null for an unknown one. Each is about 1 m across.
const Prop* FindLoad(std::string_view name);
/// A load of this size that balances on the fist in whose anchor it is put.
Engine::Template Carried(const Prop& load, float size);

}  // namespace Props
