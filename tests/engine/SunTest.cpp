#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"
#include "support/Near.h"
#include "support/Playthrough.h"
#include "support/WorldTest.h"
#include "tools/YardScene.h"

using namespace Engine;

using SunTest = WorldTest;

TEST_F(SunTest, APlaceWithNoSunOfItsOwnTurnsWithTheNewestLiveOne) {
    const Vec3 fallback = Environment::Current().ToSun();
    root->Add<Environment>(Lighting{});
    const auto sun = root->AddChild<Sun>("Sun");
    sun->Owner().LookAt(Vec3(0, -1, -1));
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(glm::normalize(Vec3(0, 1, 1))));

    // A sun is far: only its turn counts.
    sun->SetPosition({40, 9, -7});
    sun->Owner().LookAt(sun->Position() + Vec3(1, -1, 0));
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(glm::normalize(Vec3(-1, 1, 0))));

    const auto other = root->AddChild<Sun>("Other");
    other->Owner().LookAt(-AxisY);
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(AxisY));
    other->SetActive(false);
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(glm::normalize(Vec3(-1, 1, 0))));

    sun->SetActive(false);
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(fallback));
}

TEST_F(SunTest, APlaceWithItsOwnSunKeepsIt) {
    root->AddChild<Sun>("Sun")->Owner().LookAt(-AxisY);
    root->Add<Environment>(Lighting{.toSun = Vec3(0.3f, 0.8f, -0.5f)});
    EXPECT_THAT(Environment::Current().ToSun(), IsNear({0.3f, 0.8f, -0.5f}));
}

namespace {

class SunLightTest : public Playthrough {
protected:
    SunLightTest() { options.start = StartYard; }
};

}  // namespace

TEST_F(SunLightTest, TurningTheSunMovesTheLitSideAndTheShadows) {
    Launch();
    game->Await("Wall");
    const ObjectRef yard = game->Find("Wall")->SceneRoot();
    const auto sun = yard->AddChild<Sun>("Sun");
    // The camera looks along -z at the wall's face; the spot is on the ground just in front of it.
    yard->AddChild("Spot", {1.5f, 0, -1.8f});
    const auto look = [&](Vec3 toSun) {
        sun->Owner().LookAt(sun->Position() - toSun);
        game->Wait(0.1f);
        const Bitmap picture = game->Capture();
        const auto colorOf = [&](const char* name) {
            const Vec2 point = game->PointOf(name);
            return picture.At(int(point.x), picture.height - 1 - int(point.y)).ToColor();
        };
        return std::pair(colorOf("Wall").r, colorOf("Spot").g);
    };
    const auto [wallFromTheFront, groundFromTheFront] = look(glm::normalize(Vec3(0.2f, 0.6f, 1)));
    const auto [wallFromBehind, groundFromBehind] = look(glm::normalize(Vec3(0.2f, 0.6f, -1)));
    EXPECT_GT(wallFromTheFront, wallFromBehind + 0.1f);
    EXPECT_GT(groundFromTheFront, groundFromBehind + 0.1f);
}

TEST_F(SunLightTest, ACasterOutOfViewStillLaysItsShadowInIt) {
    Launch();
    game->Await("Wall");
    const ObjectRef yard = game->Find("Wall")->SceneRoot();
    const auto sun = yard->AddChild<Sun>("Sun");
    sun->Owner().LookAt(sun->Position() - glm::normalize(Vec3(0, 0.45f, 1)));
    // The camera looks along -z from z = 15, so this stands behind it, and the low sun behind lays it down the yard.
    const ObjectRef pole = yard->AddChild("Pole", {-3, 6, 19});
    pole->SetLocalScale({1, 12, 1});
    pole->Add<MeshRenderer>(game->Find("Walker/Body/Look")->Get<MeshRenderer>()->mesh);
    yard->AddChild("Spot", {-3, 0, 5});
    const auto ground = [&] {
        game->Wait(0.1f);
        const Bitmap picture = game->Capture();
        const Vec2 point = game->PointOf("Spot");
        return picture.At(int(point.x), picture.height - 1 - int(point.y)).ToColor().g;
    };
    const float shaded = ground();
    pole->SetActive(false);
    EXPECT_GT(ground(), shaded + 0.1f);
}
