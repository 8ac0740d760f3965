#pragma once

namespace Content {

struct Master;

/// Loads the growth stages, the unlock levels, the machines' levels and their weights.
void AddGymTables(const Master& master);

}  // namespace Content
