#include "content/art/people/Crowd.h"
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/champion/Champions.h"
#include "content/scenes/hub/Dressing.h"
#include "modes/champion/PunchingMachineGame.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

// The beach arcade of the punching champion: candy colours, strings of bulbs and a crowd round the machine.
namespace Content {

namespace {

constexpr Color Grape = Rgb(0x6a3fd0);
constexpr Color Bulb = Rgb(0xfff3b0);
constexpr Color Screen = Rgb(0x1d1a48);
constexpr Color Candy[] = {Pink, Teal, Yellow, Violet, Orange, Blue};

/// A sagging wire of bulbs, a little more than half a metre apart.
void Bulbs(Shapes& s, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    auto along = [&](float t) { return Lerp(from, to, t) - AxisY * (0.18f * length * t * (1 - t)); };
    const int count = std::max(2, int(length / 0.7f));
    const int sides = std::exchange(s.sides, 4);
    for (int i = 0; i <= count; ++i) {
        const float t = float(i) / float(count);
        if (i < count) s.Rod(Navy, along(t), along(t + 1.0f / float(count)), 0.012f);
        s.Ball(i % 3 == 0 ? Pink : i % 3 == 1 ? Bulb : Teal, along(t) - AxisY * 0.06f, 0.075f);
    }
    s.sides = sides;
}

/// A video game: a tall cabinet with a lit screen, a marquee and a panel of buttons.
void GameCabinet(Shapes& s, Color body, Color trim) {
    s.Box(body, {0, 0.8f, 0}, {0.9f, 1.6f, 0.8f}, 0.06f).Shade();
    s.Box(body, {0, 1.95f, -0.12f}, {0.9f, 0.8f, 0.56f}, 0.06f).Shade(0.9f);
    s.Box(trim, {0, 2.5f, -0.05f}, {0.98f, 0.34f, 0.72f}, 0.05f);
    s.Pane(Bulb, {0, 2.5f, 0.315f}, {0.8f, 0.2f});
    s.Pane(Screen, {0, 1.95f, 0.165f}, {0.72f, 0.6f});
    s.Decal(trim, {-0.15f, 2.05f, 0.17f}, StarOutline(0.1f, 0.045f));
    s.Pane(Green, {0.12f, 1.8f, 0.17f}, {0.22f, 0.06f});
    s.Pane(Pink, {0.18f, 2.1f, 0.17f}, {0.1f, 0.1f});
    s.Box(Navy, {0, 1.3f, 0.5f}, {0.92f, 0.08f, 0.34f}).Turn({-12, 0, 0});
    s.sides = 5;
    s.Rod(Iron, {-0.2f, 1.33f, 0.5f}, {-0.2f, 1.45f, 0.5f}, 0.02f);
    s.Ball(Red, {-0.2f, 1.47f, 0.5f}, 0.05f);
    for (int i = 0; i < 3; ++i) s.Ball(Candy[i], {0.05f + 0.13f * float(i), 1.36f, 0.52f}, 0.035f);
    s.Pane(trim, {0, 0.7f, 0.405f}, {0.6f, 0.7f});
    s.Decal(Snow, {0, 0.7f, 0.41f}, StarOutline(0.2f, 0.09f));
}

const Prop PinkCabinet("Arcade/PinkCabinet", {.solid = {0.9f, 2.6f, 0.8f}},
                       [](Shapes& s) { GameCabinet(s, Pink, Yellow); });
const Prop TealCabinet("Arcade/TealCabinet", {.solid = {0.9f, 2.6f, 0.8f}},
                       [](Shapes& s) { GameCabinet(s, Teal, Orange); });
const Prop BlueCabinet("Arcade/BlueCabinet", {.solid = {0.9f, 2.6f, 0.8f}},
                       [](Shapes& s) { GameCabinet(s, Blue, Pink); });

/// Prizes in a frame of posts, and the claw above them.
const Prop ClawMachine("Arcade/ClawMachine", {.solid = {1.3f, 2.6f, 1.3f}}, [](Shapes& s) {
    s.Box(Violet, {0, 0.5f, 0}, {1.3f, 1, 1.3f}, 0.03f).Shade();
    s.Pane(Yellow, {0, 0.6f, 0.655f}, {0.9f, 0.16f});
    s.Box(Violet, {0, 2.35f, 0}, {1.3f, 0.3f, 1.3f}, 0.03f);
    s.Pane(Pink, {0, 2.35f, 0.655f}, {1.1f, 0.18f});
    s.sides = 4;
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.6f, 0.6f}) s.Rod(Steel, {x, 1, z}, {x, 2.2f, z}, 0.035f);
    s.sides = 5;
    for (int i = 0; i < 7; ++i)
        s.Ball(Candy[i % 6],
               {0.32f * float(i % 3 - 1) + 0.08f * float(FloorDiv(i, 3)), 1.13f + 0.1f * float(i / 3 % 2),
                0.3f * float(i % 2) - 0.15f},
               0.15f);
    s.sides = 4;
    s.Rod(Steel, {0.1f, 2.2f, 0}, {0.1f, 1.75f, 0}, 0.015f);
    s.Around(3, [&](int) { s.Rod(Steel, {0.1f, 1.75f, 0}, {0.1f, 1.58f, 0.1f}, 0.018f); });
});

