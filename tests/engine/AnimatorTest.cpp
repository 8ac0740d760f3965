/*
 * Runs an Animator on a three-bone skeleton whose clips hold a fixed x, so a bone's local x tells
 * which clips are mixed and in what shares. Clip ends raise events that the fixture collects in
 * heard, in order. Parameters set by a test show their effect once the world has stepped.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ChainIk.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Holds every bone at this x, and raises its own name at its end.
ClipRef Holding(std::string name, float x, bool loops) {
    const auto pose = [x](const Skeleton&, float, Pose& bones) {
        for (BonePose& bone : bones) bone.position.x = x;
    };
    return std::make_shared<Clip>(Clip{name, 1, loops, {{1, name}}, pose});
}

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        auto skeleton = std::make_shared<Skeleton>();
        skeleton->bones = {{"Hips"}, {"Arm", 0, {AxisY}}, {"Hand", 1, {AxisY}}};
        AnimLayer& base = controller->layers[0];
        base.Add("Idle", {Holding("calm", 0, true), Holding("tense", 2, true)}).Blend("IdleType").SpeedFrom("Speed");
        base.Add("Hit", {Holding("hit0", 5, false), Holding("hit1", 6, false)}).Variants("HitType").Then("Idle");
        base.FromAny("Hit", {When("Hit")});
        controller->layers[1].mask = skeleton->Branch(1);
        controller->layers[1].Add("Lift", {Holding("lift", 9, true)});

        animator = root->AddChild<Animator>("model");
        animator->SetSkeleton(skeleton);
        animator->SetController(controller);
        animator->onEvent.Add(root, [this](const ClipEvent& event) { heard.push_back(event.name); });
    }
    float X(const char* bone) const { return animator->GetBone(bone)->LocalPosition().x; }

    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Ref<Animator> animator;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(AnimatorTest, EventsFireOnceALoopAtAnySpeedAndNeverFromASilentLayer) {
    for (float speed : {0.5f, 7.0f, 150.0f}) {
        heard.clear();
        animator->Play("Idle");
        animator->SetFloat("Speed", speed);
        Step(121);
        // Steps are 1/60 s and a loop lasts 1 s: speed 0.5 gives 0.5 * 121 / 60 = 1.008, so one
        // event, and speed 150 gives 302, though a single step then spans two and a half loops.
        EXPECT_EQ(heard, std::vector<std::string>(std::size_t(speed * 121 / 60), "calm")) << speed;
    }
}

TEST_F(AnimatorTest, ATriggerPlaysTheChosenVariantOnceWithACrossFade) {
    Step();
    animator->SetFloat("HitType", 1);
    animator->SetTrigger("Hit");
    animator->SetTrigger("Unknown");
    Step(3);
    EXPECT_TRUE(animator->IsIn("Hit"));
    EXPECT_THAT(X("Hips"), testing::AllOf(testing::Gt(0), testing::Lt(6)));
    // The variant is picked when the state is entered, so a change in mid-play must leave hit1 and
    // its x of 6 in place.
    animator->SetFloat("HitType", 0);
    Run(0.5f);
    EXPECT_EQ(X("Hips"), 6);
    Run(1);
    EXPECT_TRUE(animator->IsIn("Idle"));
    EXPECT_THAT(heard, ElementsAre("hit1"));

    animator->SetBool("Hit", true);
    Run(0.5f);
    // The condition is still true; half a second into a one-second clip means that Hit was not
    // entered anew at later steps.
    EXPECT_NEAR(animator->State().normalizedTime, 0.5f, 0.01f);
}

TEST_F(AnimatorTest, BlendsAndMaskedLayersMixAndSurviveAControllerSwap) {
    animator->SetFloat("IdleType", 0.25f);
    animator->SetLayerWeight(1, 1);
    animator->SetLayerWeight(7, 1);
    Run(0.5f);
    // The swap falls at 0.5 s: the 0.6 s that follow reach the clips' end at 1 s only if playing
    // time carries over.
    animator->SetController(std::make_shared<AnimatorController>(*controller));
    Run(0.6f);
    EXPECT_FLOAT_EQ(X("Hips"), 0.5f);
    EXPECT_FLOAT_EQ(X("Hand"), 9);
    EXPECT_THAT(heard, ElementsAre("calm", "lift"));
}

TEST_F(AnimatorTest, AHandlerMayDestroyItsOwnModel) {
    animator->SetFloat("Speed", 200);
    animator->onEvent.Add(root, [this](const ClipEvent&) { animator->Owner().Destroy(); });
    Step(2);
    EXPECT_FALSE(animator);
    // At speed 200 a step spans more than three loops, but the events still due after the first
    // must be dropped with the model.
    EXPECT_THAT(heard, ElementsAre("calm"));
}

TEST_F(AnimatorTest, AChainReachesItsTargetBendingTowardThePole) {
    const auto ik = animator->Owner().Add<ChainIk>();
    ik->chain = animator->Bones();
    ik->target = root->AddChild("target", {1, 0.5f, 0});
    ik->pole = root->AddChild("pole", {0, 0, 5});
    Step();
    EXPECT_THAT(animator->GetBone("Hand")->Position(), IsNear({1, 0.5f, 0}));
    // The target is about 1.12 from the root of a chain 2 long, so the middle joint stands about
    // 0.83 off the straight line, here toward the pole's z.
    EXPECT_GT(animator->GetBone("Arm")->Position().z, 0.5f);
}
