#pragma once

#include <memory>

struct DataMuscleSetting;

namespace Content {

struct Master;

/// The weights, the lifting upgrades and the gacha's catalogue.
void AddOpenMapTables(const Master& master);
/// How the lifting body changes as it grows.
std::shared_ptr<const DataMuscleSetting> LoadLiftingStages();

}  // namespace Content
