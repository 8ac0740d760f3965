#include "characters/AiState.h"
#include "characters/hub/AiPose.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "content/scenes/arena/Arena.h"
#include "core/ui/UiController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/match/ButtonTapTap.h"
#include "support/FightTest.h"

using namespace Engine;

namespace {

class SumoTest : public FightTest {
protected:
    /// Into the ring, where the countdown has ended.
    void EnterRing() {
        Challenge("NpcSumo");
        AwaitBell();
        ASSERT_EQ(game->GetState().scene, SceneIndex::Sumo);
        ASSERT_TRUE(game->CanTap("btnGym"));
    }
    /// Taps five times a second until the match is decided, and checks on the way that the gauge follows the
    /// balance, which is measured from the middle of the two wrestlers.
    void PushUntilDecided() {
        for (int tap = 0; tap < 600 && Scene().IsInGame; ++tap) {
            if (game->CanTap("btnGym")) game->Tap("btnGym");
            game->Wait(0.05f);
            if (!Scene().IsInGame) break;
            EXPECT_NEAR(Scene().posCenter->Position().x, (Hero().Position().x + Rival().Position().x) / 2, 1e-3f);
            EXPECT_NEAR(Gauge(), std::clamp(Scene().distanceCharacterSumo, 0.0f, 1.0f), 0.1f);
            game->Wait(0.1f);
        }
        ASSERT_FALSE(Scene().IsInGame);
    }

    static BrawnexManager& Scene() { return *BrawnexManager::Current(); }
    static float Gauge() {
        return GameManager::Instance()->uiController->UiMainLobby->ButtonTapTap->imgPower->fillAmount;
    }
    static bool IsDown(const HumanState& wrestler) { return !wrestler.animator->IsEnabled(); }
    static bool IsBarefoot(const HumanState& man) {
        const PrefabsController& model = *man.prefabsController;
        EXPECT_TRUE(model.barefootBody);
        return model.skinRender->mesh == model.barefootBody;
    }
    /// How much of a wrestler's skull shows on the screen: the share of its disc that changes when the head is
    /// shrunk away, so that what covers it, his own shoulders or the other man's arms, counts against it, and so
    /// does what lies off the screen.
    float HeadShowing(const HumanState& man) {
        const Camera& camera = *Camera::Main();
        const People::Figure& figure = *Content::Striker::FigureOf(man);
        const Vec3 skull = figure.head->Position();
        const float perUnit = Screen::PixelsPerUnit();
        const Vec2 middle = Vec2(camera.WorldToScreen(skull)) * perUnit;
        const float radius = glm::distance(
            middle, Vec2(camera.WorldToScreen(skull + camera.Owner().Right() * figure.body->headRadius)) * perUnit);
        const Bitmap whole = game->Capture();
        Object& head = *figure.Bone(People::Bones::Head);
        const Vec3 scale = head.LocalScale();
        head.SetLocalScale(Vec3(0.01f));
        const Bitmap headless = game->Capture();
        head.SetLocalScale(scale);
        int inside = 0, changed = 0;
        for (int y = int(middle.y - radius); y <= int(middle.y + radius); ++y)
            for (int x = int(middle.x - radius); x <= int(middle.x + radius); ++x) {
                if (glm::distance(Vec2(x, y), middle) > radius) continue;
                ++inside;
                if (x < 0 || y < 0 || x >= whole.width || y >= whole.height) continue;
                const Color a = whole.At(x, y).ToColor(), b = headless.At(x, y).ToColor();
                if (glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) > 0.06f) ++changed;
            }
        return inside ? float(changed) / float(inside) : 0;
    }
    /// How far the bottom of a wrestler's name stands above the top of his skull on the screen, in heads.
    static float NameOverHead(int man) {
        const Content::Duel* duel = nullptr;
        for (ObjectRef root : Scenes::Roots())
            if (ObjectRef found = root->FindBelow("Duel")) duel = found->Peek<Content::Duel>();
        EXPECT_TRUE(duel);
        if (!duel) return 0;
        const Camera& camera = *Camera::Main();
        const People::Figure& figure = *Content::Striker::FigureOf(*duel->fighters[man]);
        const Vec3 skull = figure.head->Position();
        const float head = 2 * figure.body->headRadius;
        const float top = camera.WorldToScreen(skull + camera.Owner().Up() * (head / 2)).y;
        const float size = top - camera.WorldToScreen(skull - camera.Owner().Up() * (head / 2)).y;
        return (Drawn(*duel->nameTags[man]).min.y - top) / size;
    }
};

