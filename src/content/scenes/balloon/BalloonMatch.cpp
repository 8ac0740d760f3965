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
#include "openmap/BalloonRacingController.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/Track.h"
#include "openmap/walkers/PointArea.h"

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

/// Flies behind the player's balloon, as far back as its size asks. Once he lets go it stays at the height of the
/// race, over the signs, and watches him land.
class FramesRacer final : public Component {
public:
    Ref<Balloon> balloon;

private:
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

    /// Tilts no further down than keeps the horizon in the picture, with the player low in it.
    void WatchLanding() {
        constexpr float SteepestTilt = 25 * Deg2Rad;
        Vec3 landing = balloon->Position();
        const float across = glm::length(Vec2(landing.x - Position().x, landing.z - Position().z));
        landing.y = std::max(landing.y, Position().y - across * std::tan(SteepestTilt));
        Owner().LookAt(aim = Lerp(aim, landing, 3 * Time::Delta()));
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

void AddCourse(Level& level, const Table& tuning) {
    BrawnexManager& scene = *level.brawnex;
    scene.MapMove = level.root->AddChild<MapMove>("MapMove");
    scene.MapMove->Owner().SetYaw(180);
    scene.MapMove->speedMoveSetting = tuning["trackSpeed"].Float(0);

    ObjectRef land = scene.MapMove->Owner().AddChild("Land");
    land->SetRotation(NoRotation);
    BuildFairground(land);
    BuildLandscape(land);
    scene.objEndGame = AddMarkers(*scene.MapMove, land);

    // A moving body, so that it carries along whoever has come down on it.
    ObjectRef floor = land->AddChild("Floor", {0, -2, -CourseLength});
    Collider::AddBox(floor, {400, 4, 2.4f * CourseLength});
    floor->Add<RigidBody>()->isKinematic = true;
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

void AddCameras(Level& level) {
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
    cameras.camRacing->Owner().Add<FramesRacer>()->balloon = scene.characterBalloon;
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
    AddCourse(level, tuning);
    AddCameras(level);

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
