/*
 * Poses and simulates generated people and measures the result in metres, so that art changes
 * cannot quietly break contact, balance or cost. Most tests run over the bodies from Extremes()
 * and add a fresh figure or model under the fixture's root for each. Pose tests set the animator
 * directly to a moment of a clip and need no time to pass. The event, model and ragdoll tests let
 * the world run before they look.
 */
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Motion.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Models.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldTest.h"

using namespace Engine;
using namespace People;

namespace {

class PeopleTest : public WorldTest {
protected:
    // The first and last stage bound the range of builds, and one woman adds the other body type.
    // What holds for these is taken to hold between them.
    static std::vector<Person> Extremes() { return {Stage(0), Stage(StageCount - 1), Woman(0)}; }

    /// Calls `check` with the figure in one moment of the clip after another.
    void ThroughClip(Ref<Figure> figure, const ClipRef& clip, const std::function<void()>& check) {
        // The loop includes both ends, so a clip is sampled at 25 moments: 0 shows its start and
        // 24 its full duration.
        constexpr int Moments = 24;
        for (int moment = 0; moment <= Moments; ++moment) {
            SCOPED_TRACE(testing::Message()
                         << clip->name << " at " << moment << ", " << figure->body->build.height << " m");
            figure->animator->ShowPose(clip, clip->duration * float(moment) / Moments);
            check();
        }
    }
};

TEST_F(PeopleTest, BodyMeshesAreSoundAtEveryLevel) {
    for (const Person& person : Extremes()) {
        auto body = Body::Of(person.build);
        const auto& levels = body->mesh->Get().levels;
        EXPECT_LT(levels.front().TriangleCount(), 9000);
        EXPECT_LT(levels.back().TriangleCount(), 450);
        for (const MeshData& level : levels) {
            // The feet must stand at height 0 and the head reach the build's height at each level
            // of detail, or a figure would sink or shrink as the levels change.
            EXPECT_NEAR(level.Measure().min.y, 0, 0.01f);
            EXPECT_NEAR(level.Measure().max.y, person.build.height, 0.04f);
            ASSERT_EQ(level.skin.size(), level.vertices.size());
            for (const SkinWeights& skin : level.skin) {
                ASSERT_NEAR(skin.weights[0] + skin.weights[1] + skin.weights[2] + skin.weights[3], 1, 0.001f);
                // All four bone indices are checked, even where the weight is 0, since an index
                // past the bone list would read outside it.
                ASSERT_THAT(skin.bones, testing::Each(testing::Lt(body->bones.size())));
            }
        }
    }
}

TEST_F(PeopleTest, LiftersKeepTheirFeetPlantedAndTheirFistsOnTheBar) {
    for (const Person& person : Extremes()) {
        auto figure = Add(root, "Lifter", person);
        for (std::string family : {"Barbell", "Dumbbell"}) {
            for (const ClipRef& clip : Clips::Family(family)) {
                // The pose at time 0 gives the reference spot. Flat() drops out of the later
                // comparison only if the foot also stays on the ground, because the full position
                // is compared with it.
                figure->animator->ShowPose(clip, 0);
                Vec3 planted = Flat(figure->feet[Left]->Position());
                ThroughClip(figure, clip, [&] {
                    EXPECT_LT(glm::distance(figure->feet[Left]->Position(), planted), 0.01f);
                    // The bar checks apply to the barbell family alone; for dumbbells only the
                    // planted foot counts.
                    if (family != "Barbell") return;
                    for (ObjectRef hand : figure->hands) {
                        // In the bar's own space x runs along it, so the length of (y, z) is the
                        // distance of the hand from the bar's axis.
                        Vec3 onBar = figure->bar->ToLocal(hand->Position());
                        EXPECT_LT(std::hypot(onBar.y, onBar.z), 0.01f);
                        EXPECT_LT(std::abs(onBar.x), 0.58f) << "inside a plate";
                        // Taking the absolute value accepts either direction along the bar. A dot
                        // product of 0.99 allows about 8 degrees between the hand and the bar.
                        EXPECT_GT(std::abs(glm::dot(hand->Right(), figure->bar->Right())), 0.99f);
                    }
                });
            }
        }
    }
}

TEST_F(PeopleTest, NoClipPutsAFootThroughTheFloor) {
    for (const Person& person : Extremes()) {
        auto figure = Add(root, "Mover", person);
        for (const ClipRef& clip : Clips::All())
            ThroughClip(figure, clip, [&] {
                for (ObjectRef foot : figure->feet) EXPECT_GT(foot->Position().y, -0.03f);
            });
    }
}

TEST_F(PeopleTest, AReachMeetsItsTargetOnEveryBodyAndInTheMirror) {
    const Vec3 target{0.15f, 1.6f, 0.35f};
    auto motion = Clips::Once("Touch", 1, {})
                      .Key(0.5f, Clips::Pose().Lean(5, -20).Reach(Clips::Right, Clips::From::Scene, target));
    for (const Person& person : Extremes()) {
        auto figure = Add(root, "Reacher", person);
        // The pose is shown at 0.5, the very time of the key, so no blending between keys enters
        // the measurement.
        figure->animator->ShowPose(motion, 0.5f);
        EXPECT_LT(glm::distance(figure->hands[Right]->Position(), target), 0.02f);
        figure->animator->ShowPose(motion.Mirrored("Other"), 0.5f);
        // Mirroring swaps the hands and negates x: the right hand's target (0.15, 1.6, 0.35)
        // becomes (-0.15, 1.6, 0.35) for the left.
        EXPECT_LT(glm::distance(figure->hands[Left]->Position(), target * Vec3(-1, 1, 1)), 0.02f);
    }
}

TEST_F(PeopleTest, OnlyExercisesRaiseRepetitionsOnceALoop) {
    struct Case {
        std::vector<const char*> bools;
        int layer;
        int repetitions;
    };
    // Each case names the switches to turn on, the layer to watch and the clicks expected over
    // three loops. Walking and running give 0, while running on the treadmill gives 3, one for
    // each loop.
    for (const Case& test : std::vector<Case>{
             {{}, 0, 0}, {{"Walk"}, 0, 0}, {{"Run"}, 0, 0}, {{"Run", "Treadmill"}, 0, 3}, {{}, 1, 3}, {{}, 2, 3}}) {
        for (int variant = 0; variant < 3; ++variant) {
            auto animator = Add(root, "Trainee", Stage(0))->animator;
            int repetitions = 0;
            // The comparison adds 1 for a matching event and 0 for others, so unrelated clip
            // events do not disturb the count.
            animator->onEvent.Add(animator,
                                  [&](const ClipEvent& event) { repetitions += event.name == "GymHandClick"; });
            for (const char* name : test.bools) animator->SetBool(name, true);
            for (const char* name : {"TypeLifting", "TypeDumbbell"}) animator->SetInt(name, variant);
            animator->SetLayerWeight(test.layer, 1);
            // One step comes first because the length is read from the layer's current state,
            // which must reflect the parameters just set.
            Step();
            Run(animator->State(test.layer).length * 3);
            EXPECT_EQ(repetitions, test.repetitions) << animator->State(test.layer).name << variant;
            // The trainee goes before the next variant starts, so each count comes from an
            // animator with fresh parameters.
            animator->Owner().Destroy();
        }
    }
}

TEST_F(PeopleTest, AModelComesUpPlainWithoutBuildingItsMesh) {
    Person person = Stage(5);
    person.build.height += 0.001f;  // A body that no other test has drawn.
    auto model = Model(person).Instantiate(root);
    Run(0.2f);

    // The altered height above matters here: a body already drawn by another test could have its
    // mesh built, and this check would say nothing about instantiation.
    EXPECT_FALSE(model->skinRender->mesh->IsBuilt());
    EXPECT_EQ(model->animModes.size(), AnimSlot::Count);
    auto shown = model->Owner().GetAllInChildren<MeshRenderer>();
    // Renderers that are not live are dropped first, so the list below states exactly what a plain
    // model shows: skin, face and hair.
    std::erase_if(shown, [](auto renderer) { return !renderer->IsLive(); });
    EXPECT_THAT(shown, testing::UnorderedElementsAre(model->skinRender, model->faceRender,
                                                     model->objHair->Get<MeshRenderer>()));
    for (auto effect : model->Owner().GetAllInChildren<ParticleSystem>()) EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(PeopleTest, ARagdollFallsToTheFloorInOnePiece) {
    // The box is 1 m thick and centred at -0.5, which puts its top at height 0.
    Collider::AddBox(root->AddChild("Floor"), {60, 1, 60}, {0, -0.5f, 0});
    for (const Person& person : Extremes()) {
        auto model = Model(person).Instantiate(root);
        Run(0.2f);
        model->ragdollScripts->OnRagdoll();
        auto belly = model->ragdollScripts->rigidbodies.front();
        // The push along negative z has to carry the belly more than half a metre, which shows
        // that the body really moves under physics.
        belly->AddImpulse({0, 30, -50});
        Run(4);

        EXPECT_LT(belly->Position().z, -0.5f);
        for (auto part : model->ragdollScripts->rigidbodies) {
            EXPECT_THAT(part->Position().y,
                        testing::AllOf(testing::Gt(-0.1f), testing::Lt(person.build.height * 0.35f)));
            // Limits in proportion to height suit tall and short bodies alike. A part farther from
            // the belly than this would have come off its joint.
            EXPECT_LT(glm::distance(part->Position(), belly->Position()), person.build.height * 0.6f);
            EXPECT_LT(glm::length(part->velocity), 0.5f) << part->Owner().name;
        }
        // The fallen body is removed so that the next one lands on the bare floor and not on top
        // of it.
        model->Owner().Destroy();
    }
}

}  // namespace