TEST_F(SumoTest, TheStrongerOneTapsHisManOutOfTheRing) {
    WriteFighter(6, {{"LevelUpgradeGym_Barbell", 20}, {"LevelUpgradeGym_Dumbbell", 20}});
    LaunchToHub();
    EXPECT_FALSE(IsBarefoot(Hero()));
    EnterRing();
    EXPECT_TRUE(IsBarefoot(Hero())) << "like his rival in the ring";
    EXPECT_TRUE(IsBarefoot(Rival()));
    ASSERT_TRUE(Hero().isForce);
    EXPECT_EQ(Hero().force, 1);
    EXPECT_NEAR(Gauge(), 0.5f, 0.02f);
    EXPECT_TRUE(Scene().CheckPushSumo->IsActive());

    PushUntilDecided();
    EXPECT_GT(Gauge(), 0.6f);
    EXPECT_FALSE(game->IsShown("btnPush")) << "he was never pushed back";
    EXPECT_TRUE(IsDown(Rival()));
    EXPECT_FALSE(IsDown(Hero()));
    EXPECT_FALSE(Scene().CheckPushSumo->IsActive());
    const Vec3 fellFrom = Rival().rigidBelly->Position();
    game->Wait(1);
    EXPECT_GT(glm::distance(Rival().rigidBelly->Position(), fellFrom), 1) << "he flies off the ring";
    EXPECT_TRUE(Hero().animator->GetBool("Win"));

    AwaitResult("UiGymWin");
    game->Tap("btnGotoGym");
    ExpectWorkingHub();
    EXPECT_FALSE(IsBarefoot(Hero())) << "his trainers are back on";
}

TEST_F(SumoTest, TheWeakerOneIsOfferedThePushAndWinsWithIt) {
    WriteFighter(6);
    LaunchToHub();
    EnterRing();
    ASSERT_FALSE(Hero().isForce);
    EXPECT_FALSE(game->IsShown("btnPush"));
    game->AwaitThat([] { return Scene().distanceCharacterSumo < 0.3f; }, 60);
    game->Step();
    EXPECT_TRUE(game->CanTap("btnPush"));
    EXPECT_LT(Gauge(), 0.35f);

    Watch("btnPush");
    EXPECT_EQ(Hero().force, 3);
    EXPECT_FALSE(game->IsShown("btnPush")) << "once a match";
    PushUntilDecided();
    EXPECT_TRUE(IsDown(Rival()));
    AwaitResult("UiGymWin");
    game->Tap("btnGotoGym");
    ExpectWorkingHub();
}

TEST_F(SumoTest, AWrestlerWhoDoesNotPushIsPushedOutAndGoesHome) {
    WriteFighter(6);
    LaunchToHub();
    EnterRing();
    game->Await("btnPush", 60);
    game->AwaitThat([] { return !Scene().IsInGame; }, 90);
    EXPECT_TRUE(IsDown(Hero()));
    EXPECT_FALSE(IsDown(Rival()));
    EXPECT_FALSE(game->IsShown("UiBooster"));
    EXPECT_FALSE(game->IsShown("btnGym"));
    AwaitResult("UiGymLose");
    EXPECT_TRUE(PlayerDataManager::IsTutorialGame(7));
    game->Tap("btnGotoGym");
    game->AwaitGone("AdPlaceholder");
    ExpectWorkingHub();
    // A sumo match starts no cooldown.
    game->Walk("NpcSumo");
    game->Await("btnBattle", 6);
}

