#include "content/scenes/balloon/BalloonMatch.h"

#include "characters/model/PrefabsController.h"
#include "content/art/balloons/Balloons.h"
#include "content/art/balloons/Pumps.h"
#include "content/art/people/Figure.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Level.h"
#include "content/scenes/balloon/Places.h"
#include "content/screens/balloon/BalloonScreens.h"
#include "content/tables/Table.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/Track.h"
#include "openmap/walkers/PointArea.h"

#include <algorithm>

using namespace Engine;

namespace Content {

namespace {

// The sun stands over the course: on the pumpers' faces, and a little to the side of the race.
const Lighting FairDay{
    .hazeStart = 70, .hazeEnd = 240, .toSun = Vec3(0.5f, 0.8f, -0.3f), .shade = {0.74f, 0.74f, 0.88f}};

constexpr float MillingSpeed = 4;

float HeightOf(const HumanState& human) { return People::Stage(human._level).build.height; }

/// Backs away as the player's balloon swells, so that both stay in the picture.
class FramesPumper final : public Component {
public:
    Ref<HumanState> player;

private:
    void LateUpdate() override {
        const float scale = HeightOf(*player) / People::StandardHeight;
        const float top = scale * std::max(3.0f, 1.9f + player->pumpBalloon->SizeBalloon() * Balloons::Height);
        framed = framed == 0 || !player->brawnex->isPump ? top : Lerp(framed, top, 2 * Time::Delta());
        Owner().SetLocalPosition(Vec3(-0.25f, 0.55f, -1.62f) * framed + AxisX * 0.5f);
        Owner().LookAt(Owner().Parent()->Position() + Vec3(0.5f, framed * 0.43f, 0));
    }

    float framed = 0;
};

/// Looks higher and wider the bigger the balloon that the player carries to the start.
class FramesCarrier final : public Component {
    void OnEnable() override {
        VirtualCamera& shot = *Get<VirtualCamera>();
        const float tall = shot.lookAt->Get<PumpBalloon>()->SizeBalloon() * Balloons::Height;
        shot.lookOffset = AxisY * std::min(2.2f + 0.4f * tall, 7.5f);
        shot.fieldOfView = std::min(44 + 3.2f * tall, 85.0f);
    }
};

/// Flies behind the player's balloon, as far back as its size asks. Once he lets go it comes down behind him, near
/// enough that he, his balloon and his name fill most of the height of the picture, right of the middle where the
/// results leave him clear, and stops where the signs beside the course are whole in the picture or out of it.
class FramesRacer final : public Component {
public:
    Ref<Balloon> balloon;
    std::vector<Ref<Label>> signs;

private:
    static constexpr float LandingFieldOfView = 66;
    /// The share of the picture's height that he, his balloon and his name fill; and the share of that, from his
    /// soles, that it aims at: a little low, as his feet come nearer than his balloon.
    static constexpr float Filled = 0.7f, Watched = 0.45f;
    /// In metres: from the body that flies down to his soles, and from the top of the balloon to that of his name.
    static constexpr float Below = 0.7f, Above = 1.6f;
    /// How far right of the middle he is seen, as a share of the distance, since the results come up on the left.
    static constexpr float Aside = 0.16f;
    /// Its way back from him: at about the height of his chest, so that no board over the course hangs at the top.
    static constexpr Vec3 Back{0.05f, 0.03f, 1};
    /// A sign's board stands out round its lettering by this share of the lettering's height, above and below.
    static constexpr float Rim = 0.25f;

    void LateUpdate() override {
        if (balloon->characterRacing->isRacingDone && weave) return WatchLanding();
        // It keeps pace exactly, but softens the weaving.
        const Vec3 followed = balloon->cameraFollow->Position();
        const Vec2 wanted{followed.x, balloon->Position().y};
        weave = Lerp(weave.value_or(wanted), wanted, 6 * Time::Delta());

        const float tall = balloon->obj->LocalScale().y * Balloons::Height;
        const Vec3 focus = Vec3(*weave, followed.z) + AxisY * (2.8f + tall * 0.42f);
        SetPosition(focus + Vec3(0.1f, 0.19f, 1) * (10 + tall * 0.9f));
        Owner().LookAt(aim = focus);
    }

