/*
 * Builds the stadium of the running race, from track and stands to crowd, signs and finish
 * trigger, and hands GameManager the parts it holds on to. Placement follows the constants at the
 * top, measured from a start at z = 0 with the runners heading toward -z, so changing one moves
 * several builders together. Functions that take a Shapes only add geometry to a mesh being built;
 * BuildStadium turns the meshes into objects, and AddRunningRace hides the whole and adds the HUD.
 * The side stands and their spectators both take their rows from Tier, which keeps people on the
 * steps.
 */
#include "content/art/people/Crowd.h"
#include "content/art/props/Ground.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/hub/Dressing.h"
#include "content/scenes/race/Race.h"
#include "content/screens/match/MatchScreens.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "modes/race/RacingCheckPoint.h"

using namespace Engine;
using namespace Props::Paint;
using Art::Shapes;

namespace Content::Stadium {
namespace {

// The track runs on past both ends, under the stands there.
constexpr float TrackHalf = Lanes * LaneWidth / 2 + 0.7f;
constexpr float Behind = 26;
// A distance, not a coordinate: the far edge lies at z = -Beyond = -130. With Behind, the ground
// is 156 long and centred on z = -52.
constexpr float Beyond = RaceLength + 30;
constexpr float BoardX = TrackHalf + 2.6f;  ///< The advertising boards between the grass and the stands.

constexpr int Tiers = 8;
constexpr float TierDepth = 1.1f;
constexpr float TierRise = 0.62f;
constexpr float FrontTier = 0.9f;  ///< Its height.
// One rise above the last tier: 0.9 + 8 * 0.62 = 5.86, while tier 7 is 5.24 high. The walls, roof
// and scoreboard are placed from it.
constexpr float StandTop = FrontTier + Tiers * TierRise;
// SideFrom is 21 and SideTo is -122. Loops along the stands therefore count down and stop once z
// is no longer above SideTo.
constexpr float SideFrom = Behind - 5, SideTo = -(RaceLength + 22);  ///< The z of the side stands' ends.
constexpr float EndWidth = BoardX + Tiers * TierDepth + 1.6f;        ///< Half the width of the end stands.
constexpr float SectionLength = 12;
// The side stands end at 21 and -122, close to these fronts at 22.5 and -121.5, so the stands
// nearly close the ring at the corners.
constexpr float EndFront = -Beyond + 8.5f, StartFront = Behind - 3.5f;  ///< The z of the end stands' first tiers.

// Brick-red lanes and a green verge under a warm afternoon sky; the stands are teal, sunflower and coral.
constexpr Color Track = Rgb(0xd9583c);
constexpr Color Verge = Rgb(0x58c24b);
constexpr Color Step = Rgb(0xeadfcf);
constexpr Color Wall = Rgb(0x2d6f9e);
constexpr Color DeepWall = Rgb(0x23557e);
constexpr std::array Seats{Rgb(0x1fb5a8), Rgb(0xffc93c), Rgb(0xff7a59), Rgb(0x1fb5a8), Rgb(0x3d8ff0)};
constexpr std::array Shirts{Red, Yellow, Blue, Pink, Teal, Orange, Snow, Violet};
constexpr std::array Skins{Rgb(0xfcc09a), Rgb(0xe59b62), Rgb(0x9c5f38), Rgb(0xf6b183)};
constexpr std::array Boards{Rgb(0xffd23a), Rgb(0x22c4b8), Rgb(0xff5fa8), Rgb(0x3590f5), Rgb(0xff8a2b)};

const Lighting Afternoon{.zenith = Rgb(0x2e8ff0),
                         .horizon = Rgb(0xffe0b0),
                         .hazeStart = 90,
                         .hazeEnd = 260,
                         .shade = {0.7f, 0.7f, 0.86f},
                         .rimLight = Rgb(0xfff0d0),
                         .shadowRange = 30};

/// The seat of a tier of a side stand, on the side of `sign`, as its height and its distance from the middle.
Vec2 Tier(int tier) { return {FrontTier + TierRise * float(tier), BoardX + 0.9f + TierDepth * float(tier)}; }

// Cuts each section into fifteen strips of 0.8 and picks the last. At z = 9.5, 11.5 past SideFrom,
// the strip is floor(14.375) = 14, so it is an aisle. Beyond SideFrom the remainder is never
// positive, so the answer is false.
bool IsAisle(float z) { return int(std::floor((SideFrom - z) / SectionLength * 15)) % 15 == 14; }

/// The front row there is seen close, and has spectators of flesh and blood; elsewhere they are flat.
bool IsNearEnd(float z) { return z > -25 || z < -RaceLength + 25; }

/// Dark squares on white, flat on the ground or upright and facing +z.
void Checkers(Shapes& s, Vec3 center, Vec2 size, float square, bool isFlat) {
    // The dark squares sit a hair above or in front of the white base, or the two would flicker in
    // one plane.
    auto at = [&](float x, float y) { return center + (isFlat ? Vec3(x, 0.002f, y) : Vec3(x, y, 0.01f)); };
    isFlat ? s.Tile(Snow, center, size) : s.Pane(Snow, center, size);
    // Only whole squares are laid, and the rest is a white margin. The finish line, 9.2 wide with
    // squares of 0.3, gets 30 columns and keeps 0.1 at each side.
    const int columns = int(size.x / square), rows = int(size.y / square);
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < columns; column += 2) {
            // Centres the grid on its own width rather than on the base's left edge, so the margin
            // is equal on both sides.
            const Vec2 middle = (Vec2(float(column), float(row)) + 0.5f) * square - Vec2(columns, rows) * square / 2.0f;
            isFlat ? s.Tile(Rubber, at(middle.x, middle.y), Vec2(square))
                   : s.Pane(Rubber, at(middle.x, middle.y), Vec2(square));
        }
}

void BuildTrack(Shapes& s) {
    const float length = Behind + Beyond, middle = (Behind - Beyond) / 2;
    s.Tile(Track, {0, 0, middle}, {2 * TrackHalf, length});
    // Six lanes need seven lines, hence <=. They run from x = -4.5 to 4.5, half a lane to the left
    // of each LaneX, the last one closing lane 5.
    for (int line = 0; line <= Lanes; ++line)
        s.Tile(Snow, {LaneX(line) - LaneWidth / 2, 0.004f, middle}, {0.07f, length});
    // The start line lies 0.45 ahead of the runners' places at z = 0. Its height is above the lane
    // lines at 0.004 and the ticks at 0.005, which it would otherwise flicker against.
    s.Tile(Snow, {0, 0.006f, -0.45f}, {2 * TrackHalf - 1.2f, 0.12f});
    Checkers(s, {0, 0.006f, -RaceLength}, {2 * TrackHalf - 1.2f, 0.9f}, 0.3f, true);
    // Every ten metres a tick on the lane lines, so that the speed shows.
    for (float z = -10; z > -RaceLength; z -= 10)
        for (float side : {-1.0f, 1.0f}) s.Tile(Snow, {side * (TrackHalf - 0.35f), 0.005f, z}, {0.5f, 0.1f});
}

void BuildVerges(Shapes& s) {
    const float length = Behind + Beyond, middle = (Behind - Beyond) / 2;
    // Fills exactly the gap between track and boards, x = 5.2 to 7.8. As it only meets the track's
    // edge, both can lie at height 0.
    s.Mirrored([&] { s.Tile(Verge, {(TrackHalf + BoardX) / 2, 0, middle}, {BoardX - TrackHalf, length}); });
}

void BuildBoards(Shapes& s) {
    int board = 0;
    for (float z = SideFrom; z > SideTo; z -= 6, ++board) {
        const Color color = Boards[board % Boards.size()];
        for (float side : {-1.0f, 1.0f}) {
            s.Box(color, {side * (BoardX + 0.1f), 0.5f, z - 3}, {0.2f, 1, 5.9f});
            // The boards' inner faces are at BoardX; the marks float 0.01 nearer the track. The
            // group is built facing +z and then turned to look across the track.
            const float face = side * (BoardX - 0.01f);
            s.Group({face, 0.5f, z - 3}, [&] {
                 s.Pane(Snow, {0, 0.12f, 0}, {3.4f, 0.14f});
                 s.Decal(Lerp(color, Snow, 0.55f), {-1.9f, 0, 0}, Art::StarOutline(0.34f, 0.15f));
                 s.Decal(Lerp(color, Snow, 0.55f), {1.9f, 0, 0}, Art::StarOutline(0.34f, 0.15f));
             }).Turn({0, side * -90, 0});
        }
    }
}

void BuildSideStands(Shapes& s) {
    s.Mirrored([&] {
        int section = 0;
        for (float z = SideFrom; z > SideTo; z -= SectionLength, ++section) {
            // Each section gives up 0.8 of its length for the aisle, and the last one is cut short
            // at SideTo: from z = -111 only 11 remain, so its seats are 10.2 long.
            const float length = std::min(SectionLength, z - SideTo) - 0.8f, middle = z - 0.4f - length / 2;
            for (int tier = 0; tier < Tiers; ++tier) {
                const Vec2 seat = Tier(tier);
                // The integer division shifts the colour by one halfway up: section 0 uses colour
                // 0 for tiers 0 to 3 and colour 1 for tiers 4 to 7.
                const Color color = Seats[(section + tier / 4) % Seats.size()];
                // Each tier is a solid block from the ground up. The extra 0.2 of depth reaches
                // into the next tier, so no slit shows between them.
                s.Box(tier % 2 ? color : color.Shaded(0.9f), {seat.y + 0.1f, seat.x / 2, middle},
                      {TierDepth + 0.2f, seat.x, length});
            }
            // The steps of the aisle after the section.
            for (int tier = 0; tier < Tiers; ++tier) {
                const Vec2 seat = Tier(tier);
                // The steps are 0.3 lower than the seats beside them; lowering the centre by half
                // of that keeps their base on the ground.
                s.Box(Step, {seat.y + 0.1f, seat.x / 2 - 0.15f, z - length - 0.8f},
                      {TierDepth + 0.2f, seat.x - 0.3f, 0.8f});
            }
        }
        // Tier is asked for one row past the last, which gives 17.5, the distance at which the
        // back wall begins.
        const float back = Tier(Tiers).y, middle = (SideFrom + SideTo) / 2, length = SideFrom - SideTo;
        s.Box(Wall, {back + 0.2f, StandTop + 1.6f, middle}, {0.4f, 2 * StandTop + 3, length});
        s.Box(Snow, {back - 0.1f, StandTop + 0.6f, middle}, {0.1f, 0.25f, length});
        // The roof, tipped toward the track.
        s.Box(Snow, {back - 3, StandTop + 4.4f, middle}, {6.6f, 0.3f, length}).Turn({0, 0, -8});
        s.Box(Orange, {back - 6.3f, StandTop + 3.9f, middle}, {0.3f, 0.6f, length}).Turn({0, 0, -8});
        int flag = 0;
        for (float z = SideFrom - 6; z > SideTo; z -= 18) {
            s.Rod(Steel, {back + 0.4f, StandTop + 3, z}, {back + 0.4f, StandTop + 8, z}, 0.08f);
            s.Box(Seats[flag++ % Seats.size()], {back + 0.4f, StandTop + 7.3f, z - 0.8f}, {0.05f, 1, 1.5f});
        }
    });
}

/// A stand across the track at one end, rising away from it: `toward` is +1 behind the start and -1 past the finish.
void BuildEndStand(Shapes& s, float front, float toward) {
    // End stands have two tiers more than the side stands. Here seat.y is a z coordinate, which
    // moves away from the track by `toward`.
    for (int tier = 0; tier < Tiers + 2; ++tier) {
        const Vec2 seat{FrontTier + TierRise * float(tier), front + toward * TierDepth * float(tier)};
        for (int block = 0; block < 4; ++block) {
            // Four blocks of 9.1 span the width. Each box is 0.5 narrower than its share, which
            // leaves the gaps between blocks as aisles.
            const float width = EndWidth / 2, x = -EndWidth + width * (float(block) + 0.5f);
            const Color color = Seats[(block + tier / 5 + 1) % Seats.size()];
            s.Box(tier % 2 ? color : color.Shaded(0.9f), {x, seat.x / 2, seat.y},
                  {width - 0.5f, seat.x, TierDepth + 0.2f});
        }
    }
    const float back = front + toward * TierDepth * float(Tiers + 2), top = FrontTier + TierRise * float(Tiers + 2);
    s.Box(Wall, {0, top + 2, back}, {2 * EndWidth + 1, 2 * top + 4, 0.4f});
    // A low panel across the full width, in front of the first tier, closes the foot of those
    // gaps.
    s.Box(Step, {0, FrontTier / 2, front - toward * 0.6f}, {2 * EndWidth, FrontTier, 0.2f});
}

void BuildScoreboard(Shapes& s) {
    const float z = -Beyond + 1.2f, y = StandTop + 9;
    s.Box(Navy, {0, y, z}, {17, 7, 0.8f}, 0.2f).Shade();
    // AddSigns hangs the scoreboard's text just in front of this panel, using its own copies of
    // the height and z, so both places must change together.
    s.Box(DeepWall, {0, y, z + 0.42f}, {15.6f, 5.6f, 0.05f});
    s.Mirrored([&] { s.Rod(Steel, {6, StandTop, z - 0.3f}, {6, y - 3.4f, z - 0.3f}, 0.25f); });
    // This setting stays on the Shapes and is not put back here. The gantry and towers are added
    // to the same one afterwards, so the order of the builders matters.
    s.sides = 10;
    // Dividing by 19 rather than 20 puts the first bulb at -8 and the last exactly at 8.
    for (int bulb = 0; bulb < 20; ++bulb)
        s.Ball(bulb % 2 ? Yellow : Snow, {-8 + 16 * float(bulb) / 19, y + 3.7f, z + 0.3f}, 0.18f);
}

void BuildFinishGantry(Shapes& s) {
    const float z = -RaceLength, span = TrackHalf + 0.5f;
    s.Mirrored([&] {
        s.Cylinder(Red, {span, 0, z}, {span, 5.2f, z}, 0.24f, 0.08f).Shade();
        s.Box(Snow, {span, 0.1f, z}, {0.8f, 0.2f, 0.8f});
    });
    s.Box(Red, {0, 5, z}, {2 * span + 0.6f, 1.3f, 0.3f}, 0.1f);
    // The beam's front is at z + 0.15, so the checkers start at 0.16 to stay visible. They fill
    // its lower part and leave the upper part for the FINISH banner.
    Checkers(s, {0, 4.6f, z + 0.16f}, {2 * span - 0.4f, 0.36f}, 0.18f, false);
}

void BuildTowers(Shapes& s) {
    for (float z : {SideFrom + 2, SideTo - 4})
        s.Mirrored([&] {
            const Vec3 foot{EndWidth - 0.5f, 0, z};
            s.Rod(Iron, foot, foot + AxisY * 26.0f, 0.35f);
            s.Box(Steel, foot + Vec3(-0.4f, 26.5f, 0), {0.4f, 2.6f, 4.4f}).Turn({0, 0, 24});
            for (float dz : {-1.5f, 0.0f, 1.5f})
                for (float dy : {-0.6f, 0.6f})
                    s.Pane(Snow, foot + Vec3(-0.62f, 26.5f + dy, dz), {1, 0.8f}).Turn({0, 90, 0});
        });
}

/// A flat spectator, of a few patches, at `feet`; `dusk` fades him into the stands.
void AddFan(Shapes& s, Rng& rng, Vec3 feet, float yaw, float dusk) {
    // The size is passed as the upper bound, so Range has to exclude it for the index to stay
    // inside the list.
    auto any = [&](const auto& colors) { return Lerp(colors[rng.Range(0, int(colors.size()))], Wall, dusk); };
    const Color shirt = any(Shirts), skin = any(Skins);
    const bool cheers = rng.Value() < 0.45f;
    s.Group(feet, [&] {
         // Shirt, head and arm are flat and overlap, so each is drawn 0.01 in front of the one
         // before.
         s.Decal(shirt, {}, {{-0.23f, 0}, {0.23f, 0}, {0.28f, 0.95f}, {-0.28f, 0.95f}});
         s.Decal(skin, {0, 1.2f, 0.01f}, {{-0.17f, -0.2f}, {0.17f, -0.2f}, {0.17f, 0.17f}, {-0.17f, 0.17f}});
         if (cheers) s.Decal(skin, {0, 0, 0.02f}, {{0.2f, 0.85f}, {0.3f, 0.8f}, {0.5f, 1.5f}, {0.38f, 1.55f}});
     }).Turn({0, yaw, 0});
}

/// The far spectators of a side stand, facing the track.
void BuildFans(Shapes& s, float side, float from, float to) {
    Rng rng(std::uint64_t(from * 13 + side * 7 + 100));
    for (int tier = 0; tier < Tiers; ++tier) {
        const Vec2 seat = Tier(tier);
        // The step is drawn at random even when a place is skipped, since `continue` still runs
        // it. Spacing stays irregular, and no two neighbours are closer than 0.9.
        for (float z = from; z > to; z -= rng.Range(0.9f, 1.3f)) {
            // The front row near the start and finish belongs to the figures that AddCrowds seats
            // there; a flat fan as well would stand inside them.
            if (IsAisle(z) || (tier == 0 && IsNearEnd(z))) continue;
            AddFan(s, rng, {side * (seat.y + 0.05f), seat.x + rng.Range(-0.08f, 0.04f), z}, side * -90,
                   0.05f * float(tier));
        }
    }
}

/// The same across an end stand, whose tiers rise away from the track.
void BuildEndFans(Shapes& s, float front, float toward) {
    Rng rng(std::uint64_t(front + 500));
    // Tier 0 is left out at both ends, because AddCrowds puts its figures on the front row of the
    // far stand.
    for (int tier = 1; tier < Tiers + 2; ++tier) {
        const Vec2 seat{FrontTier + TierRise * float(tier), front + toward * TierDepth * float(tier)};
        // Fans behind the start turn by 180 to look down the track; those past the finish already
        // face +z, toward the oncoming runners.
        for (float x = -EndWidth + 0.6f; x < EndWidth - 0.6f; x += rng.Range(0.9f, 1.3f))
            AddFan(s, rng, {x, seat.x, seat.y}, toward > 0 ? 180.0f : 0.0f, 0.04f * float(tier));
    }
}

void ShowFans(ObjectRef stadium, std::function<void(Shapes&)> build) {
    auto fans = Props::Show(stadium, "Fans", Shapes::MakeExact(std::move(build)), {.castsShadow = false});
    // Unlit, the fans show their colours just as AddFan mixed them, so the darkening toward the
    // upper rows comes from `dusk` alone.
    fans->Get<MeshRenderer>()->material.lit = false;
}

void AddCrowds(ObjectRef stadium) {
    std::vector<People::Seat> seats;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 seat = Tier(0);
        // Every fifth metre is enough here, as only places near an end count: z = 19 to -21 and
        // -76 to -116.
        for (float z = SideFrom - 2; z > SideTo + 2; z -= 5) {
            if (!IsNearEnd(z) || IsAisle(z)) continue;
            seats.push_back({{side * seat.y, seat.x, z}, side * -90});
        }
    }
    for (float x = -EndWidth + 2; x < EndWidth - 1; x += 5.5f) seats.push_back({{x, FrontTier, EndFront}, 0});
    People::AddCrowd(stadium, std::move(seats), 5);