TEST_F(SumoTest, HomeLeadsBackFromEveryMomentOfTheMatch) {
    WriteFighter(6);
    LaunchToHub();
    auto goHome = [&] {
        ASSERT_TRUE(game->CanTap("btnSetting"));
        game->Tap("btnSetting");
        game->Wait(0.5f);
        game->Tap("UISetting/btnHome");
        ExpectWorkingHub();
    };
    Challenge("NpcSumo");
    if (game->IsShown("UITrySkin")) game->Tap("btnNoThanks");
    goHome();

    EnterRing();
    game->Tap("btnGym", 5);
    goHome();

    EnterRing();
    game->Await("btnPush", 60);
    goHome();

    EnterRing();
    game->Await("UiGymLose", 90);
    game->Wait(0.7f);
    goHome();
}

TEST_F(SumoTest, TheRivalIsAWrestlerWhoseBodyMeetsAGiantsAtEveryPush) {
    WriteFighter(6, {{"TrySkin_LastSkinIndex", 3}});
    LaunchToHub();
    Challenge("NpcSumo");
    Watch("UITrySkin/btnConfirm");
    AwaitBell();
    const People::Figure& rival = *Content::Striker::FigureOf(Rival());
    EXPECT_EQ(rival.body->build.belly, 1) << "a sumo wrestler, not a boxer";
    EXPECT_FALSE(rival.hair == nullptr);
    const People::Figure& hero = *Content::Striker::FigureOf(Hero());
    ASSERT_GT(hero.body->build.height, rival.body->build.height + 0.4f) << "the lent giant";
    // His shoves come by themselves; at the height of each one, his palms are on the giant.
    float nearest = Infinity;
    for (int step = 0; step < 4 * 60 && Scene().IsInGame; ++step) {
        game->Step();
        if (Rival().isPush) nearest = std::min(nearest, Gap(Rival()));
    }
    EXPECT_LT(nearest, 1.5f);
}

TEST_F(SumoTest, TheHubsWrestlersPushEachOtherOutByTurns) {
    LaunchToHub();
    const AiPose& pair = *Scenes::Find<AiPose>();
    auto left = pair.ai1->GetInChildren<Animator>(), right = pair.ai2->GetInChildren<Animator>();
    game->AwaitThat([&] { return right->GetBool("Win"); }, 20);
    const float from = pair.ai1->Position().x, apart = pair.ai2->Position().x - from;
    // Through a bout and the crouch at the lines before the next, their heads touch at most.
    const std::array<Ref<People::Figure>, 2> figures{pair.ai1->GetInChildren<People::Figure>(),
                                                     pair.ai2->GetInChildren<People::Figure>()};
    float closest = Infinity;
    game->AwaitThat(
        [&] {
            const float between = glm::distance(figures[0]->head->Position(), figures[1]->head->Position());
            closest = std::min(closest, between / (figures[0]->body->headRadius + figures[1]->body->headRadius));
            return left->GetBool("Win");
        },
        20);
    EXPECT_NEAR(pair.ai1->Position().x - from, 3, 0.1f) << "a bout crosses the ring";
    EXPECT_NEAR(pair.ai2->Position().x - pair.ai1->Position().x, apart, 0.01f);
    EXPECT_GT(closest, 1.15f);

    // Whoever is pushed out sits down on the clay round the ring, bout after bout: every bone of him stays over
    // the platform, a little in from its edge, and none sinks more than a little into it.
    ObjectRef ring;
    for (ObjectRef root : Scenes::Roots())
        if (!ring) ring = root->FindBelow("SumoCircle");
    ASSERT_TRUE(ring);
    const float edge = ring->Get<Collider>()->size.x / 2 - 0.15f, top = pair.ai1->Position().y;
    for (int bout = 0; bout < 4; ++bout) {
        const bool leftWon = left->GetBool("Win");
        const People::Figure& fallen = *figures[leftWon ? 1 : 0];
        float reach = 0, lowest = Infinity;
        game->AwaitThat(
            [&] {
                for (const ObjectRef& bone : fallen.animator->Bones()) {
                    const Vec3 at = ring->ToLocal(bone->Position());
                    reach = std::max({reach, std::abs(at.x), std::abs(at.z)});
                    lowest = std::min(lowest, bone->Position().y);
                }
                return !(leftWon ? left : right)->GetBool("Win");
            },
            20);
        EXPECT_LT(reach, edge) << "bout " << bout;
        EXPECT_GT(lowest, top - 0.05f) << "bout " << bout;
        game->AwaitThat([&] { return (leftWon ? right : left)->GetBool("Win"); }, 20);
    }
}

