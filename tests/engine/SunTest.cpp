/*
 * Checks which sun lights a place, first by asking Environment for its direction and then by
 * reading pixels from a running yard. The SunLightTest cases launch the game, place a sun and a
 * named marker, capture a picture and compare the colour at the marker before and after one
 * change. RaisePole must come before uses of the yard member, which it fills in.
 */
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
    // LookAt takes a point, which doubles as a direction while the sun is at the origin. The
    // direction to the sun is the opposite of its view, hence (0, 1, 1); once the sun has moved,
    // its position has to be added.
    sun->Owner().LookAt(Vec3(0, -1, -1));
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(glm::normalize(Vec3(0, 1, 1))));

    // A sun is far: only its turn counts.
    sun->SetPosition({40, 9, -7});
    sun->Owner().LookAt(sun->Position() + Vec3(1, -1, 0));
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(glm::normalize(Vec3(-1, 1, 0))));

    const auto other = root->AddChild<Sun>("Other");
    other->Owner().LookAt(-AxisY);
    EXPECT_THAT(Environment::Current().ToSun(), IsNear(AxisY));
    // With the newest sun off the older one counts again, and with both off the direction read
    // before there was a sun returns.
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

    /// A tall pole behind the camera, which the camera looks away from along -z, and a low sun behind it that lays
    /// its shadow down the yard over `spot`.
    ObjectRef RaisePole(Vec3 spot) {
        game->Await("Wall");
        yard = game->Find("Wall")->SceneRoot();
        const auto sun = yard->AddChild<Sun>("Sun");
        // From a spot at z 5 the ray toward the sun climbs 0.45 per metre and passes the pole, 14
        // m away, at a height of 6.3, close to the pole's middle at 6.
        sun->Owner().LookAt(sun->Position() - glm::normalize(Vec3(0, 0.45f, 1)));
        const ObjectRef pole = yard->AddChild("Pole", {-3, 6, 19});
        pole->SetLocalScale({1, 12, 1});
        pole->Add<MeshRenderer>(game->Find("Walker/Body/Look")->Get<MeshRenderer>()->mesh);
        yard->AddChild("Spot", spot);
        return pole;
    }

    float GreenAtSpot() {
        game->Wait(0.1f);
        const Bitmap picture = game->Capture();
        const Vec2 point = game->PointOf("Spot");
        // Screen points count y from the bottom and bitmap rows from the top: in a picture 720
        // high, y 0 is row 719.
        return picture.At(int(point.x), picture.height - 1 - int(point.y)).ToColor().g;
    }

    ObjectRef yard;
};

}  // namespace

TEST_F(SunLightTest, TurningTheSunMovesTheLitSideAndTheShadows) {
    Launch();
    game->Await("Wall");
    const ObjectRef yard = game->Find("Wall")->SceneRoot();
    const auto sun = yard->AddChild<Sun>("Sun");
    // The camera looks along -z at the wall's face; the spot is on the ground just in front of it.
    yard->AddChild("Spot", {1.5f, 0, -1.8f});
    // Both colours come from one capture, so they belong to the same position of the sun.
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
    // From behind, the wall's visible face turns away from the light and its shadow falls on the
    // spot in front of it.
    const auto [wallFromBehind, groundFromBehind] = look(glm::normalize(Vec3(0.2f, 0.6f, -1)));
    EXPECT_GT(wallFromTheFront, wallFromBehind + 0.1f);
    EXPECT_GT(groundFromTheFront, groundFromBehind + 0.1f);
}

TEST_F(SunLightTest, ACasterOutOfViewStillLaysItsShadowInIt) {
    Launch();
    const ObjectRef pole = RaisePole({-3, 0, 5});
    const float shaded = GreenAtSpot();
    // The pole is out of the picture both times, so the change in brightness can come from its
    // shadow alone.
    pole->SetActive(false);
    EXPECT_GT(GreenAtSpot(), shaded + 0.1f);
}

TEST_F(SunLightTest, ABackdropThatTakesNoShadowsStaysLitUnderOne) {
    Launch();
    const ObjectRef pole = RaisePole({-3, 0.2f, 5});
    const ObjectRef mat = yard->AddChild("Mat", {-3, 0.1f, 5});
    mat->SetLocalScale({3, 0.2f, 3});
    const auto look = mat->Add<MeshRenderer>(pole->Get<MeshRenderer>()->mesh, Material{.color = Rgb(0x40c060)});
    const float shaded = GreenAtSpot();
    look->material.receivesShadows = false;
    const float unshaded = GreenAtSpot();
    EXPECT_GT(unshaded, shaded + 0.1f);
    pole->SetActive(false);
    // Taking the pole away must change nothing now, which shows that the mat was fully lit and not
    // just shaded less.
    EXPECT_NEAR(GreenAtSpot(), unshaded, 0.01f);
}
