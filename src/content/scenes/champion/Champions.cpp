#include "content/scenes/champion/Champions.h"

#include "characters/model/PrefabsController.h"
#include "content/art/people/Crowd.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Models.h"
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Level.h"
#include "content/scenes/hub/Dressing.h"
#include "core/data/GymData.h"
#include "core/effects/CameraEffects.h"
#include "core/effects/UiMuscleUp.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/ui/Graphic.h"
#include "modes/champion/CharacterFlyingKick.h"
#include "modes/champion/CharacterInheritanceState.h"
#include "modes/champion/CreateWall.h"
#include "modes/champion/PunchingBag.h"
#include "modes/champion/PunchingMachineGame.h"
#include "modes/champion/UiPowerPunch.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {

void AddChampionScreens(const Master& master);

/// The champions that training turns the player into, from 0 to 5: ever bigger, and the last two glow.
People::Person SpecialChampion(int rank) {
    constexpr int FirstStage = 14;
    static constexpr std::array Looks{3, 7, 10, 12, 0, 5};
    People::Person champion = People::Man(FirstStage + rank, Looks.at(std::size_t(rank)));
    champion.hair = rank >= 4 ? People::Hair::Spikes : champion.hair;
    champion.face = rank >= 4 ? People::Face::Shout : People::Face::Determined;
    champion.look.hair = rank == 5 ? 0xffe14a : rank == 4 ? 0xff5a3c : champion.look.hair;
    champion.build.muscle = std::min(1.0f, champion.build.muscle + 0.1f * float(rank));
    return champion;
}

