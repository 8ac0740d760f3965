#pragma once

#include "engine/navigation/NavMesh.h"

namespace Engine {

/// Walks its object over the navigation mesh and steps round other agents.
/// Writing the object's position puts the agent there.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 16;
    float angularSpeed = 540;  ///< Degrees a second; 0 leaves the rotation alone.
    float radius = 0.5f;
    float stoppingDistance = 0.1f;
    bool isStopped = false;  ///< Stands still but keeps its destination.

    /// False, and nothing changes, when there is no mesh near the point.
    bool SetDestination(Vec3 point);
    void ResetPath() { destination.reset(); }
    /// True until it has come within the stopping distance.
    bool HasPath() const { return destination.has_value(); }
    std::optional<Vec3> Destination() const { return destination; }
    /// In a straight line; 0 without a path.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    /// Moves every live agent; the World calls it once a step.
    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LeaveCrowd();
    void Steer(Ref<NavSurface> current);
    void Follow();

    Ref<NavSurface> surface;
    int slot = -1;
    std::optional<Vec3> destination;
    std::optional<Vec3> requested;
    Vec3 lastPosition{0};
    Vec3 velocity{0};
};

}  // namespace Engine
