/*
 * Exercises collisions, joints, characters, queries, navigation and stepping on a floor whose top
 * lies at height 0. The tests place boxes and balls, advance the world and then read positions or
 * the contacts that a Feeler has recorded. Some call BeforeDraw ahead of Step, which lets a
 * simulation step run aside and be brought back in the Step that follows, so that changes made in
 * between can be checked.
 */
#include "engine/physics/Physics.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Records contacts as text in the order they are reported, so a test can check sequence and
// repeats as well as presence.
class Feeler : public Component, public ITriggerHandler, public ICollisionHandler {
public:
    std::vector<std::string> felt;

private:
    void OnTriggerEnter(Collider& other) override { felt.push_back("enter " + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(Collider& other) override { felt.push_back("hit " + other.Owner().name); }
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

    Ref<Collider> Box(std::string name, Vec3 at, Vec3 size) { return Collider::AddBox(root->AddChild(name, at), size); }
    Ref<RigidBody> Ball(Vec3 at) {
        return Collider::AddSphere(root->AddChild("ball", at), 0.25f)->Owner().Add<RigidBody>();
    }
};

}  // namespace

TEST_F(PhysicsTest, AFastMoverMeetsAThinTriggerUnlessTheirLayersIgnoreEachOther) {
    Box("gate", {0, 1, 0}, {4, 2, 0.05f})->isTrigger = true;
    const auto ball = Ball({0, 1, -3});
    ball->isKinematic = true;
    const auto feeler = ball->Owner().Add<Feeler>();
    // The ball goes from z -3 to 3 in one step and is outside the gate at both ends, so enter and
    // exit have to come from the path between. The repeated 3 shows that they are not reported
    // again.
    for (float z : {-3.0f, 3.0f, 3.0f, 3.0f}) {
        ball->SetPosition({0, 1, z});
        Step();
    }
    EXPECT_THAT(feeler->felt, ElementsAre("enter gate", "exit gate"));

    ball->Owner().layer = 5;
    Physics::SetLayersCollide(0, 5, false);
    ball->SetPosition({0, 1, 0});
    Step();
    EXPECT_EQ(feeler->felt.size(), 2);
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWallAloneOrHangingFromAnother) {
    // A step of a mover at this speed is longer than it and the wall together: it must be swept.
    constexpr float Speed = 60;
    Box("wall", {0, 1, 3}, {4, 2, 0.05f});
    // Balls hanging together share layer 5 and must not push on each other.
    Physics::SetLayersCollide(5, 5, false);
    for (const bool hangs : {false, true}) {
        SCOPED_TRACE(hangs ? "hanging" : "alone");
        // At 60 units and 60 steps a second the ball moves 1 unit a step: from -3.4 it would stand
        // at 2.6 and then 3.6, clear of the wall at 3 both times.
        std::vector<Ref<RigidBody>> movers{Ball({0, 1, -3.4f})};
        if (hangs) {
            movers.push_back(Ball({0, 1, -4}));
            const auto joint = movers[1]->Owner().Add<Joint>();
            joint->swingLimit = Joint::Free;
            joint->Connect(movers[0]);
        }
        for (const auto& mover : movers) {
            mover->Owner().layer = 5;
            mover->useGravity = false;
            mover->velocity = {0, 0, Speed};
        }
        Run(0.5f);
        for (const auto& mover : movers) EXPECT_LT(mover->Position().z, 3);
        for (const auto& mover : movers) mover->Owner().Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AControllerSlidesAlongWallsClimbsKerbsAndCanBePutAnywhere) {
    Box("wall", {0, 1, 2}, {30, 2, 0.1f});
    Box("kerb", {6, 0, 0}, {6, 0.3f, 6});
    const auto walker = root->AddChild("walker")->Add<CharacterController>(0.4f, 1.8f);
    for (int i = 0; i < 60; ++i) {
        Step();
        walker->SimpleMove({6, 0, 6});
    }
    // The wall's near face is at 2 - 0.05 = 1.95, and a radius of 0.4 stops the walker at 1.55
    // while it slides on in x. The kerb's top is at 0.3 / 2 = 0.15.
    EXPECT_THAT(walker->Position(), IsNear({6, 0.15f, 1.55f}, 0.1f));
    EXPECT_TRUE(walker->IsGrounded());

    walker->SetPosition({0, 0, 5});
    walker->SimpleMove(Vec3(0));
    EXPECT_THAT(walker->Position(), IsNear({0, 0, 5}, 0.02f));
}

TEST_F(PhysicsTest, BodiesTakeImpulsesInGameTimeAndComeToRest) {
    const auto ball = Ball({0, 2, 0});
    const auto feeler = ball->Owner().Add<Feeler>();
    ball->mass = 2;
    ball->AddImpulse({0, 10, 0});
    Time::SetScale(0.5f);
    Run(1);
    // Half speed makes 0.5 s of game time. The impulse gives 10 / 2 = 5 units a second, so 2.5 up,
    // and gravity takes 9.81 * 0.5 * 0.5 / 2 = 9.81 / 8.
    EXPECT_NEAR(ball->Position().y, 2 + 2.5f - 9.81f / 8, 0.05f);
    Run(6);
    EXPECT_THAT(ball->Position(), IsNear({0, 0.25f, 0}, 0.02f));
    // A small bounce may count as a second hit; more would mean that a resting contact is reported
    // over and over.
    EXPECT_THAT(feeler->felt, testing::Contains("hit floor").Times(testing::AllOf(testing::Ge(1), testing::Le(2))));
}

TEST_F(PhysicsTest, AJointCanBeMovedToAnotherBodyAndOutlivesIt) {
    const auto first = root->AddChild<RigidBody>("first", {0, 5, 0});
    const auto second = root->AddChild<RigidBody>("second", {2, 6, 0});
    first->isKinematic = second->isKinematic = true;
    const auto ball = Ball({0, 4, 0});
    ball->drag = ball->angularDrag = 0.95f;
    const auto joint = ball->Owner().Add<Joint>();
    joint->anchor = AxisY;
    joint->Connect(first);
    Run(1);
    EXPECT_THAT(ball->Position(), IsNear({0, 4, 0}, 0.05f));

    joint->Connect(second, Vec3(0));
    second->SetPosition({3, 6, 0});
    Run(6);
    // The joint now holds on to the centre of second, at (3, 6, 0), and the anchor is 1 above the
    // ball, so the ball comes to hang at height 5. The strong drag damps the swing in time.
    EXPECT_THAT(ball->Position(), IsNear({3, 5, 0}, 0.1f));
    second->Owner().Destroy();
    Run(4);
    EXPECT_LT(ball->Position().y, 0.5f);
}

TEST_F(PhysicsTest, QueriesSeeObjectsWhereTheyAreNowAndHonourMasks) {
    const auto box = Box("box", Vec3(0), Vec3(1));
    box->Owner().layer = 3;
    box->SetPosition({0, 2, 0});
    const Ray down{{0, 100, 0}, -AxisY};
    // No step lies between moving the box and asking, so the query itself must take in the new
    // place, with the top at 2.5.
    EXPECT_THAT(Physics::Raycast(down)->point, IsNear({0, 2.5f, 0}, 0.02f));
    EXPECT_EQ(Physics::Raycast(down, 1000, ~LayerBit(3))->collider->Owner().name, "floor");
    EXPECT_FALSE(Physics::Raycast(down, 50));
    EXPECT_THAT(Physics::OverlapSphere({1, 2, 0}, 0.6f), ElementsAre(box));
}

TEST_F(PhysicsTest, AgentsWalkRoundObstaclesOnTheBakedGround) {
    Box("house", {0, 2, 0}, {8, 4, 8});
    // Added after the house, so that the house is there when the ground is baked.
    root->Add<NavSurface>();
    EXPECT_FALSE(Navigation::NearestPoint(Vec3(0), 1));
    EXPECT_THAT(*Navigation::NearestPoint({10, 0, 10}, 1), IsNear({10, 0, 10}, 0.02f));
    EXPECT_GE(Navigation::PathCorners({0, 0, -10}, {0, 0, 10}).size(), 4);

    const auto agent = root->AddChild<NavAgent>("agent", {0, 0, -10});
    EXPECT_FALSE(agent->SetDestination({100, 0, 0}));
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    for (int i = 0; i < 600; ++i) {
        Step();
        // The house reaches 4 from the origin in x and z, so the larger of the two must stay above
        // 4 for the agent to be outside it.
        ASSERT_GT(std::max(std::abs(agent->Position().x), std::abs(agent->Position().z)), 4);
    }
    EXPECT_FALSE(agent->HasPath());
    EXPECT_THAT(agent->Position(), IsNear({0, 0, 10}, 0.4f));
}

TEST_F(PhysicsTest, ASimulationRunAsideWhileAFrameIsDrawnEndsAsOneRunInPlace) {
    // A ragdoll-like chain swinging against the floor and a wall, stepped with and without drawing between steps.
    const auto swing = [&](bool drawn) {
        const ObjectRef scene = root->AddChild("scene");
        const auto anchor = scene->AddChild<RigidBody>("anchor", {0, 3, 0});
        anchor->isKinematic = true;
        Ref<RigidBody> above = anchor;
        std::vector<Ref<RigidBody>> links;
        for (int i = 0; i < 4; ++i) {
            const auto link = Collider::AddSphere(scene->AddChild("link", {0.4f * float(i + 1), 3, 0}), 0.2f)
                                  ->Owner()
                                  .Add<RigidBody>();
            const auto joint = link->Owner().Add<Joint>();
            joint->swingLimit = Joint::Free;
            joint->Connect(above);
            links.push_back(above = link);
        }
        Collider::AddBox(scene->AddChild("wall", {-1.2f, 2, 0}), {0.1f, 4, 4});
        for (int i = 0; i < 120; ++i) {
            if (drawn) world.BeforeDraw();
            Step();
        }
        std::vector<Vec3> ends;
        ends.reserve(links.size());
        for (const auto& link : links) ends.push_back(link->Position());
        scene->Destroy();
        Step();
        return ends;
    };
    const auto inPlace = swing(false);
    // Without this a chain that hangs still would pass the comparison below, which is exact and
    // allows no tolerance.
    EXPECT_GT(glm::distance(inPlace.back(), Vec3(1.6f, 3, 0)), 0.5f) << "the chain swings";
    EXPECT_EQ(swing(true), inPlace);
}

TEST_F(PhysicsTest, WhatIsSetWhileTheSimulationRunsWinsOverWhatItBringsBack) {
    const auto ball = Ball({0, 5, 0});
    const auto other = Ball({3, 5, 0});
    Run(0.5f);
    world.BeforeDraw();
    ball->SetPosition({0, 10, 0});
    other->velocity = {0, 20, 0};
    Step();
    // Gravity had taken the ball to about 3.8 before the move, so a step brought back over the new
    // value would show clearly.
    EXPECT_THAT(ball->Position(), IsNear({0, 10, 0}, 0.001f));
    EXPECT_THAT(other->velocity, IsNear({0, 20, 0}, 0.001f));
    Run(0.5f);
    EXPECT_LT(ball->Position().y, 10) << "and the simulation goes on from there";
    EXPECT_GT(other->Position().y, 8);
}

TEST_F(PhysicsTest, AnythingTakenAwayWhileTheSimulationRunsIsForgottenSafely) {
    // Each wall is hit in a step that runs aside and goes before that step is brought home: the first is switched
    // off, the second goes with its scene, which a load at the start of the next step unloads.
    for (const bool unloads : {false, true}) {
        SCOPED_TRACE(unloads ? "unloaded" : "switched off");
        const auto wall = Box("wall", {0, 1, 1}, {4, 2, 0.05f});
        const auto ball = Ball({0, 1, 0});
        const auto feeler = ball->Owner().Add<Feeler>();
        ball->useGravity = false;
        ball->velocity = {0, 0, 60};
        Step();
        world.BeforeDraw();
        if (unloads) {
            Scenes::Load("Empty", LoadMode::Single);
            Step(3);
            // Nothing is left to ask after the unload; getting through the steps is the check.
            // This pass has to come last, as it takes away the scene that another would build on.
            continue;
        }
        wall->Owner().SetActive(false);
        Step(3);
        EXPECT_THAT(feeler->felt, testing::Not(testing::Contains("hit wall")));
        EXPECT_GT(ball->Position().z, 2) << "nothing stands in its way now";
        ball->Owner().Destroy();
    }
}

TEST_F(PhysicsTest, NothingFeelsThePartsThatHangFromIt) {
    // A character with a limb of his own swinging inside him, and a stranger's limb passing through.
    const auto body = Box("body", {0, 1, 0}, {1, 2, 1});
    body->isTrigger = true;
    const auto feeler = body->Owner().Add<Feeler>();
    const auto limb = Collider::AddSphere(body->Owner().AddChild("limb"), 0.25f)->Owner().Add<RigidBody>();
    limb->isKinematic = true;
    const auto stranger = Ball({0, 1, 3});
    stranger->isKinematic = true;
    for (float z : {0.2f, -0.2f, 0.2f}) {
        limb->SetPosition({0, 1, z});
        stranger->SetPosition({0, 1, z});
        Step();
    }
    // The limb hangs from the body and moves inside it unnoticed. The stranger comes in from z 3
    // once and then stays inside, so there is a single enter and no exit.
    EXPECT_THAT(feeler->felt, ElementsAre("enter ball"));
}