namespace {

constexpr int SpecialCount = 6;
/// Five thresholds: four transformations, then the top one.
const std::vector<int> Thresholds{30, 60, 90, 120, 150};

const Lighting BeachNoon{.zenith = Rgb(0x18b4f0),
                         .horizon = Rgb(0xd8fbf4),
                         .sunlight = {1.06f, 1.01f, 0.92f},
                         .shade = {0.72f, 0.68f, 0.82f}};

/// Warmer and pinker than the boardwalk's noon.
const Lighting ArcadeAfternoon{.zenith = Rgb(0x3f8ff0),
                               .horizon = Rgb(0xffe2c8),
                               .sunlight = {1.1f, 0.98f, 0.86f},
                               .shade = {0.74f, 0.64f, 0.86f}};

/// Eases a nudged bag back to where it hangs.
class SpringBack final : public Component {
public:
    Vec3 rest{0};

private:
    void Start() override { rest = Owner().LocalPosition(); }
    void Update() override {
        constexpr float Stiffness = 4;
        const float share = 1 - std::exp(-Stiffness * Time::Delta());
        Owner().SetLocalPosition(glm::mix(Owner().LocalPosition(), rest, share));
    }
};

ObjectRef AddCanvas(ObjectRef parent, std::string name) {
    ObjectRef canvas = parent->AddChild(std::move(name));
    canvas->Add<Canvas>(Canvas::Space::Screen, CanvasOrder::Screens - 1);
    return canvas;
}

/// The level panel, the best score and the kick's distance.
Ref<UiPowerPunch> AddHud(Level& level) {
    ObjectRef canvas = AddCanvas(level.root, "HudCanvas");
    auto hud = Theme::Group(canvas, "UiPowerPunch")->Add<UiPowerPunch>();
    hud->SetActive(false);
    hud->expMax = Thresholds;
    hud->objLevel = Theme::Group(hud, "objLevel", At::TopLeft(40, 170, 620, 150));
    hud->txtLv = Theme::Medal(hud->objLevel, "txtLv", Theme::Violet, At::Left(0, 0, 140, 140));
    auto bar = Theme::Bar(hud->objLevel, "imgValue", Theme::Green, At::Left(150, 20, 460, 64));
    hud->imgValue = bar;
    hud->txtValue = Theme::Named(bar.label, "txtValue");
    Theme::Text(hud->objLevel, "Caption", "CHAMPION LEVEL", 34, At::Left(150, -45, 460, 50), Theme::Gold);
    hud->objHighScore = Theme::Group(hud, "objHighScore", At::Top(0, 150, 700, 180));
    hud->txtHighScore =
        Theme::Text(hud->objHighScore, "txtHighScore", "High Score: 0", 52, At::Top(0, 0, 700, 70), Theme::Gold);
    if (level.brawnex->TypeMode == TypeMode::Kick_Champion)
        hud->txtValueDistance = Theme::Text(hud->objHighScore, "txtValueDistance", "0m", 110, At::Top(0, 70, 700, 120));
    hud->uiStar = TemplateOf<UiMuscleUp>("Star", [](ObjectRef star) {
        Theme::Place(star, At::Size(260, 80));
        // The number hugs the star, however few its digits.
        auto amount = Theme::Stat(star, "txtMuscleUp", "⭐", At::Size(260, 80));
        amount->color = Theme::Gold;
        star->Add<UiMuscleUp>()->txtMuscleUp = amount;
    });
    level.brawnex->UiPowerPunchCharacter = hud;
    return hud;
}

// The boardwalk.

constexpr float RunLength = 3000;
constexpr int Slots = 300;  ///< Ten metres apart.
constexpr int Walls = 8;
const Vec3 BrickSize{1.1f, 0.55f, 0.45f};
constexpr int BrickColumns = 4, BrickRows = 4;
constexpr int WallLayer = 22;

/// Where the boardwalk starts, round all that stands beside the run-up, the palms furthest out included.
const Shore Beach{{0, -7}, {25, 32}, 1.3f};

void Boardwalk(Shapes& s) {
    s.Tile(Wood, {0, 0.01f, RunLength / 2 - 20}, {9, RunLength + 60});
    for (float side : {-4.6f, 4.6f}) s.Box(Bark, {side, 0.25f, RunLength / 2 - 20}, {0.2f, 0.5f, RunLength + 60});
}

/// Lamps down both sides of the boardwalk, so that the flight passes something.
void PierLamps(Shapes& s) {
    constexpr float Apart = 25, Height = 2.6f;
    constexpr Color Globes[] = {Pink, Yellow, Teal};
    s.sides = 4;
    for (int i = 1; float(i) * Apart < RunLength; ++i)
        for (float side : {-4.75f, 4.75f}) {
            const Vec3 foot{side, 0, float(i) * Apart};
            s.Rod(Snow, foot, foot + AxisY * Height, 0.1f);
            s.Ball(Globes[i % 3], foot + AxisY * (Height + 0.25f), 0.32f);
        }
}

/// The sea of the master scene ends within half a kilometre; the flight goes on for three.
void OpenSea(Shapes& s) {
    s.Tile(SeaColor, {0, SeaLevel - 0.03f, RunLength / 2}, {1000, RunLength + 1000});
    Beach.Shallows(s, SeaColor, SeaLevel);
}

void Brick(Shapes& s) { s.Box(Rgb(0xd9623b), {}, BrickSize - Vec3(0.03f), 0.03f).Shade(0.85f); }

TemplateOf<CheckWallCollider> BrickWall() {
    return TemplateOf<CheckWallCollider>("Wall", [](ObjectRef wall) {
        static const MeshRef brick = Shapes::Make(Brick);
        auto check = wall->Add<CheckWallCollider>();
        for (int row = 0; row < BrickRows; ++row)
            for (int column = 0; column < BrickColumns; ++column) {
                const float shift = row % 2 ? BrickSize.x / 2 : 0;
                const Vec3 at{(float(column) - float(BrickColumns - 1) / 2) * BrickSize.x + shift - BrickSize.x / 4,
                              BrickSize.y * (float(row) + 0.5f), 0};
                ObjectRef piece = Show(wall, "Brick", brick);
                piece->SetLocalPosition(at);
                // Laid a little askew, so that a wall let go tumbles down.
                piece->SetLocalEuler({float((row + column) % 3 - 1) * 4, float(column % 2) * 6 - 3, 0});
                piece->layer = WallLayer;
                // The bodies overlap while the wall stands, so that it bursts when they are let go.
                Collider::AddBox(piece, BrickSize * 1.25f);
                piece->Add<RigidBody>()->isKinematic = true;
            }
        check->FindRigid();
        check->SetPostion();
    });
}

void BagShape(Shapes& s) {
    s.Rod(Steel, {0, 1.12f, 0}, {0, 0.5f, 0}, 0.02f);
    s.Capsule(Red, {0, -0.3f, 0}, {0, 0.3f, 0}, 0.28f).Shade();
    s.Cylinder(Snow, {0, 0.05f, 0}, {0, 0.15f, 0}, 0.29f);
}

/// One post beyond the bag, so that the side cameras see the bag and the kicker clear of it.
void Gantry(Shapes& s) {
    s.sides = 10;
    s.Cylinder(Iron, {0, 0, 0.9f}, {0, 0.12f, 0.9f}, 0.35f, 0.04f);
    s.Cylinder(Iron, {0, 0, 0.9f}, {0, 2.7f, 0.9f}, 0.08f);
    s.Cylinder(Iron, {0, 2.62f, 0.95f}, {0, 2.62f, -0.05f}, 0.07f);
    s.Ball(Yellow, {0, 2.75f, 0.9f}, 0.12f);
}

Ref<::PunchingBag> AddBag(ObjectRef root, Vec3 position) {
    static const MeshRef bag = Shapes::Make(BagShape), gantry = Shapes::Make(Gantry);
    ObjectRef stand = root->AddChild("PunchingBag", position);
    Show(stand, "Gantry", gantry);
    auto punchingBag = stand->Add<::PunchingBag>();
    punchingBag->bag = stand->AddChild("bag", {0, 1.5f, 0});
    Show(punchingBag->bag, "Bag", bag);
    punchingBag->bag->Add<SpringBack>();
    punchingBag->rb = punchingBag->bag->Add<RigidBody>();
    punchingBag->rb->isKinematic = true;
    punchingBag->obj = punchingBag->bag;
    punchingBag->target = root->AddChild("BagTarget", position + Vec3(0, 0, 8));
    return punchingBag;
}

/// Each scene shows them only as the player transforms, which should not wait for their meshes.
void PrefetchSpecials() {
    for (int rank = 0; rank < SpecialCount; ++rank) People::Prefetch(SpecialChampion(rank));
}

}  // namespace

