/*
 * Runs tweens for set times and compares positions, scales and counters with values worked out by
 * hand. Landings are compared exactly and points on the way with a tolerance.
 */
#include "engine/tween/Tween.h"

#include "support/Near.h"
#include "support/WorldTest.h"

using namespace Engine;

using TweenTest = WorldTest;

TEST_F(TweenTest, EasesOutByDefaultRunsWhileInactiveAndLandsExactly) {
    const ObjectRef box = root->AddChild("box");
    int completions = 0;
    Tweens::LocalMove(box, {0.1f, 0, 8}, 1).SetDelay(0.5f).OnComplete(box, [&] { ++completions; });
    box->SetActive(false);
    // Moved after the tween was made but within its delay, so the start is read when the delay
    // ends. Half a second later the ease has covered 1 - 0.5² = 0.75 of the way: 4 + 0.75 × 4 = 7.
    box->SetLocalPosition({0, 0, 4});
    Run(1);
    EXPECT_NEAR(box->LocalPosition().z, 7, 1e-3);
    Run(0.5f);
    EXPECT_EQ(box->LocalPosition(), Vec3(0.1f, 0, 8));
    Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OneCounterIsReusedWithNewEndsAndKeepsAllSixtyFourBits) {
    std::int64_t shown = 0;
    Tween count = Tweens::Long(root, 0, 100, 0.5f, [&](std::int64_t value) { shown = value; });
    Run(1);
    // INT64_MAX - 1 does not fit a double, so a counter that went through floating point would
    // miss it.
    count.Restart(shown, INT64_MAX - 1);
    EXPECT_EQ(shown, 100);
    Run(0.5f);
    EXPECT_EQ(shown, INT64_MAX - 1);

    count.Rewind();
    Run(1);
    EXPECT_EQ(shown, 100);
    count.Kill();
    count.Restart();
    EXPECT_FALSE(count.IsPlaying());
}

TEST_F(TweenTest, LoopsSpinsAndShapesEndWhereTheyShould) {
    const ObjectRef yoyo = root->AddChild("yoyo"), wheel = root->AddChild("wheel"), frog = root->AddChild("frog");
    Tweens::Scale(yoyo, 3, 0.5f).SetLoops(2, LoopMode::Yoyo);
    // 780 degrees are two turns and 60: halfway is 390, read back as 30.
    Tweens::Spin(wheel, {0, 0, 780}, 1).SetEase(Ease::Linear);
    Tweens::Jump(frog, {4, 0, 0}, 2, 1, 1);
    Tweens::PunchScale(frog, Vec3(1), 1);
    // The path is 2 + 6 = 8 long, so halfway is 4: the whole first leg and 2 of the second.
    Tweens::Path(yoyo, {{2, 0, 0}, {2, 0, 6}}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_THAT(yoyo->LocalScale(), IsNear(Vec3(3)));
    EXPECT_THAT(yoyo->Position(), IsNear({2, 0, 2}));
    EXPECT_NEAR(wheel->LocalEuler().z, 30, 0.01);
    EXPECT_THAT(frog->Position(), IsNear({2, 2, 0}));
    Run(0.5f);
    EXPECT_EQ(yoyo->LocalScale(), Vec3(1));
    EXPECT_EQ(frog->LocalScale(), Vec3(1));
    EXPECT_EQ(frog->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndRepeatsThem) {
    const ObjectRef box = root->AddChild("box");
    std::vector<float> seen;
    Tweens::Sequence(box)
        .Append(Tweens::MoveAxis(box, 0, 2, 0.5f))
        .Join(Tweens::MoveAxis(box, 1, 1, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback(box, [&] { seen.push_back(box->Position().x); })
        .Append(Tweens::MoveAxis(box, 0, 6, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    // 0.5 s of moving and 0.5 s of interval leave 0.25 s of the last part, halfway from 2 to 6.
    // Another 0.5 s is 0.25 s into the second round, which starts from 0 again: 0.75 × 2 = 1.5.
    Run(1.25f);
    EXPECT_THAT(box->Position(), IsNear({4, 1, 0}));
    Run(0.5f);
    EXPECT_THAT(box->Position(), IsNear({1.5f, 1, 0}));
    Run(5);
    EXPECT_THAT(seen, testing::ElementsAre(2, 2));
    EXPECT_EQ(box->Position(), Vec3(6, 1, 0));
}

TEST_F(TweenTest, OnlyRealtimeOnesRunAtScaleZeroAndKillingTakesOneTarget) {
    const ObjectRef a = root->AddChild("a"), b = root->AddChild("b"), c = root->AddChild("c");
    Time::SetScale(0);
    Tweens::Move(a, AxisX, 0.1f);
    Tweens::Move(b, AxisX, 0.1f).SetRealtime();
    Tweens::Move(c, AxisX, 0.1f).SetRealtime();
    Tweens::Kill(c);
    Run(1);
    // Packs the three x values into one comparison: a stands still with the clock, b arrives, c
    // was killed.
    EXPECT_EQ(Vec3(a->Position().x, b->Position().x, c->Position().x), Vec3(0, 1, 0));
}
