/*
 * Checks small helpers one at a time in a fresh test world: singletons, the object pool, screens,
 * the wall fader, the day check and weighted draws. Destruction, closing and fading are looked at
 * after Step or Run, since they show as the world advances.
 */
#include "core/base/Helper.h"
#include "core/base/SimplePool.h"
#include "core/base/Singleton.h"
#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"
#include "core/utility/FadeObjectBlockingObject.h"
#include "core/utility/PrefabStorage.h"
#include "core/utility/SmallComponents.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

using UtilityTest = WorldTest;

struct Lonely : Singleton<Lonely> {
    static constexpr SingletonAttribute Attribute{"Lonely", true};
};

}  // namespace

TEST_F(UtilityTest, ASingletonIsMadeOnDemandAndSuffersNoDouble) {
    EXPECT_FALSE(Lonely::Instance());
    Resources::Register("Lonely", Template("Lonely", [](ObjectRef object) { object->Add<Lonely>(); }));
    Ref<Lonely> first = Lonely::Instance();
    Ref<Lonely> second = root->AddChild<Lonely>("Double");
    Step();
    EXPECT_TRUE(first && !second);

    first->Owner().Destroy();
    Step();
    // Asked before Instance(), which would make a new one and hide a stale reference.
    EXPECT_FALSE(Lonely::Instantiated());
    EXPECT_TRUE(Lonely::Instance());
}

TEST_F(UtilityTest, ThePoolReusesWhatIsStillThere) {
    root->AddChild<PrefabStorage>("Storage");
    Template spark("Spark", [](ObjectRef object) {
        object->Add<AutoDestructor>()->typeDestroy = AutoDestructor::TypeDestroy::PutToPool;
    });
    auto made = SimplePool::Preload(spark, 2);
    SimplePool::Despawn(made[0]);
    // Two were preloaded and one of them despawned again, yet the count stays 2: an object already
    // in the pool is not stored twice.
    EXPECT_EQ(SimplePool::GetStackCount(spark), 2);

    made[1]->Destroy();
    EXPECT_EQ(SimplePool::Spawn(spark, {1, 2, 3}, NoRotation), made[0]);
    EXPECT_EQ(made[0]->Position(), Vec3(1, 2, 3));
    Run(1.6f);
    // The spark has put itself back by now; made[1] was destroyed, so the count is 1 and not 2.
    EXPECT_EQ(SimplePool::GetStackCount(spark), 1);

    ObjectRef stranger = root->AddChild("Stranger");
    SimplePool::Despawn(stranger);
    Step();
    EXPECT_FALSE(stranger);
}

TEST_F(UtilityTest, OpeningAnOpenScreenOnlyRaisesIt) {
    auto screen = root->AddChild<UICanvas>("Screen");
    int openings = 0;
    screen->ActionOpen = {root, [&] { ++openings; }};
    screen->Show(true);
    root->AddChild("Other");
    screen->Show(true);
    // "Other" was added behind the screen and took index 1; the second Show moves the screen there
    // without calling ActionOpen again.
    EXPECT_EQ(screen->Owner().SiblingIndex(), 1);
    EXPECT_EQ(openings, 1);

    screen->isDestroyWhenClosed = true;
    screen->isDisableWhenClosed = false;
    screen->OnBackPressed();
    Step();
    EXPECT_FALSE(screen);
}

TEST_F(UtilityTest, AWallFadesOnlyWhileItHidesTheTarget) {
    ObjectRef wall = root->AddChild("Wall", {0, 1, 5});
    // The line from the camera at height 1 to the target at height 0 meets the wall's front face,
    // z 4.5, at height 0.55, just above its lower edge at 0.5.
    Collider::AddBox(wall, Vec3(1));
    auto renderer = wall->Add<MeshRenderer>();
    wall->Add<FadingObject>();
    auto fader = root->AddChild<FadeObjectBlockingObject>("Camera", {0, 1, 0});
    fader->Camera = fader;
    fader->Target = root->AddChild("Target", {0, 0, 10});
    Run(1.2f);
    EXPECT_EQ(renderer->material.color.a, 0.33f);

    fader->Target->SetPosition({10, 0, 0});
    Run(1.2f);
    EXPECT_FALSE(renderer->material.IsTransparent());
}

TEST_F(UtilityTest, ANewDayBeginsAtMidnight) {
    DateTime midnight = Clock::Now().Midnight();
    EXPECT_FALSE(Helper::CheckNewDay(Helper::FormatDate(midnight)));
    EXPECT_TRUE(Helper::CheckNewDay(Helper::FormatDate(midnight + -1)));
    EXPECT_TRUE(Helper::CheckNewDay("yesterday"));
}

TEST_F(UtilityTest, ADrawFollowsTheWeights) {
    DataLuckyGacha table{{{._id = 0, ._ratio = 0}, {._id = 1, ._ratio = 1}, {._id = 2, ._ratio = 3}}};
    int drawn[3] = {};
    for (int i = 0; i < 4000; ++i) ++drawn[table.GetItemLuckyGacha()->_id];
    EXPECT_EQ(drawn[0], 0);
    // A weight of 1 in 4 gives 4000 / 4 = 1000 draws; the standard deviation is about 27, so a
    // margin of 100 leaves room for chance.
    EXPECT_NEAR(drawn[1], 1000, 100);
    EXPECT_FALSE(DataLuckyGacha{{{._ratio = 0}}}.GetItemLuckyGacha());
}