    // In pieces, so that those behind the camera are not drawn.
    constexpr float Piece = 40;
    for (float side : {-1.0f, 1.0f})
        for (float from = SideFrom; from > SideTo; from -= Piece) {
            // The last piece is clipped to the stand's end: from 21 the pieces start at -19, -59
            // and -99, and the final one is 23 long.
            const float to = std::max(SideTo, from - Piece);
            ShowFans(stadium, [=](Shapes& s) { BuildFans(s, side, from, to); });
        }
    ShowFans(stadium, [](Shapes& s) {
        BuildEndFans(s, EndFront, -1);
        BuildEndFans(s, StartFront, 1);
    });
}

void AddSigns(ObjectRef stadium) {
    ObjectRef board = Theme::WorldCanvas(stadium, "Scoreboard", {0, StandTop + 9, -Beyond + 1.7f}, {1500, 520}, false);
    Theme::Text(board, "Title", "BRAWNEX DASH", 190, At::Top(0, 40, 1500, 240), Theme::Gold);
    Theme::Text(board, "Length", "🏁 100 M 🏁", 150, At::Bottom(0, 40, 1500, 200));
    ObjectRef banner = Theme::WorldCanvas(stadium, "Banner", {0, 5.22f, -RaceLength + 0.17f}, {1100, 90}, false);
    Theme::Text(banner, "Finish", "FINISH", 80, At::Fill(), White);
    // Lane 0, at x = -3.75, is marked 6, and lane 5, at x = 3.75, is marked 1. The index used
    // elsewhere is unaffected.
    for (int lane = 0; lane < Lanes; ++lane) {
        ObjectRef mark = Theme::WorldCanvas(stadium, "Lane", {LaneX(lane), 0.01f, -2.2f}, {120, 120}, false);
        // Lays the canvas flat on the track and turns it round, so that the number reads upright
        // for someone running toward -z.
        mark->SetLocalEuler({90, 180, 0});
        // Numbered from the left, as the runners see them.
        Theme::Text(mark, "Number", std::to_string(Lanes - lane), 110, At::Fill(), Snow);
    }
}

