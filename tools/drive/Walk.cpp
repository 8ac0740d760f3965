/*
 * Walks the player to a target as a person would, by holding the on-screen joystick through fed
 * touch events. Walk first sorts the triggers into those that mean arrival and those handed to the
 * NavMesh. Each turn of its loop then picks a corner, turns it into a push relative to the camera
 * and runs one step. The touch lives on between turns in Thumb, whose destructor lifts it on
 * arrival and on failure alike.
 */
#include "drive/Run.h"
#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Joystick.h"

#include <algorithm>

using namespace Engine;

namespace Drive {

namespace {

constexpr int StepsBetweenPlans = 6;
constexpr float ArrivalDistance = 0.5f;
/// A corner nearer than this counts as passed.
constexpr float CornerDistance = 0.35f;

bool IsZone(Ref<Collider> collider) {
    return collider->isTrigger && collider->IsLive() && !collider->Owner().GetInParents<CharacterController>() &&
           !collider->Owner().tag.empty();
}

/// Holds the joystick, wherever it can be reached, and lets go in the end.
class Thumb {
public:
    ~Thumb() {
        if (grip) Input::FeedTouch(0, TouchPhase::Ended, *grip);
    }

    /// False while there is no joystick to push.
    bool Push(Vec2 direction) {
        const Ref<Joystick> stick = Roster<Joystick>::Newest();
        // A direction of length 1 moves the touch one stick radius from where it began.
        if (grip && stick && stick->IsHeld()) {
            Input::FeedTouch(0, TouchPhase::Moved, *grip + direction * stick->radius);
            return true;
        }
        // The stick is gone or no longer held, so this touch ends and the next call may begin
        // another.
        if (grip) {
            Input::FeedTouch(0, TouchPhase::Ended, *grip);
            grip.reset();
            return false;
        }
        // Begins only where the raycast finds the stick itself; a press on something lying over it
        // would go elsewhere.
        if (!stick || Pointer::HandlerOf(Pointer::Raycast(stick->RestingPoint())) != ObjectRef(stick)) return false;
        grip = stick->RestingPoint();
        Input::FeedTouch(0, TouchPhase::Began, *grip);
        return true;
    }

private:
    std::optional<Vec2> grip;
};

Vec3 NextCorner(const NavMesh& ground, Vec3 from, Vec3 to) {
    const auto corners = ground.PathCorners(from, to);
    // Corner 0 is taken as the start, so the search begins at 1; with no corner far enough away,
    // the walk heads straight for the goal.
    for (std::size_t i = 1; i < corners.size(); ++i)
        if (glm::length(Flat(corners[i] - from)) > CornerDistance) return corners[i];
    return to;
}

}  // namespace

float Driver::Walk(const std::string& target, float limit) {
    const ObjectRef avatar = Scenes::FindWithTag("Player");
    if (!avatar) throw Failure("there is no player to walk");
    const ObjectRef tagged = Scenes::FindWithTag(target);
    const ObjectRef goal = tagged ? tagged : Require(target);

    std::vector<Ref<Collider>> own, others;
    for (Ref<Collider> collider : avatar->SceneRoot()->GetAllInChildren<Collider>()) {
        if (&collider->Owner() == goal.Peek() && collider->isTrigger) own.push_back(collider);
        if (IsZone(collider) && !collider->Owner().IsWithin(*goal)) others.push_back(collider);
    }
    const NavMesh ground(avatar->SceneRoot(), NavMesh::DefaultAgentRadius, others);
    const auto destination = [&] { return own.empty() || !own[0] ? goal->Position() : own[0]->WorldBounds().Center(); };
    const auto hasArrived = [&] {
        // A step may have removed either object, and the code in the loop uses both.
        if (!avatar || !goal) return true;
        const auto body = avatar->Get<Collider>();
        if (own.empty() || !body) return glm::length(Flat(destination() - avatar->Position())) < ArrivalDistance;
        return std::ranges::any_of(own, [&](Ref<Collider> zone) { return zone && Physics::Overlaps(*body, *zone); });
    };

    int steps = 0;
    {
        Thumb thumb;
        Vec3 corner{0};
        for (; !hasArrived(); ++steps) {
            // Step 0 always plans, so the zero corner is never steered for.
            if (steps % StepsBetweenPlans == 0 || glm::length(Flat(corner - avatar->Position())) < CornerDistance)
                corner = NextCorner(ground, avatar->Position(), destination());
            const float cameraYaw = Camera::Main() ? Camera::Main()->Owner().Yaw() : 0;
            // Takes the camera's yaw out of the world direction, because the stick is pushed
            // relative to the view.
            const Vec3 way = Euler(0, -cameraYaw, 0) * Normalized(Flat(corner - avatar->Position()));
            const bool canSteer = thumb.Push({way.x, way.z});
            // Checked after the push, so that the message can tell whether the stick could be
            // reached.
            if (steps >= StepsIn(limit))
                throw Failure(fmt::format("did not reach {} in {} s{}", target, limit,
                                          canSteer ? "" : ": the joystick is hidden or covered"));
            Step();
        }
    }
    // The trigger is reported in the step after the move.
    Step();
    // The extra step is the one run after the loop.
    return float(steps + 1) * Time::Step;
}

}  // namespace Drive