/// A counter under a striped awning, with plush prizes on the shelves.
const Prop PrizeBooth("Arcade/PrizeBooth", {.solid = {3.2f, 2.8f, 1.6f}}, [](Shapes& s) {
    s.Box(Teal, {0, 0.5f, 0.3f}, {3.2f, 1, 0.6f}, 0.02f).Shade();
    s.Box(Cream, {0, 1.04f, 0.35f}, {3.4f, 0.08f, 0.8f});
    for (int i = -2; i <= 2; ++i)
        s.Decal(i % 2 ? Yellow : Snow, {0.6f * float(i), 0.5f, 0.605f}, StarOutline(0.16f, 0.07f));
    s.Box(Pink, {0, 1.5f, -0.7f}, {3.2f, 3, 0.15f}).Shade(0.85f);
    for (float shelf : {1.5f, 2.15f}) s.Box(Snow, {0, shelf, -0.5f}, {3, 0.06f, 0.3f});
    s.sides = 5;
    for (int i = 0; i < 10; ++i) {
        const Vec3 at{-1.3f + 0.58f * float(i % 5), (i < 5 ? 1.5f : 2.15f) + 0.2f, -0.5f};
        const Color fur = Candy[(i * 2 + 1) % 6];
        s.Ball(fur, at, 0.18f);
        s.Ball(fur, at + Vec3(0, 0.24f, 0.02f), 0.12f);
    }
    s.sides = 4;
    s.Mirrored([&] { s.Rod(Snow, {1.55f, 0, 0.6f}, {1.55f, 2.8f, 0.6f}, 0.05f); });
    for (int i = 0; i < 7; ++i)
        s.Box(i % 2 ? Snow : Red, {0.46f * float(i - 3), 2.95f, 0.05f}, {0.46f, 0.12f, 1.6f}).Turn({14, 0, 0});
    Bunting(s, {-1.6f, 2.75f, 0.7f}, {1.6f, 2.75f, 0.7f});
});

/// A mast with a lamp, for strings of bulbs to hang from.
constexpr float MastHeight = 5.6f;
const Prop LightMast("Arcade/LightMast", {.solid = {0.3f, MastHeight, 0}}, [](Shapes& s) {
    s.sides = 8;
    s.Cylinder(Grape, {}, {0, 0.3f, 0}, 0.26f, 0.05f).Shade();
    s.sides = 6;
    s.Rod(Snow, {}, {0, MastHeight, 0}, 0.07f);
    s.Ball(Bulb, {0, MastHeight + 0.12f, 0}, 0.2f);
    s.Torus(Pink, {0, MastHeight - 0.1f, 0}, 0.2f, 0.05f);
});

/// Where the masts stand; the bulbs run between them, over the crowd.
const std::array<Vec3, 4> Masts{Vec3(-4.5f, 0, -6), {5.5f, 0, -5.5f}, {7, 0, 7}, {-5.5f, 0, 7.5f}};

void ArcadeFloor(Shapes& s) {
    s.Tile(Rgb(0xffe7a8), {0, 0.005f, 1}, {70, 70});
    s.Patch(Rgb(0xe0a86a), {0.5f, 0.01f, 0.5f}, RoundedOutline({17, 15}, 1.5f));
}