void AddChampions(const Master& master) {
    auto humans = std::make_shared<DataHuman>(*master.game->DataHuman);
    for (int rank = 0; rank < SpecialCount; ++rank)
        humans->prefabsSpecials.push_back(People::Model(SpecialChampion(rank)));
    master.game->DataHuman = humans;
    AddChampionScreens(master);
}

void BuildPunchingScene(ObjectRef root) {
    Level level(root, TypeMode::Punching_Champion);
    PrefetchSpecials();
    root->Add<Environment>(ArcadeAfternoon);
    DressArcade(root);

    level.AddPlayer<CharacterInheritanceState>({0, 0, 0}, 0);
    level.AddOpponent<AiInheritanceState>({2.7f, 0, -0.9f}, -35);
    level.brawnex->PunchingMachineCharacter = AddPunchingMachine(root, {0, 0, 1.9f});

    CinemachineCameraController& cameras = *level.cameras;
    cameras.camPlayerBattle = level.AddShot("camPlayerBattle", {1.3f, 2.6f, 6.5f}, {1.3f, 1.6f, 0.3f}, 45, true);
    // From well off to the side, so that the score on the machine stands clear of the champion's raised fists.
    cameras.camAiBattle = level.AddShot("camAiBattle", {-6.8f, 3.4f, -1}, {0.6f, 2.8f, 1.2f}, 46);
    cameras.camEndBattle = level.AddShot("camEndBattle", {-2, 2.5f, 4}, {0, 1.3f, 0}, 45);
    level.brawnex->CameraShake = cameras.camAiBattle->Owner().Add<CameraShake>();
    AddHud(level);
}

