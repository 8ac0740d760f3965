/*
 * Draws the walkable way between this object and the character. The route is searched for at
 * intervals, while the ends of a found path are pinned to both positions every frame, so the line
 * keeps up between searches.
 */
#include "core/effects/MMapGuide.h"

#include "engine/navigation/NavMesh.h"

using namespace Engine;

namespace {

constexpr float Lift = 0.5f;

Vec3 AtHeight(Vec3 point, float height) { return {point.x, height, point.z}; }

}  // namespace

void MMapGuide::OnEnable() {
    // The last path may be of another map.
    path.clear();
    groundGuide->points.clear();
    havePath = false;
    updateCD = 0;
}

void MMapGuide::LateUpdate() {
    if (!posCharacter) return;
    Vec3 start = Position(), end = posCharacter->Position();
    if (updateCD <= 0) {
        FindPath(start, end);
        updateCD = updateFrequency;
    }
    updateCD -= Time::Delta();

    if (path.empty()) return;
    path.front() = AtHeight(start, validYStart + Lift);
    path.back() = AtHeight(end, validYEnd + Lift);
    groundGuide->points = path;
}

void MMapGuide::FindPath(Vec3 start, Vec3 end) {
    auto settle = [this](Vec3 point, float& groundHeight) {
        // After a successful search the ground heights are reused: ground at 0.2 puts the point at
        // 0.7. A failed search clears havePath, so the next one samples the ground again.
        if (havePath) return AtHeight(point, groundHeight + Lift);
        Vec3 above = AtHeight(point, Lift);
        Vec3 ground = Navigation::NearestPoint(above, sampleDis).value_or(above);
        groundHeight = ground.y;
        return ground;
    };
    Vec3 from = settle(start, validYStart), to = settle(end, validYEnd);
    std::vector<Vec3> corners = Navigation::PathCorners(from, to);
    havePath = !corners.empty();
    // When no way is found, the last path stays and is still drawn.
    if (havePath) path = std::move(corners);
}