    /// Glides to its stand as he falls, and on the way tilts no further down than keeps the horizon in the picture.
    void WatchLanding() {
        constexpr float SteepestTilt = 25 * Deg2Rad, Glide = 4;
        VirtualCamera& shot = *Get<VirtualCamera>();
        shot.fieldOfView = Lerp(shot.fieldOfView, LandingFieldOfView, Glide * Time::Delta());
        const float bottom = balloon->Position().y - Below;
        const float top = balloon->obj->Position().y + balloon->obj->LocalScale().y * Balloons::Height + Above;
        const Vec3 middle{balloon->Position().x, Lerp(bottom, top, Watched), balloon->Position().z};
        const float framed = (top - bottom) / (Filled * 2 * std::tan(LandingFieldOfView * Deg2Rad / 2));
        const auto [stand, watched] = Stand(middle, framed);
        SetPosition(Lerp(Position(), stand, Glide * Time::Delta()));

        Vec3 landing = watched;
        const float across = glm::length(Vec2(landing.x - Position().x, landing.z - Position().z));
        landing.y = std::max(landing.y, Position().y - across * std::tan(SteepestTilt));
        Owner().LookAt(aim = Lerp(aim, landing, 1.5f * Glide * Time::Delta()));
    }

    struct Shot {
        Vec3 stand, watched;
    };

    /// At the distance framed, and as little to one side as leaves no sign cut; if none does, right behind him. It
    /// turns as it goes aside, and so he stays where he is in the picture.
    Shot Stand(Vec3 middle, float framed) const {
        constexpr float Sway = 0.1f;  ///< Of the distance.
        constexpr int Sways = 4;
        const Vec3 back = Normalized(Back);
        const Vec3 left = Normalized(glm::cross(AxisY, back));
        const auto at = [&](int sways) {
            return Shot{middle + (back + left * (Aside + Sway * float(sways))) * framed,
                        middle + left * (Aside * framed)};
        };
        for (int sways = 0; sways <= Sways; ++sways)
            for (int side : {sways, -sways})
                if (!CutsASign(at(side))) return at(side);
        return at(0);
    }

    bool CutsASign(const Shot& shot) const {
        const Quat turn = LookRotation(shot.watched - shot.stand);
        const Rect screen{Vec2(0), Screen::Size()};
        return std::ranges::any_of(signs, [&](Ref<Label> sign) {
            if (!sign->Owner().IsActive()) return false;
            Rect board = sign->Frame().LocalRect();
            const float rim = Rim * board.Size().y;
            board = {board.min - Vec2(0, rim), board.max + Vec2(0, rim)};
            Bounds seen;
            for (Vec2 corner : {board.min, board.max, Vec2(board.min.x, board.max.y), Vec2(board.max.x, board.min.y)})
                seen.Add(
                    Camera::WorldToScreen(sign->Owner().ToWorld({corner, 0}), shot.stand, turn, LandingFieldOfView));
            if (seen.max.z <= 0) return false;
            const Rect drawn{Vec2(seen.min), Vec2(seen.max)};
            const Rect shown = drawn.Intersection(screen);
            return !shown.IsEmpty() && (seen.min.z <= 0 || shown != drawn);
        });
    }