/// A chequered rug of the arcade under the machine and the two champions.
void Rug(Shapes& s) {
    constexpr int Squares = 8;
    constexpr float Square = 0.9f;
    s.Patch(Grape, {0.9f, 0.014f, 0.6f}, RoundedOutline(Vec2(Squares * Square + 0.5f), 0.5f));
    for (int i = 0; i < Squares; ++i)
        for (int j = 0; j < Squares; ++j)
            s.Tile((i + j) % 2 ? Pink : Violet,
                   {0.9f + Square * (float(i) - Squares / 2.0f + 0.5f), 0.02f,
                    0.6f + Square * (float(j) - Squares / 2.0f + 0.5f)},
                   Vec2(Square - 0.04f));
}

/// Round three sides, high over the crowd; none near the two cameras.
void Overhead(Shapes& s) {
    auto top = [](int mast, float below) { return Masts.at(mast) + AxisY * (MastHeight - below); };
    Bulbs(s, top(0, 0.1f), top(1, 0.1f));
    Bunting(s, top(1, 0.1f), top(2, 0.1f));
    Bulbs(s, top(2, 0.1f), top(3, 0.1f));
}

// The punching machine: a padded target that flips up when it is hit, under a lit marquee and the count.

constexpr float PadPivotHeight = 1.75f, PadReach = 0.55f;
constexpr float DisplayHeight = 2.7f;

void MachineCabinet(Shapes& s) {
    s.Box(Navy, {0, 0.1f, 0}, {1.35f, 0.2f, 1.05f}, 0.06f);
    s.Box(Violet, {0, 0.85f, -0.05f}, {1.1f, 1.3f, 0.8f}, 0.08f).Shade();
    s.Pane(Pink, {0, 0.85f, 0.355f}, {0.8f, 0.9f});
    s.Decal(Yellow, {0, 0.9f, 0.36f}, StarOutline(0.32f, 0.14f));
    s.Pane(Gold, {0.3f, 1.38f, 0.36f}, {0.14f, 0.08f});
    s.Box(Violet, {0, 1.8f, -0.25f}, {0.8f, 0.7f, 0.4f}, 0.06f).Shade(0.9f);
    s.sides = 8;
    s.Rod(Steel, {0, PadPivotHeight, -0.05f}, {0, PadPivotHeight, PadReach}, 0.045f);
    s.Ball(Steel, {0, PadPivotHeight, PadReach}, 0.075f);
    // The housing of the count, and the marquee with its bulbs.
    s.Box(Navy, {0, DisplayHeight, -0.15f}, {1.45f, 0.85f, 0.5f}, 0.08f);
    s.Pane(Screen, {0, DisplayHeight, 0.105f}, {1.25f, 0.62f});
    s.Box(Yellow, {0, 3.35f, -0.15f}, {1.6f, 0.46f, 0.56f}, 0.12f).Shade(0.9f);
    s.Pane(Red, {0, 3.35f, 0.135f}, {1.3f, 0.28f});
    s.sides = 4;
    for (int i = 0; i < 9; ++i)
        for (float y : {3.08f, 3.62f}) s.Ball(i % 2 ? Bulb : Pink, {0.18f * float(i - 4), y, 0.12f}, 0.045f);
    s.sides = 8;
    s.Mirrored([&] {
        s.Cylinder(Red, {0.75f, 0.2f, 0.3f}, {0.75f, 2.2f, 0.3f}, 0.06f);
        s.Ball(Gold, {0.75f, 2.25f, 0.3f}, 0.1f);
        s.Capsule(Red, {0.62f, 1.0f, 0.42f}, {0.62f, 1.12f, 0.42f}, 0.11f);
    });
}

/// Hangs from the pivot, which turns it half over to rest: its face, then, looks at the puncher.
void MachinePad(Shapes& s) {
    s.sides = 8;
    s.Rod(Steel, {}, {0, 0.3f, 0}, 0.035f);
    s.Ellipsoid(Red, {0, 0.52f, 0}, {0.26f, 0.26f, 0.15f}).Shade(0.7f);
    s.Cylinder(Snow, {0, 0.52f, -0.1f}, {0, 0.52f, -0.16f}, 0.16f);
    s.Cylinder(Red, {0, 0.52f, -0.15f}, {0, 0.52f, -0.17f}, 0.08f);
}

}  // namespace

