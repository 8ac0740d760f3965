#pragma once

#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine {

/// The navigation library's side of a NavMesh. All is empty when the scene has no ground.
struct NavMesh::Baked {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    dtCrowd& Crowd();
    /// The mesh's heights are only good to a cell, so a known height that agrees with them is the better one.
    static float GroundBelow(float meshHeight, float knownHeight);

    std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)> mesh{nullptr, dtFreeNavMesh};
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::unique_ptr<dtCrowd> crowd;
};

}  // namespace Engine
