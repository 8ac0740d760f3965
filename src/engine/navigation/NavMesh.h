#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Engine {

/// The ground of a scene that can be walked on, baked from its solid colliders that do not move.
class NavMesh {
public:
    static constexpr float DefaultAgentRadius = 0.6f;

    /// Paths go round `avoided` colliders wherever there is another way.
    explicit NavMesh(ObjectRef sceneRoot, float agentRadius = DefaultAgentRadius,
                     const std::vector<Ref<Collider>>& avoided = {});
    ~NavMesh();

    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;
    /// From start to end, or to the closest point that can be reached; empty when either is far off the mesh.
    std::vector<Vec3> PathCorners(Vec3 from, Vec3 to) const;

private:
    friend class NavAgent;
    struct Baked;
    std::unique_ptr<Baked> baked;
};

/// Gives its scene a navigation mesh, baked when first needed.
class NavSurface final : public Component {
public:
    float agentRadius = NavMesh::DefaultAgentRadius;

    /// The newest live one, if any.
    static Ref<NavSurface> Current();
    NavMesh& Mesh();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<NavMesh> mesh;
};

/// Queries of the newest live NavSurface; with none they find nothing.
namespace Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
std::vector<Vec3> PathCorners(Vec3 from, Vec3 to);

}  // namespace Navigation

}  // namespace Engine
