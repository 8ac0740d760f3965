#pragma once

#include "engine/scene/Component.h"

/// A patch of ground round its object, to draw random points from.
class PointArea final : public Engine::Component {
public:
    bool IsBox = true;
    float width = 0;
    float height = 0;  ///< Along z.
    bool IsCircle = true;
    float radius = 0;

    /// With both shapes, either as often; with neither, its own position.
    Engine::Vec3 GetPoint() const;
    Engine::Vec3 PointBox() const;
    Engine::Vec3 PointCircle() const;
};

/// The places that a scene's walkers go to.
class PointController final : public Engine::Component {
public:
    std::vector<Engine::Ref<PointArea>> pointGyms, pointParks;

    Engine::Vec3 GetPointGym() const;
    Engine::Vec3 GetPointPark() const;
};