    std::optional<Vec2> weave;
    Vec3 aim{0};
};

/// Opponents have the player's own growth stages for bodies, so each gets other clothes.
class Dresses final : public Component {
public:
    TextureRef look;
    Ref<CharacterRacing> racer;

private:
    void Start() override {
        HumanState& human = *Get<HumanState>();
        human.ChangeSkin(racer->textureSkin = look);
        human.prefabsController->Get<People::Figure>()->MakeExtra();
    }
};

void AddCast(Level& level) {
    BrawnexManager& scene = *level.brawnex;
    scene.peopleBattle = level.root->AddChild("peopleBattle");
    scene.peopleRacing = Theme::Hidden(level.root->AddChild("peopleRacing"));
    for (int stage = 0; stage < People::StageCount; ++stage) scene.ragdollScripts.push_back(RacerModel(stage));

    auto enter = [&](Ref<HumanState> human, int lane) {
        human->Owner().SetParent(scene.peopleBattle);
        AddPump(human)->txtName->color = lane == 0 ? Theme::Gold : White;
        return AddRacer(scene.peopleRacing, lane, human);
    };
    scene.characterBalloon = enter(level.AddPlayer(BigTopCenter, 180), 0);
    scene.characterRacing = scene.characterBalloon->characterRacing;

    for (int lane = 1; lane < Lanes; ++lane) {
        auto opponent = level.AddOpponent(BigTopCenter + AxisZ * 3.0f, 180);
        opponent->Owner().Add<NavAgent>()->speed = MillingSpeed;
        opponent->SetActive(false);
        auto dresser = opponent->Owner().Add<Dresses>();
        dresser->look = People::TextureOf(People::Man(0, 2 * lane).look);
        dresser->racer = scene.aiBalloons.emplace_back(enter(opponent, lane))->characterRacing;
        scene.aiRacings.push_back(dresser->racer);
    }
}

void AddPlaces(Level& level) {
    BrawnexManager& scene = *level.brawnex;
    scene.PointAreaBalloon = level.root->AddChild<PointArea>("PointAreaBalloon", BigTopCenter + AxisZ);
    scene.PointAreaBalloon->radius = RingRadius - 2.2f;
    scene.objBalloon = Balloons::Loose();
    scene.textureBalloons = Balloons::Skins();

    for (int lane = 0; lane < Lanes; ++lane) {
        const Vec3 pump = AxisX * LaneX(lane);
        scene.posPumps.push_back(level.root->AddChild("posPumps", pump));
        scene.posRacings.push_back({level.root->AddChild("posRacings", pump + AxisZ * StartLine)});
        // Backing away before the walkers, where no balloon comes between it and the player.
        std::vector<Vec3> way{{-5, 1.8f, -8.5f}, {-2, 2.4f, -12}, {2.5f, 3.4f, -15}, {4.5f, 4.2f, -17}};
        for (Vec3& point : way) point += pump;
        scene.path.emplace_back(way, true);
    }
}

/// Gives the signs beside the course.
std::vector<Ref<Label>> AddCourse(Level& level, const Table& tuning) {
    BrawnexManager& scene = *level.brawnex;
    scene.MapMove = level.root->AddChild<MapMove>("MapMove");
    scene.MapMove->Owner().SetYaw(180);
    scene.MapMove->speedMoveSetting = tuning["trackSpeed"].Float(0);

    ObjectRef land = scene.MapMove->Owner().AddChild("Land");
    land->SetRotation(NoRotation);
    BuildFairground(land);
    BuildLandscape(land);
    Markers markers = AddMarkers(*scene.MapMove, land);
    scene.objEndGame = markers.finish;

    // A moving body, so that it carries along whoever has come down on it.
    ObjectRef floor = land->AddChild("Floor", {0, -2, -CourseLength});
    Collider::AddBox(floor, {400, 4, 2.4f * CourseLength});
    floor->Add<RigidBody>()->isKinematic = true;
    return std::move(markers.signs);
}

void Tune(Balloon& balloon, const Table& tuning) {
    balloon.speedSetting = tuning[balloon.typeHuman == 0 ? "playerSpeed" : "opponentSpeed"].Float(1);
    balloon.speedGacha = tuning["bonusSpeed"].Float(0);
    balloon.rotionSpeed = tuning["turnRate"].Float(0.01f);
    balloon.timeSlowSetting = tuning["slowDownSeconds"].Float(0.1f, 5);
    balloon.airline->SetPosition(Flat(balloon.airline->Position()) + AxisY * tuning["altitude"].Float(3));
}

const Fx::Recipe Wind("Wind", [] {
    return std::vector<ParticleStyle>{{.texture = Fx::Textures::Glow(),
                                       .colors = {White.WithAlpha(0.7f)},
                                       .rate = 26,
                                       .loops = true,
                                       .area = {13, 7, 3},
                                       .direction = -AxisZ,
                                       .spread = 0,
                                       .speed = {34, 46},
                                       .life = {0.4f, 0.55f},
                                       .size = {0.14f, 0.22f},
                                       .stretch = 0.07f,
                                       .followsObject = true}};
});

/// Over the ring of the big top, where those who join the match gather: a glitter that hangs there while the room
/// waits, and a burst of confetti from each side as it opens.
ObjectRef AddCelebration(ObjectRef room) {
    ObjectRef celebration = room->AddChild("objFx");
    Fx::Sparkles(celebration, "Sparkles", {0, 0.3f, 1})->Owner().SetLocalScale(3.5f);
    for (float side : {-1.0f, 1.0f}) {
        auto cannon = Fx::Confetti(celebration, "Confetti", {side * (RingRadius - 0.5f), 0.4f, 3});
        cannon->playsOnEnable = true;
        cannon->Owner().SetLocalEuler({0, 0, side * 25});
        cannon->Owner().SetLocalScale(1.6f);
    }
    return celebration;
}

void AddCameras(Level& level, std::vector<Ref<Label>> signs) {
    BrawnexManager& scene = *level.brawnex;
    CinemachineCameraController& cameras = *level.cameras;
    const Ref<CharacterState> player = scene.characterState;

    const Vec3 overRing{1.6f, 5.6f, -11.5f};
    cameras.camMatching = level.AddShot("camMatching", overRing, {overRing.x, 2.2f, 0}, 48, true);
    cameras.camMatching->follow = player;
    cameras.camMatching->followOffset = overRing;
    cameras.camMatching->damping = 0.2f;
    cameras.camMatching->priority = 20;

    // Both pumps are seen alike, so their two shots only mark where the pivot goes.
    cameras.camPumpHand = cameras.camPumpLeg = Theme::Hidden(player->Owner().AddChild<VirtualCamera>("camPump"));
    player->Get<PumpBalloon>()->cameraObj.fill(cameras.camPumpHand);
    cameras.camMainBalloon = cameras.Owner().AddChild<SetCameraBattle>("camMainBalloon");
    cameras.camMainBalloon->obj = cameras.camMainBalloon;
    auto pumpShot = cameras.camMainBalloon->obj->AddChild<VirtualCamera>("Shot");
    pumpShot->fieldOfView = 42;
    pumpShot->Owner().Add<FramesPumper>()->player = player;

    cameras.camFollow = level.AddShot("camFollow", {}, AxisZ, 55);
    cameras.camFollow->lookAt = player;
    cameras.camFollow->Owner().Add<FramesCarrier>();

    cameras.camRacing = level.AddShot("camRacing", {}, AxisZ, 58);
    auto framing = cameras.camRacing->Owner().Add<FramesRacer>();
    framing->balloon = scene.characterBalloon;
    framing->signs = std::move(signs);
    scene.characterBalloon->cameraFollow =
        Theme::Hidden(level.root->AddChild("cameraFollow", {LaneX(0), 0, StartLine}));
    scene.fxWind = Wind(cameras.camRacing, "fxWind", AxisZ * 22.0f);
}

}  // namespace

void BuildBalloonScene(ObjectRef root) {
    const Table tuning = Table::Load("tables/balloons.json");
    Level level(root, TypeMode::Balloon);
    AddCast(level);
    AddPlaces(level);
    AddCameras(level, AddCourse(level, tuning));

    // Here it only deals out the race buffs and opens the pump battle's HUD.
    auto race = level.manager->balloonRacing = root->AddChild<BalloonRacingController>("BalloonRacingController");
    race->typeMap = TypeMap::BalloonRacing;
    race->balloonCharacter = level.brawnex->characterBalloon;
    race->balloonAi = level.brawnex->aiBalloons;

    Tune(*race->balloonCharacter, tuning);
    for (auto balloon : race->balloonAi) Tune(*balloon, tuning);
}

void AddBalloonMatch(const Master& master) {
    auto looks = std::make_shared<DataTextureSkin>(*master.store->DataTextureSkin);
    looks->skinBalloonTextures = Balloons::Skins();
    master.store->DataTextureSkin = looks;
    master.game->dataColor = std::make_shared<DataColor>(DataColor{Balloons::Colors()});

    master.game->objBalloon = Theme::Hidden(master.scenery->AddChild("objBalloon"));
    master.game->objBalloon->Add<Environment>(FairDay);
    master.game->objBox = Theme::Hidden(BuildBigTop(master.game->objBalloon, "objBox"));
    // Switched by the match's maps, and with the room.
    master.game->objFx = AddCelebration(master.game->objBox);
    AddBalloonScreens(master);
}

}  // namespace Content