// Two heads that touch read as two men in the clinch; one sunk into the other reads as a fault. From the camera, the
// heads of a small man and of the lent giant stay apart at every push: a little more than their skulls' radii, as hair
// and ears stand out of those.
TEST_F(SumoTest, TheWrestlersHeadsTouchButNeverSinkIntoEachOther) {
    for (bool isGiant : {false, true}) {
        WriteFighter(6, isGiant ? Values{{"TrySkin_LastSkinIndex", 3}} : Values{});
        LaunchToHub();
        Challenge("NpcSumo");
        if (isGiant) Watch("UITrySkin/btnConfirm");
        AwaitBell();
        float closest = Infinity;
        for (int tap = 0; tap < 40 && Scene().IsInGame; ++tap) {
            if (game->CanTap("btnGym")) game->Tap("btnGym");
            for (int step = 0; step < 6; ++step) {
                game->Step();
                const Camera& camera = *Camera::Main();
                std::array<Vec2, 2> middles;
                float radii = 0;
                for (int i = 0; i < 2; ++i) {
                    const People::Figure& figure = *Content::Striker::FigureOf(i == 0 ? Hero() : Rival());
                    const Vec3 head = figure.head->Position();
                    middles[i] = Vec2(camera.WorldToScreen(head));
                    const Vec3 rim = head + camera.Owner().Right() * figure.body->headRadius;
                    radii += glm::distance(middles[i], Vec2(camera.WorldToScreen(rim)));
                }
                if (!IsDown(Hero()) && !IsDown(Rival()))
                    closest = std::min(closest, glm::distance(middles[0], middles[1]) / radii);
            }
        }
        EXPECT_GT(closest, 1.2f) << (isGiant ? "the giant" : "the small man");
        Quit();
    }
}

// A giant hunches into the clinch behind shoulders that stand as high as his ears, and the other man's palms push at
// his face: the shot that shows them pushing must still show both heads, at every size that the ring meets them at.
TEST_F(SumoTest, BothHeadsShowInTheClinchAtEverySizeWithTheirNamesJustOverThem) {
    for (int level : {5, 12, 16, 20}) {
        WriteFighter(level);
        LaunchToHub();
        Challenge("NpcSumo");
        AwaitBell();
        std::array<std::vector<float>, 2> showing, raised;
        for (int tap = 0; tap < 12 && Scene().IsInGame; ++tap) {
            game->Tap("btnGym");
            game->Wait(0.23f);
            if (IsDown(Hero()) || IsDown(Rival())) break;
            showing[0].push_back(HeadShowing(Hero()));
            showing[1].push_back(HeadShowing(Rival()));
            for (int i = 0; i < 2; ++i) raised[i].push_back(NameOverHead(i));
        }
        for (int i = 0; i < 2; ++i) {
            const std::string who = fmt::format("{} at level {}", i == 0 ? "the player" : "his rival", level);
            ASSERT_GE(showing[i].size(), 8u);
            std::ranges::sort(showing[i]);
            EXPECT_GT(showing[i].front(), 0.48f) << who;
            EXPECT_GT(showing[i][showing[i].size() / 2], 0.7f) << who;
            // His name goes down with him as he crouches, just over his head, rather than hang over the crowd.
            const auto [low, high] = std::ranges::minmax(raised[i]);
            EXPECT_GT(low, 0.05f) << who;
            EXPECT_LT(high, 0.45f) << who;
        }
        Quit();
    }
}

}  // namespace