void DressArcade(ObjectRef root) {
    Props::Ground(root, "Floor", Surface::Planks, ArcadeFloor);
    Props::Ground(root, "Rug", Surface::Rubber, Rug);
    Enclosure(root, {{-12, -10}, {12, -10}, {12, 12}, {-12, 12}});
    ObjectRef scenery = AddScenery(root);

    // Behind the champions as they train, with the sea beyond.
    Building{.wall = Pink, .trim = Teal, .roof = Building::Roof::Flat, .storeys = 1, .width = 8, .shopName = "ARCADE"}
        .Place(scenery, {-3.5f, 0, -7.5f});
    Put(scenery, ClawMachine, {{2.6f, -6.2f, 10}});
    Put(scenery, PrizeBooth, {{7.6f, -4.5f, -40}});
    // Behind the machine, as the blow lands.
    Put(scenery, PinkCabinet, {{-2.4f, 6.2f, 180}, {2.6f, 6.4f, 175}});
    Put(scenery, TealCabinet, {{-1.2f, 6.3f, 182}, {3.8f, 6.0f, 165}});
    Put(scenery, BlueCabinet, {{0, 6.3f, 178}, {-3.6f, 5.9f, 195}});
    Put(scenery, PrizeBooth, {{7.8f, 2.6f, -100}});
    Put(scenery, ClawMachine, {{6.2f, 6.2f, -150}});
    for (Vec3 mast : Masts) LightMast.Place(scenery, mast);
    static const MeshRef overhead = Shapes::Make(Overhead);
    Show(scenery, "Overhead", overhead, {.castsShadow = false});
    Put(scenery, Palm, {{-9, 2}, {-8.5f, -5, 60}, {9.5f, -1.5f, 40}, {10, 8}, {-9, 9, 20}});
    Put(scenery, Parasol, {{-7.5f, -1.5f}});
    Put(scenery, BalloonBunch, {{-4.6f, -4.6f}, {5, 5.2f, 30}});
    Put(scenery, Torch, {{-6, 3}, {8.5f, -3.5f}});

    // Onlookers: at the back while the champions train, and on either side of the machine for the blow.
    std::vector<People::Seat> crowd;
    for (auto seat : People::Row({-2.2f, 0, -3.6f}, {4.4f, 0, -3.9f}, 4, {1, 0, 0})) crowd.push_back(seat);
    for (auto seat : People::Row({-3.2f, 0, 3.4f}, {-1.8f, 0, 4.6f}, 3, {0, 0, 1.6f})) crowd.push_back(seat);
    for (auto seat : People::Row({3.4f, 0, 4.4f}, {4.8f, 0, 2.2f}, 3, {0, 0, 1.6f})) crowd.push_back(seat);
    People::AddCrowd(root, crowd, 7);
}

Ref<PunchingMachineGame> AddPunchingMachine(ObjectRef root, Vec3 position) {
    static const MeshRef cabinet = Shapes::Make(MachineCabinet), pad = Shapes::Make(MachinePad);
    constexpr float GiantSize = 1.25f;  ///< A champion is a giant.
    ObjectRef machine = root->AddChild("PunchingMachine", position);
    machine->SetYaw(180);
    machine->SetLocalScale(GiantSize);
    Show(machine, "Cabinet", cabinet, {.solid = {1.35f, 2.4f, 1.05f}});
    auto game = machine->Add<PunchingMachineGame>();
    game->objBox = machine->AddChild("objBox", {0, PadPivotHeight, PadReach});
    game->objBox->SetLocalEuler({-180, 0, 0});
    Show(game->objBox, "Pad", pad);
    ObjectRef board = Theme::WorldCanvas(machine, "Display", {0, DisplayHeight, 0.12f}, {125, 62}, false);
    game->txtScore = Theme::Text(board, "txtScore", "0", 54, At::Fill(), Theme::Gold);
    ObjectRef marquee = Theme::WorldCanvas(machine, "Marquee", {0, 3.35f, 0.15f}, {130, 28}, false);
    Theme::Text(marquee, "Title", "PUNCH!", 26, At::Fill(), Engine::White);
    machine->SetActive(false);
    return game;
}

}  // namespace Content
