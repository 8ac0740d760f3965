#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

#include <array>

/// The maps of the city builder. All share one street plan: eight plots round a park.
namespace Content {

/// Reads tables/city.json, and registers each map's scene and the map manager.
void RegisterCity();

enum class CityStyle { Village, Harbor, Downtown };

inline constexpr float CityBlock = 17;  ///< From the middle of one street to the next.
inline constexpr float LotSide = 12;
/// In blocks along x and z, the nearest first: the tall buildings come last, where they hide nothing.
inline const std::array<Engine::Vec2, 8> CityLots{
    {{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {0, -1}}};

/// The ground, the streets, the park and the surroundings.
void BuildStreets(Engine::ObjectRef root, CityStyle style);
Engine::Color LotColor(CityStyle style);

}  // namespace Content
