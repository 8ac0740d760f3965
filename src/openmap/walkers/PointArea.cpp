/*
 * Draws random points on flat patches of ground at the height of their object, and lets a scene's
 * walkers pick a gym or park patch first.
 */
#include "openmap/walkers/PointArea.h"

#include "core/base/VarnelExtensions.h"

#include <cmath>

using namespace Engine;

Vec3 PointArea::GetPoint() const {
    if (IsBox && (!IsCircle || Random::Range(0, 2) == 0)) return PointBox();
    return IsCircle ? PointCircle() : Position();
}

Vec3 PointArea::PointBox() const {
    return Position() + Vec3{Random::Range(-width, width), 0, Random::Range(-height, height)} / 2.0f;
}

Vec3 PointArea::PointCircle() const {
    // The root spreads points evenly over the disc: a value of 0.25 gives half the radius, and
    // that inner disc holds a quarter of the area.
    const float distance = radius * std::sqrt(Random::Value());
    return Position() + VarnelExtensions::GetVectorFromAngle(Random::Range(0.0f, 360.0f)) * distance;
}

Vec3 PointController::GetPointGym() const { return VarnelExtensions::GetRandom(pointGyms)->GetPoint(); }

Vec3 PointController::GetPointPark() const { return VarnelExtensions::GetRandom(pointParks)->GetPoint(); }
