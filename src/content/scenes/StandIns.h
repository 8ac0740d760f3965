#pragma once

namespace Content {

struct Master;

// TODO: remove this once every feature builds its own screens and sets.
/// Gives each reference of the managers that no feature has bound an empty object of its class.
void AddStandIns(const Master& master);

}  // namespace Content