void BuildKickScene(ObjectRef root) {
    Level level(root, TypeMode::Kick_Champion);
    PrefetchSpecials();
    root->Add<Environment>(BeachNoon);
    Props::Ground(root, "Beach", Surface::Sand, [](Shapes& s) { Beach.Beach(s, Rgb(0xffe7a8), SeaLevel); });
    Props::Ground(root, "Boardwalk", Surface::Planks, Boardwalk);
    Props::Ground(root, "OpenSea", Surface::Water, OpenSea);
    Enclosure(root, {{-4.5f, -25}, {4.5f, -25}, {4.5f, RunLength + 40}, {-4.5f, RunLength + 40}});
    ObjectRef scenery = AddScenery(root);
    // The camera that follows the flight rides on the +x side, so nothing tall stands there past the bag.
    Put(scenery, Palm, {{-7, -16}, {7, -13, 40}, {-8, -6, 70}, {12, -6}, {-7, 8}, {-9, 20, 30}});
    Put(scenery, Parasol, {{-8, -20}, {8.5f, -22}});
    Put(scenery, Torch, {{-4, -20}, {4, -20}, {-4, 0}, {-4, 12}});
    // The beach beyond the bag, as the side cameras see it, with a few who came to watch.
    Put(scenery, Hut, {{-11, -13, 90}});
    Put(scenery, DeckChair, {{-7.5f, -9, 120}, {-7.8f, -17, 60}});
    Put(scenery, Towel, {{-9.5f, -7, 80}});
    Put(scenery, Surfboard, {{-6.4f, -19, 100}});
    Put(scenery, Sandcastle, {{-9, -19.5f}});
    Put(scenery, Totem, {{-12, -6, 110}});
    Put(scenery, Starfish, {{-6.2f, -12, 30}, {6.5f, -10}, {6.3f, -4.5f, 50}});
    // And this side, below the camera that watches the run-up.
    Put(scenery, Towel, {{6, -6.5f, 100}});
    Put(scenery, Sandcastle, {{6.1f, -12}});
    Put(scenery, Crab, {{5.7f, -8.6f, -60}});
    Put(scenery, BalloonBunch, {{-5.6f, -4.5f}});
    People::AddCrowd(root, People::Row({-6, 0, -16}, {-6.2f, 0, -7}, 6, {0, 0, -12}), 5);
    static const MeshRef lamps = Shapes::Make(PierLamps);
    Show(scenery, "PierLamps", lamps, {.castsShadow = false});

    auto player = level.AddPlayer<CharacterInheritanceState>({0, 0, -14}, 0);
    level.AddOpponent<AiInheritanceState>({0, 0, -2}, 180);
    level.brawnex->PunchingBag = AddBag(root, {0, 0, -12.9f});

    auto walls = root->AddChild<CreateWall>("CreateWall");
    walls->count = Slots;
    walls->wallNumber = Walls;
    walls->start = root->AddChild("start", {0, 0, 0});
    walls->end = root->AddChild("end", {0, 0, RunLength});
    walls->objWall = BrickWall();
    level.brawnex->createWall = walls;

    auto kick = player->Owner().Add<CharacterFlyingKick>();
    kick->targetRun = root->AddChild("targetRun", {0, 0, -3.4f});
    kick->followRagdoll = root->AddChild("followRagdoll", {0, 1, -2});

    CinemachineCameraController& cameras = *level.cameras;
    // Aimed low, so that the kicker's feet stand clear above the speed gauge.
    cameras.camPlayerBattle = level.AddShot("camPlayerBattle", {6.4f, 2.9f, -12.2f}, {0, 0.85f, -13.6f}, 46, true);
    cameras.camAiBattle = level.AddShot("camAiBattle", {11, 2.8f, -8.5f}, {0, 1.6f, -8.5f}, 50);
    cameras.camEndBattle = level.AddShot("camEndBattle", {8, 4, -12}, {0, 1, -2}, 50);
    // Well off to the side, so that the flying kick is seen across, not from behind, and the walls still ahead.
    cameras.camEndBattle->followOffset = {7, 2.2f, -4.5f};
    cameras.camEndBattle->lookAt = kick->followRagdoll;
    level.brawnex->CameraShake = cameras.camEndBattle->Owner().Add<CameraShake>();
    AddHud(level);
}

}  // namespace Content