// The roof's drapes and tassels hang a little above the shots of the bout. When a man is pushed out, the shots draw
// back to follow his flight and then to show the winner whole; they do so without climbing into the roof, for a
// small man's bout as for a giant's, whoever wins. All the while, also as they swing back to the winner, and at every
// shape of the window, a tassel shows whole or not at all: a tip that hangs into the top of the screen from above it
// reads as cut off.
TEST_F(SumoTest, TheShotsDrawBackFromAKnockOutWithoutClimbing) {
    const Values strong{{"LevelUpgradeGym_Barbell", 60}, {"LevelUpgradeGym_Dumbbell", 60}};
    for (glm::ivec2 shape : WindowShapes()) {
        // Each shape from a fresh save, since the bout lost last leaves the next one hard to win.
        Quit();
        folder.Empty();
        options.size = shape;
        for (auto [level, wins] : {std::pair{6, true}, {20, true}, {5, false}, {20, false}}) {
            const std::string bout = fmt::format("{}x{}, level {}, {}", shape.x, shape.y, level, wins ? "won" : "lost");
            WriteFighter(level, wins ? strong : Values{});
            LaunchToHub();
            Challenge("NpcSumo");
            AwaitBell();
            for (int tap = 0; tap < 600 && Scene().IsInGame; ++tap) {
                if (wins && game->CanTap("btnGym")) game->Tap("btnGym");
                game->Wait(0.15f);
            }
            ASSERT_FALSE(Scene().IsInGame) << bout;
            ASSERT_EQ(IsDown(Rival()), wins) << bout;
            const Camera& camera = *Camera::Main();
            const Object& eye = camera.Owner();
            ObjectRef set;
            for (ObjectRef root : Scenes::Roots())
                if (!set) set = root->FindBelow("objSumo");
            ASSERT_TRUE(set);
            const Object& ring = *set;
            const float from = eye.Position().y,
                        hem = ring.ToWorld(AxisY * (Content::RoofHeight - Content::DrapeDepth)).y;
            const Vec2 screen = Screen::Size();
            auto inView = [&](Vec3 point) {
                const Vec3 seen = camera.WorldToScreen(point);
                return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y;
            };
            float highest = from;
            int winnerCut = 0, tasselsCut = 0;
            // From his flight, through the swing back to the winner, to the winner standing alone.
            for (int step = 0; step < 180; ++step, game->Step()) {
                highest = std::max(highest, eye.Position().y);
                const HumanState& winner = wins ? Hero() : Rival();
                const float height = Content::Striker::FigureOf(winner)->body->build.height;
                winnerCut += !inView(winner.Position()) || !inView(winner.Position() + AxisY * height);
                // A tip that shows hangs from its knot, not from the top edge.
                for (const Content::SumoTassel& tassel : Content::SumoTassels())
                    tasselsCut +=
                        inView(ring.ToWorld(tassel.tip)) && camera.WorldToScreen(ring.ToWorld(tassel.top)).y > screen.y;
            }
            EXPECT_LT(highest, from + 0.05f) << bout;
            EXPECT_LT(highest, hem) << bout << ": under the drapes";
            EXPECT_EQ(winnerCut, 0) << bout << ": frames that cut the winner";
            EXPECT_EQ(tasselsCut, 0) << bout << ": frames that cut a tassel";
            Quit();
        }
    }
}
