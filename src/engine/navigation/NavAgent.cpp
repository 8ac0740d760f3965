/*
 * Moves agents through the navigation library's crowd. In each step AdvanceAll lets the agents
 * pass their settings and targets to the crowd in Steer, updates the crowd once, and copies the
 * results back in Follow. An agent's slot belongs to the crowd of one surface; LeaveCrowd gives it
 * up, and a later Steer joins again.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/Run.h"
#include "engine/navigation/BakedNavMesh.h"

namespace Engine {

namespace {

constexpr float DestinationSlack = 4;
/// An agent slows down on arrival, so it would take for ever to get nearer than this.
constexpr float ArrivalDistance = 0.15f;
constexpr float SlowestTurningSpeed = 0.2f;

}  // namespace

bool NavAgent::SetDestination(Vec3 point) {
    const auto corners = Navigation::PathCorners(Position(), point);
    if (corners.empty() || !Navigation::NearestPoint(point, DestinationSlack)) return false;
    // Stores the end of the path found, which need not be the point asked for.
    destination = corners.back();
    return true;
}

float NavAgent::RemainingDistance() const { return destination ? glm::length(Flat(*destination - Position())) : 0; }

void NavAgent::OnEnable() { Roster<NavAgent>::Join(this); }

void NavAgent::OnDisable() {
    LeaveCrowd();
    Roster<NavAgent>::Leave(this);
}

void NavAgent::LeaveCrowd() {
    // A destroyed surface makes the Ref false, and going through it would throw; then only the
    // agent's own state is reset.
    if (surface && slot >= 0) surface->Mesh().baked->Crowd().removeAgent(slot);
    slot = -1;
    // The destination itself stays, so forgetting the request makes the next Steer send it again
    // for the new slot.
    requested.reset();
    velocity = Vec3(0);
}

void NavAgent::AdvanceAll() {
    const Ref<NavSurface> surface = NavSurface::Current();
    // A step without game time leaves positions and velocities as they are.
    if (Roster<NavAgent>::All().empty() || !surface || Time::Delta() <= 0) return;
    Guard("navigation", [&] {
        if (!surface->Mesh().baked->mesh) return;
        for (Ref<NavAgent> agent : Roster<NavAgent>::All()) agent->Steer(surface);
        surface->Mesh().baked->Crowd().update(Time::Delta(), nullptr);
        for (Ref<NavAgent> agent : Roster<NavAgent>::All()) agent->Follow();
    });
}

void NavAgent::Steer(Ref<NavSurface> current) {
    // Follow recorded where it put the object, so a larger difference means that other code moved
    // it and the agent must rejoin there. This comes before `surface` changes, because the slot
    // has to be removed from the old crowd.
    if (current != surface || glm::distance(Position(), lastPosition) > 0.01f) LeaveCrowd();
    surface = current;
    NavMesh::Baked& baked = *surface->Mesh().baked;
    dtCrowd& crowd = baked.Crowd();

    const dtCrowdAgentParams params{
        .radius = radius,
        .height = 2,
        .maxAcceleration = acceleration,
        .maxSpeed = speed,
        .collisionQueryRange = radius * 8,
        .pathOptimizationRange = radius * 30,
        .separationWeight = 1,
        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION};
    // With no mesh near enough, or no room in the crowd, the slot stays negative and the next step
    // tries again.
    if (slot < 0) {
        const auto spot = baked.Nearest(Position(), DestinationSlack);
        if (spot) slot = crowd.addAgent(&spot->point.x, &params);
        if (slot < 0) return;
    }
    crowd.updateAgentParameters(slot, &params);

    // The default stopping distance of 0.1 is raised to 0.15 here.
    if (RemainingDistance() <= std::max(stoppingDistance, ArrivalDistance)) destination.reset();
    const auto wanted = isStopped ? std::nullopt : destination;
    // The crowd hears of a target only when it changes. Stopping counts as a change to none, and
    // going on as a change back to the kept destination.
    if (std::exchange(requested, wanted) == wanted) return;
    if (const auto spot = wanted ? baked.Nearest(*wanted, DestinationSlack) : std::nullopt)
        crowd.requestMoveTarget(slot, spot->polygon, &spot->point.x);
    else
        crowd.resetMoveTarget(slot);
}

void NavAgent::Follow() {
    if (slot < 0) return;
    NavMesh::Baked& baked = *surface->Mesh().baked;
    const dtCrowdAgent& agent = *baked.Crowd().getAgent(slot);
    // The vertical part is dropped, so the agent stays level when it turns to face its velocity.
    velocity = {agent.vel[0], 0, agent.vel[2]};
    SetPosition({agent.npos[0], baked.GroundBelow(agent.npos[1], Position().y), agent.npos[2]});
    lastPosition = Position();
    // When nearly at rest, the velocity gives no steady direction to face. At 540 degrees a
    // second, a step of 1/60 s turns by at most 9 degrees.
    if (angularSpeed > 0 && glm::length(velocity) > SlowestTurningSpeed)
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(velocity), angularSpeed * Time::Delta()));
}

}  // namespace Engine