Ref<RacingCheckPoint> AddFinishLine(ObjectRef stadium) {
    // The box is 3 high and centred at 1.5, so it stands on the ground and takes in the runners'
    // chest sensors. Being a trigger, it notices them without stopping them.
    auto line = stadium->AddChild<RacingCheckPoint>("RacingCheckPoint", {0, 1.5f, -RaceLength});
    Collider::AddBox(line, {2 * TrackHalf, 3, 0.6f})->isTrigger = true;
    // Kinematic, so gravity and collisions leave the line where it is.
    line->Owner().Add<RigidBody>()->isKinematic = true;
    return line;
}

ObjectRef BuildStadium(ObjectRef parent) {
    ObjectRef stadium = parent->AddChild("Stadium");
    stadium->Add<Environment>(Afternoon);
    Props::Ground(stadium, "Track", Props::Surface::Rubber, BuildTrack);
    Props::Ground(stadium, "Verges", Props::Surface::Grass, BuildVerges);
    ObjectRef scenery = AddScenery(stadium);
    // Built on the first call and shared by later ones. The builders may therefore depend on
    // constants only: anything that varied per call would be ignored after the first.
    static const MeshRef stands = Shapes::MakeExact([](Shapes& s) {
        BuildSideStands(s);
        BuildEndStand(s, EndFront, -1);
        BuildEndStand(s, StartFront, 1);
        BuildBoards(s);
    });
    Props::Show(scenery, "Stands", stands, {.castsShadow = false});
    static const MeshRef fixtures = Shapes::MakeExact([](Shapes& s) {
        BuildScoreboard(s);
        BuildFinishGantry(s);
        BuildTowers(s);
    });
    Props::Show(scenery, "Fixtures", fixtures);
    AddCrowds(stadium);
    AddSigns(stadium);
    // The barrier follows the boards' inner faces at the sides and the ends of the ground at z =
    // 26 and -130.
    Props::Enclosure(stadium->AddChild("Bounds"),
                     {{-BoardX, Behind}, {BoardX, Behind}, {BoardX, -Beyond}, {-BoardX, -Beyond}});
    return stadium;
}

}  // namespace

void AddRunningRace(const Master& master) {
    GameManager& game = *master.game;
    // This must be set first, since the next line builds the stadium beneath it. Everything below
    // it, the finish trigger included, starts out under a hidden parent.
    game.objRunning = Theme::Hidden(master.scenery->AddChild("objRunning"));
    game.RacingCheckPoint = AddFinishLine(BuildStadium(game.objRunning));
    AddRunningHud(master);
}

}  // namespace Content::Stadium
