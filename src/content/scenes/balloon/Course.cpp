/*
 * Builds the country that the racers fly over and the row of distance markers along it.
 * BuildLandscape walks a table of countries, lays a strip of ground for each, scatters its props
 * from a fixed seed and then hangs the clouds. AddMarkers fills the track's list with thin
 * triggers from the start line to the finish, and puts up the boards and the gate. Distances down
 * the course are positive in the table and in Scatter, and are negated into z where things are
 * placed.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/art/effects/Fx.h"
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/balloon/Places.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/Track.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {

namespace {

constexpr float HalfWorld = 340;  ///< Well beyond where the haze closes.
constexpr float Corridor = 17;    ///< Nothing tall stands nearer than this to the middle.
/// Where the racers come down, and the camera stands behind the player, nothing stands taller than a rock.
constexpr float Clearing = 8;
// Just beneath zero, so that the fairground's paving, which lies at zero over the same ground,
// does not share a height with it and flicker.
constexpr float GroundLevel = -0.05f;

// Things that are only ever seen from the air, and so have few faces.

void Crown(Shapes& s, Color leaves) {
    s.sides = 4;
    s.Rod(Bark, {}, AxisY * 1.6f, 0.25f);
    s.sides = 7;
    s.Ellipsoid(leaves, AxisY * 2.6f, {1.7f, 1.5f, 1.7f}).Shade(0.7f);
}

void Fir(Shapes& s, Color tip) {
    s.sides = 6;
    for (float y : {0.3f, 1.6f, 2.8f})
        s.Lathe(Rgb(0x23875a), AxisY * y, {{1.7f - y * 0.27f, 0}, {0, 2.1f}}).FadeTo(tip);
}

void Mound(Shapes& s, Color foot, Color top, const std::vector<Vec2>& profile) {
    s.sides = 9;
    s.Lathe(foot, {}, profile).FadeTo(top);
}

const Prop Oak("Course/Oak", {}, [](Shapes& s) { Crown(s, Green); });
const Prop Maple("Course/Maple", {}, [](Shapes& s) { Crown(s, Orange); });
const Prop Birch("Course/Birch", {}, [](Shapes& s) { Crown(s, Yellow); });
const Prop Rowan("Course/Rowan", {}, [](Shapes& s) { Crown(s, Red); });
const Prop Pine("Course/Pine", {}, [](Shapes& s) { Fir(s, Leaf); });
const Prop SnowyPine("Course/SnowyPine", {}, [](Shapes& s) { Fir(s, Snow); });

const Prop Cottage("Course/Cottage", {}, [](Shapes& s) {
    s.Extrude(Cream, {}, {{-1.7f, 0}, {1.7f, 0}, {1.7f, 2}, {0, 3.3f}, {-1.7f, 2}}, 3.4f);
    s.Mirrored([&] {
        // The gable climbs 1.3 over a width of 1.7, which is about 37 degrees, so the roof slab is
        // turned by as much to lie along it.
        s.Box(Red, {1, 2.65f, 0}, {2.7f, 0.22f, 4}).Turn({0, 0, -37});
        s.Pane(Water, {1, 1.3f, 1.72f}, {0.6f, 0.7f});
    });
    s.Pane(Bark, {0, 0.7f, 1.72f}, {0.75f, 1.4f});
});

const Prop Field("Course/Field", {.castsShadow = false}, [](Shapes& s) {
    for (int row = -3; row <= 3; ++row)
        s.Box(row % 2 ? Gold : Wood, {1.1f * row, 0, 0}, {1.1f, row % 2 ? 0.7f : 0.2f, 9});
});

const Prop Windmill("Course/Windmill", {}, [](Shapes& s) {
    s.sides = 8;
    s.Cone(Snow, {}, AxisY * 5.5f, 1.7f, 1.1f).Shade();
    s.Cone(Blue, AxisY * 5.5f, AxisY * 7.2f, 1.4f);
    for (float angle : {35.0f, 125.0f}) s.Box(Wood, {0, 5.3f, 1.6f}, {8, 0.9f, 0.1f}).Turn({0, 0, angle});
});

const Prop Pond("Course/Pond", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 14;
    s.Disc(Cream, AxisY * 0.03f, 4.6f, 4).Scale({1.3f, 1, 1});
    s.Disc(Water, AxisY * 0.03f, 4).Scale({1.3f, 1, 1});
});

const Prop Cactus("Course/Cactus", {}, [](Shapes& s) {
    s.sides = 5;
    s.Capsule(Leaf, {}, AxisY * 3.0f, 0.45f);
    for (Vec2 arm : {Vec2(1, 1.2f), {-1, 1.7f}})
        s.Tube(Leaf, {{0, arm.y, 0}, {arm, 0}, {arm.x, arm.y + 1.1f, 0}}, 0.28f);
});

const Prop Pyramid("Course/Pyramid", {}, [](Shapes& s) {
    for (int step = 0; step < 6; ++step)
        s.Box(Lerp(Wood, Gold, step / 5.0f), {0, 0.4f + 0.8f * step, 0}, {8 - 1.35f * step, 0.8f, 8 - 1.35f * step});
});

const Prop Isle("Course/Isle", {}, [](Shapes& s) {
    Mound(s, Cream, Rgb(0xffdf9a), {{4, 0}, {2.6f, 0.6f}, {0, 0.8f}});
    s.Add(Palm.Shape(), AxisY * 0.6f).Scale(Vec3(0.7f));
});

const Prop Snowman("Course/Snowman", {}, [](Shapes& s) {
    s.sides = 8;
    s.Ball(Snow, AxisY * 0.9f, 1.1f);
    s.Ball(Snow, AxisY * 2.3f, 0.7f);
    s.Cone(Orange, {0, 2.3f, 0.6f}, {0, 2.3f, 1.3f}, 0.14f);
    s.Cylinder(Red, AxisY * 2.85f, AxisY * 3.5f, 0.45f);
});

const Prop AutumnHill("Course/AutumnHill", {.castsShadow = false}, [](Shapes& s) {
    Mound(s, Wood, Orange, {{30, 0}, {20, 10}, {9, 17}, {0, 19}});
});
const Prop Mesa("Course/Mesa", {.castsShadow = false}, [](Shapes& s) {
    Mound(s, Rgb(0xe9a35c), Rgb(0xd8603c), {{24, 0}, {15, 6}, {13, 20}, {0, 20}});
});
const Prop Peak("Course/Peak", {.castsShadow = false}, [](Shapes& s) {
    Mound(s, Rgb(0x8fa3d4), White, {{30, 0}, {16, 15}, {7, 30}, {0, 38}});
});

// Scatter compares the address of `prop` to decide how much room it needs, so this must refer to
// the shared constant and not to a copy. The count is an upper limit, as a crowded strip may take
// fewer.
struct Scattering {
    const Prop& prop;
    int count;
    float nearest = 0;  ///< To the middle of the course.
};

// Entries must stand in rising order of `begins`, or a strip would end before it starts.
struct Country {
    float begins;  ///< How far down the course; it ends where the next begins.
    Surface surface;
    Color ground;
    const Prop& skyline;
    std::vector<Scattering> things;
};

const std::vector<Country>& Countries() {
    // Built once and kept for the whole run, so the references that BuildLandscape takes to the
    // entries stay valid.
    static const std::vector<Country> countries{
        {-HalfWorld,
         Surface::Grass,
         Rgb(0x7fd65a),
         Hill,
         {{Pond, 2}, {Oak, 34, Clearing}, {Pine, 16, Clearing}, {Rock, 6}}},
        {70,
         Surface::Grass,
         Rgb(0xb5dd55),
         Hill,
         {{Field, 12}, {Cottage, 16, Clearing}, {Windmill, 4, Corridor}, {Oak, 14, Clearing}}},
        {145,
         Surface::Grass,
         Rgb(0xe3bd58),
         AutumnHill,
         {{Pond, 3}, {Maple, 26, Clearing}, {Birch, 18, Clearing}, {Rowan, 18, Clearing}, {Pine, 10, Clearing}}},
        {220, Surface::Sand, Rgb(0xffdf9a), Mesa, {{Pyramid, 5, Corridor}, {Cactus, 26, Clearing}, {Rock, 14}}},
        {300,
         Surface::Water,
         Rgb(0x38c8ff),
         Isle,
         {{Isle, 9, Clearing}, {Boat, 6, Clearing}, {Lighthouse, 1, Corridor}}},
        {395,
         Surface::Sand,
         Rgb(0xf4f9ff),
         Peak,
         {{Pond, 3}, {Cottage, 7, Clearing}, {SnowyPine, 110, Clearing}, {Snowman, 8, Clearing}}},
    };
    return countries;
}

/// A wavy border across the world.
std::vector<Vec2> Border(float distance) {
    std::vector<Vec2> line;
    // Points lie 5 apart near the course and 20 apart further out. The steps do not depend on the
    // distance, so any two borders have equally many points at the same x, which BuildLandscape
    // needs to pair them by index. Equal distances give equal lines, so neighbouring strips meet
    // without a gap.
    for (float x = -HalfWorld; x <= HalfWorld; x += std::abs(x) < 100 ? 5 : 20)
        line.emplace_back(x, -distance + 3 * std::sin(x * 0.11f + distance));
    return line;
}

void Scatter(ObjectRef scenery, const Country& country, float from, float to) {
    constexpr float Spread = 52, Margin = 7, Apart = 4;
    // Seeded by where the strip ends, so each country gets its own layout and the same one every
    // time. Another draw anywhere below shifts all that follow it.
    Rng rng{std::uint64_t(to)};
    std::vector<Vec3> taken;  // Each with the room that it needs as its y.
    for (const auto& [prop, count, nearest] : country.things) {
        // Two things must be as far apart as the sum of their rooms: 4 for two trees, 8 for a tree
        // and a pond. The 6 covers the widest reach of the large props, such as the pond's bank at
        // 4.6 * 1.3 = 5.98.
        const float room = &prop == &Field || &prop == &Pond || &prop == &Pyramid || &prop == &Isle ? 6 : Apart / 2;
        // The limit on tries ends the loop when no free place is left.
        for (int placed = 0, tries = 0; placed < count && tries < 10 * count; ++tries) {
            // Sides alternate by what has been placed, not by tries, so a refused spot is drawn
            // again on the same side and the two stay balanced.
            const Vec3 at{rng.Range(nearest, Spread) * (placed % 2 ? 1 : -1), 0,
                          -rng.Range(from + Margin, to - Margin)};
            if (std::ranges::any_of(taken, [&](Vec3 other) { return glm::distance(at, Flat(other)) < room + other.y; }))
                continue;
            taken.push_back(at + AxisY * room);
            prop.PlaceLook(scenery, at, rng.Range(-35.0f, 35.0f),
                           std::abs(at.x) < Corridor ? 0.85f : rng.Range(1.0f, 1.5f));
            ++placed;
        }
    }
    // A pair every 36, one on either side. The country from 70 to 145 gets them at 88 and 124; the
    // next, at 160, would be past its end.
    for (float along = from + 18; along < to - 8; along += 36)
        for (float side : {-1.0f, 1.0f})
            country.skyline.PlaceLook(scenery, {side * rng.Range(82.0f, 100.0f), 0, -along}, rng.Range(0.0f, 90.0f),
                                      rng.Range(0.9f, 1.4f));
}

void AddClouds(ObjectRef land) {
    static const MeshRef bank = Shapes::Make([](Shapes& s) {
        s.Add(Cloud.Shape(), {-46, 27, 0}).Scale(Vec3(0.9f));
        s.Add(Cloud.Shape(), {58, 21, -45}).Scale(Vec3(1.1f));
    });
    for (int i = -1; i < 8; ++i) {
        ObjectRef clouds = land->AddChild("Clouds", {0, 4 * (i % 3), -95 * i});
        clouds->SetYaw(180 * float(i % 2));
        clouds->Add<MeshRenderer>(bank, Material{.lit = false, .castsShadow = false});
    }
}

constexpr float SignHeight = 8;

const Prop Milestone("Course/Milestone", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 5;
    s.Mirrored([&] {
        s.Rod(Snow, {Corridor, 0, 0}, {Corridor, SignHeight, 0}, 0.2f);
        s.Extrude(Blue, {Corridor, SignHeight, 0}, RoundedOutline({6, 2.4f}, 0.8f), 0.5f);
        // Dashes 1.5 long with gaps of 0.9. The first starts 0.45 from the middle, so with its
        // mirror image the gap there is 0.9 as well.
        for (float x = 1.2f; x < Corridor; x += 2.4f) s.Tile(Snow, {x, 0.4f, 0}, {1.5f, 0.45f});
    });
});

constexpr float GateHeight = 19;

const Prop FinishGate("Course/FinishGate", {.castsShadow = false}, [](Shapes& s) {
    s.sides = 8;
    s.Mirrored([&] {
        for (int i = 0; i < 9; ++i) s.Ball(i % 2 ? Snow : Red, {Corridor + 3, 1.2f + 2.4f * i, 0}, 1.6f);
    });
    // Twenty squares of 2 reach from -20 to 20, which is where the posts stand. A remainder of -1
    // also counts as true, so the chequer runs on unbroken through negative `i`.
    for (int i = -10; i < 10; ++i)
        for (int row = 0; row < 2; ++row) {
            const Color color = (i + row) % 2 ? Navy : Snow;
            s.Box(color, {2 * i + 1, GateHeight - 1 + 2 * row, 0}, {2, 2, 0.3f});
            s.Tile(color, {2 * i + 1, 0.1f, 2 * row - 1}, {2, 2});
        }
    s.Extrude(Red, {0, GateHeight, 0.3f}, RoundedOutline({17, 5}, 1.4f), 0.5f);
});

/// Lettering takes no haze, and so must be gone before its board has faded.
class ReadWhenNear final : public Component {
    void LateUpdate() override {
        constexpr float Legible = 125;
        // Only the label is switched off. This component stays enabled on the same object, and so
        // can switch it on again.
        Get<Label>()->SetEnabled(glm::distance(Position(), Camera::Main()->Position()) < Legible);
    }
};

Ref<Label> AddLettering(ObjectRef parent, const std::string& text, Vec3 position, float height) {
    ObjectRef canvas = Theme::WorldCanvas(parent, "Lettering", position, {380, 100}, false);
    // The canvas is 100 units high, so this makes it `height` high in the world: 1.6 gives a scale
    // of 0.016 and a width of 6.08, about that of a milestone's board.
    canvas->SetLocalScale(height / 100);
    auto label = Theme::Text(canvas, "txtDistance", text, 84, At::Fill());
    label->Owner().Add<ReadWhenNear>();
    return label;
}

}  // namespace

void BuildLandscape(ObjectRef land) {
    constexpr float FairgroundEnds = 12;
    const auto& countries = Countries();
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const Country& country = countries[i];
        const bool isLast = i + 1 == countries.size();
        // The last country has no successor, so its ground runs on to 1200, far past the finish at
        // 500, while its scenery stops at 630.
        const float ends = isLast ? 2.4f * CourseLength : countries[i + 1].begins;
        Ground(land, "Ground", country.surface, [&country, ends](Shapes& s) {
            const auto near = Border(country.begins), far = Border(ends);
            for (std::size_t k = 0; k + 1 < near.size(); ++k)
                s.Patch(country.ground, AxisY * GroundLevel, {near[k], near[k + 1], far[k + 1], far[k]});
        });

        ObjectRef scenery = land->AddChild("Country");
        scenery->Add<StaticBatch>()->patchSize = 120;
        Scatter(scenery, country, std::max(country.begins, FairgroundEnds), isLast ? CourseLength + 130 : ends);
    }
    AddClouds(land);
}

Markers AddMarkers(MapMove& track, ObjectRef land) {
    // Those shown ahead of the leader reach beyond where the haze closes for a player well behind him; no more, as
    // each is a trigger that every racer is measured against.
    constexpr int Count = 100, SignEvery = 5, ShownAhead = 10;
    // The list must be empty here, as the links below index it from its start.
    auto& markers = track.boxPointTargets;
    Markers made;
    for (int i = 1; i <= Count; ++i) {
        auto marker = markers.emplace_back(
            land->AddChild<BoxPointTarget>("Marker", {0, 0, StartLine - CourseLength * i / Count}));
        marker->Owner().tag = BoxPointTarget::Tag;
        Collider::AddBox(marker, {300, 200, 0.2f})->isTrigger = true;
        marker->dis = BalloonRules::FinishDistance * float(i) / Count;
        // True for marker 99 alone, the last one before the finish.
        marker->isBaseEnd = i == Count - 1;
        marker->SetActive(i <= ShownAhead);
        // Links each marker to the one ten further on: marker 11 goes into the first, at index 0.
        // The last ten have nothing to link to and keep their default.
        if (i > ShownAhead) markers[i - ShownAhead - 1]->boxNew = marker;

        const std::string text = fmt::format("{}m", marker->dis);
        ObjectRef signs = marker->Owner().AddChild("Signs");
        marker->txtDistance = AddLettering(signs, text, {Corridor, SignHeight, 0.3f}, 1.6f);
        marker->imgPoint = Theme::Hidden(signs->AddChild("imgPoint"));
        signs->SetActive(i % SignEvery == 0 && i < Count);
        // Asks for the object's own flag, because markers past the tenth are inactive themselves
        // and would otherwise get no boards. Markers without a sign leave here, but only after
        // their text and `imgPoint` are set.
        if (!signs->IsActiveSelf()) continue;

        Milestone.Place(signs, {});
        made.signs.push_back(marker->txtDistance);
        made.signs.push_back(AddLettering(signs, text, {-Corridor, SignHeight, 0.3f}, 1.6f));
        for (float x : {-Corridor, Corridor})
            Fx::Confetti.model.Instantiate(marker->imgPoint)->Owner().SetLocalPosition({x, SignHeight, 0});
    }
    // Must follow the loop, when the list is complete.
    track.NumberMarkers();

    made.finish = FinishGate.Place(land, {0, 0, StartLine - CourseLength});
    AddLettering(made.finish, "FINISH", {0, GateHeight, 0.7f}, 4);
    return made;
}

}  // namespace Content
