/*
 * Models the buildings of the city builder in code and offers them by name. Small functions draw
 * each building from basic shapes into a Shapes object, many of them on top of the shared helpers
 * House, Shop, Block, Door and Enlarged. Make then stretches the result to a stated height, and
 * Landmarks() keeps the finished list in one static array. The names in that list are what the
 * city table and LandmarkNamed refer to, so renaming one means changing its users too.
 */
#include "content/scenes/city/Landmarks.h"

#include "content/art/props/Props.h"

#include <algorithm>

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

using Roof = Building::Roof;

constexpr Color Glass = Rgb(0x6cc4f5);
// Where a shop's wares stand. It has to agree with the flat roof of the one-storey Building in
// Shop, or the wares float or sink.
constexpr float ShopRoof = 4.45f;

// Moves the building forward by half its depth, so that its body and not its front lies over the
// middle of the plot.
void House(Shapes& s, const Building& plan) {
    constexpr float HalfDepth = 3.5f;
    s.Group(AxisZ * HalfDepth, [&] { plan.Build(s); });
}

/// A low shop with a giant model of its wares on the roof.
void Shop(Shapes& s, Color wall, Color trim, const std::function<void()>& wares) {
    House(s, {wall, trim, Roof::Flat, 1, 8.4f, ""});
    // The number of sides stays set for the shapes that follow, so this one line smooths all the
    // wares alike.
    s.sides = 14;
    s.Group(AxisY * ShopRoof, wares);
}

// Scales evenly by the wanted height over the top of the prop. Only max.y is measured, so the prop
// must stand on y = 0 for the height to come out right.
void Enlarged(Shapes& s, const Prop& prop, float height, Vec3 position = Vec3(0)) {
    s.Add(prop.Shape(), position).Scale(Vec3(height / prop.Shape().Measure().max.y));
}

/// A square block with rows of windows all round, and a cornice.
void Block(Shapes& s, Color wall, Color trim, Vec3 base, float width, int storeys) {
    constexpr float Storey = 2;
    const float height = Storey * float(storeys);
    // Rounded down, so windows never crowd: a width of 8.4 gives 4 bays, 3.5 gives 2, and anything
    // under 1.7 gives none.
    const int bays = int(width / 1.7f);
    s.Group(base, [&] {
        s.Box(wall, AxisY * height / 2.0f, {width, height, width}).Shade(0.85f);
        s.Box(trim, AxisY * height, {width + 0.5f, 0.4f, width + 0.5f}, 0.1f);
        s.Around(4, [&](int) {
            // One counter covers the whole wall: the remainder is the bay, the quotient the
            // storey. With a width of 8.4 and 4 bays, i = 5 is bay 1 of storey 1, at x = 8.4 *
            // (1.5 / 4 - 0.5) = -1.05 and y = 3. The extra 0.04 in z keeps the pane clear of the
            // wall.
            for (int i = 0; i < storeys * bays; ++i) {
                const Vec3 at{width * ((float(i % bays) + 0.5f) / float(bays) - 0.5f),
                              Storey * (float(FloorDiv(i, bays)) + 0.5f), width / 2 + 0.04f};
                s.Pane(Glass, at, {1.1f, 1.2f}).FadeTo(Rgb(0xd8f3ff));
            }
        });
    });
}

// Callers pass the z of the front wall. Half the door's depth, 0.25, then stands out of it, which
// also covers the window panes behind.
void Door(Shapes& s, Color color, float z) { s.Extrude(color, {0, 1.2f, z}, RoundedOutline({1.6f, 2.4f}, 0.5f), 0.5f); }

void Bakery(Shapes& s) {
    Shop(s, Rgb(0xffd76a), Teal, [&] {
        s.Group({0, 2.2f, 0}, [&] {
             s.Torus(Wood, {}, 1.5f, 0.8f);
             s.Torus(Pink, AxisY * 0.22f, 1.5f, 0.7f);
             // The sprinkles lie on the crest of the icing, at 0.22 + 0.7 = 0.92 above the middle
             // of the ring.
             s.Around(9, [&](int i) {
                 s.Box(i % 2 ? Snow : Yellow, {0, 0.92f, 1.5f}, {0.4f, 0.12f, 0.14f}).Turn({0, 50 * i, 0});
             });
         }).Turn({65, 0, 0});
    });
}

void IceCreamParlour(Shapes& s) {
    Shop(s, Rgb(0xffc6dd), Violet, [&] {
        s.Cone(Wood, {}, AxisY * 2.4f, 0.5f, 1.4f);
        s.Ball(Rgb(0x9ff0c8), AxisY * 2.8f, 1.45f);
        s.Ball(Pink, AxisY * 4.1f, 1.15f);
        s.Ball(Red, AxisY * 5.4f, 0.35f);
    });
}

void Gym(Shapes& s) {
    Shop(s, Rgb(0xffe9c4), Red, [&] {
        // Only the right half is drawn. The bar runs at y = 1.7, the radius of the larger plates,
        // so that these rest on the roof.
        s.Mirrored([&] {
            s.Cylinder(Steel, {0, 1.7f, 1.5f}, {4, 1.7f, 1.5f}, 0.35f);
            s.Cylinder(Navy, {1.7f, 1.7f, 1.5f}, {2.6f, 1.7f, 1.5f}, 1.7f, 0.2f);
            s.Cylinder(Blue, {2.6f, 1.7f, 1.5f}, {3.4f, 1.7f, 1.5f}, 1.3f, 0.2f);
        });
    });
}

void JuiceBar(Shapes& s) {
    Shop(s, Rgb(0xb9e88f), Orange, [&] {
        s.Cone(Orange, {}, AxisY * 3.2f, 1.2f, 1.7f).FadeTo(Yellow);
        s.Dome(Snow, AxisY * 3.2f, {1.8f, 0.7f, 1.8f});
        s.Tube(Red, {{0, 3.4f, 0}, {0.3f, 5, 0}, {1.4f, 5.4f, 0}}, 0.2f);
    });
}

void Diner(Shapes& s) {
    Shop(s, Snow, Red, [&] {
        s.Cylinder(Wood, {}, AxisY * 0.7f, 2.3f, 0.3f);
        s.Cylinder(Bark, AxisY * 0.7f, AxisY * 1.4f, 2.45f, 0.3f);
        // Turned by 45 degrees, the corners reach 2.97 from the middle and hang out over the
        // patty's radius of 2.45.
        s.Box(Yellow, AxisY * 1.45f, {4.2f, 0.14f, 4.2f}).Turn({0, 45, 0});
        s.Torus(Green, AxisY * 1.7f, 2.2f, 0.28f);
        s.Dome(Rgb(0xf0ae5c), AxisY * 1.8f, {2.35f, 1.5f, 2.35f});
    });
}

void SurfShop(Shapes& s) {
    Shop(s, Rgb(0x9fd6ff), Pink, [&] {
        for (int i = -1; i <= 1; ++i)
            s.Ellipsoid(std::array{Red, Yellow, Teal}[i + 1], {2.1f * float(i), 2, 1}, {0.85f, 2.5f, 0.2f})
                .Turn({-15, 0, -14 * i});
    });
}

void Barn(Shapes& s) {
    // Shifted right to make room for the silo, which takes up x from -4.9 to -1.9.
    s.Group({1.4f, 0, 0}, [&] { House(s, {Red, Iron, Roof::Gable, 1, 6}); });
    s.Cylinder(Steel, {-3.4f, 0, 1}, {-3.4f, 6.4f, 1}, 1.5f).Shade();
    s.Dome(Red, {-3.4f, 6.4f, 1}, {1.6f, 1.3f, 1.6f});
    for (float y : {2.0f, 4.2f}) s.Torus(Iron, {-3.4f, y, 1}, 1.5f, 0.08f);
}

void Windmill(Shapes& s) {
    s.sides = 8;
    s.Cone(Cream, {}, AxisY * 7.0f, 3.2f, 2).Shade();
    s.Cone(Red, AxisY * 7.0f, AxisY * 9.4f, 2.6f);
    Door(s, Bark, 2.8f);
    // The sails are drawn lying flat round the hub. The inner turn sets them slantwise, and the
    // outer one of 80 degrees raises them to face the front.
    s.Group({0, 6.6f, 2.9f}, [&] {
         s.Ball(Bark, {}, 0.55f);
         s.Around(4, [&](int) {
              s.Box(Bark, {0, 0, 2.3f}, {0.2f, 0.2f, 4.6f});
              s.Box(Snow, {0.65f, 0, 2.9f}, {1.2f, 0.08f, 3.3f});
          }).Turn({0, 35, 0});
     }).Turn({80, 0, 0});
}

void WaterTower(Shapes& s) {
    s.Around(4, [&](int) {
        s.Rod(Iron, {2.6f, 0, 2.6f}, {1.6f, 6, 1.6f}, 0.22f);
        // Each brace runs from the foot of one leg to the top of the next, and its mirror image
        // completes the cross.
        s.Mirrored([&] { s.Rod(Steel, {2.5f, 0.6f, 2.5f}, {-1.8f, 5, 1.8f}, 0.09f); });
    });
    s.Cylinder(Water, AxisY * 5.6f, AxisY * 9.0f, 2.9f, 0.5f).Shade();
    s.Torus(Snow, AxisY * 7.2f, 2.9f, 0.16f);
    s.Cone(Blue, AxisY * 8.9f, AxisY * 10.6f, 3.2f);
}

void TownHall(Shapes& s) {
    Block(s, Rgb(0xffb199), Snow, {}, 8.4f, 2);
    Door(s, Blue, 4.2f);
    s.Box(Cream, AxisY * 7.0f, {3.6f, 6, 3.6f}).Shade();
    // The layers of the clock end at 1.9, 1.95 and about 2.03, each a little in front of the last
    // and all clear of the tower wall at 1.8.
    s.Around(4, [&](int) {
        s.Cylinder(Gold, {0, 8, 1.7f}, {0, 8, 1.9f}, 1.4f);
        s.Cylinder(Snow, {0, 8, 1.7f}, {0, 8, 1.95f}, 1.15f);
        s.Box(Navy, {0, 8.4f, 2}, {0.16f, 0.9f, 0.06f});
        s.Box(Navy, {0.3f, 8, 2}, {0.7f, 0.16f, 0.06f});
    });
    // Set only now, since it would also make the round clock faces square. The four-sided roof is
    // turned by 45 degrees to line up with the tower.
    s.sides = 4;
    s.Cone(Teal, AxisY * 10.0f, AxisY * 13.0f, 3.1f).Turn({0, 45, 0});
}

void Lido(Shapes& s) {
    s.Box(Snow, AxisY * 0.4f, {9.4f, 0.8f, 8.6f}, 0.25f);
    // Just above the rim at 0.8, so that the two surfaces do not flicker into each other.
    s.Tile(Water, AxisY * 0.82f, {8.2f, 7.4f});
    s.Torus(Red, {2, 0.9f, 1.8f}, 0.7f, 0.28f).Pattern(Wedges(Red, Snow, 8));
    s.Cylinder(Blue, {-2.8f, 0, -2.6f}, {-2.8f, 5, -2.6f}, 1);
    s.Cone(Red, {-2.8f, 5, -2.6f}, {-2.8f, 6.4f, -2.6f}, 1.6f);
    s.Tube(Yellow,
           Smooth({{-2.8f, 4.4f, -2.6f}, {2.6f, 3.8f, -3}, {3, 2.8f, 0}, {-2.4f, 2, -0.6f}, {-2, 0.9f, 2.4f}}, 2),
           0.55f);
}

void Hotel(Shapes& s) {
    Block(s, Rgb(0xffb3c8), Snow, {}, 7.4f, 4);
    Door(s, Teal, 3.7f);
    // A balcony for each storey above the ground floor, 0.3 over the floors at 2, 4 and 6.
    for (float y : {2.3f, 4.3f, 6.3f}) s.Box(Snow, {0, y, 4}, {7.4f, 0.45f, 0.8f});
    s.Extrude(Gold, {0, 9.7f, 1.5f}, StarOutline(1.8f, 0.85f), 0.5f, 0.1f);
}

void FerrisWheel(Shapes& s) {
    constexpr int Cars = 8;
    constexpr float Radius = 4.2f;
    const Vec3 hub{0, 6, 0};
    s.Box(Snow, AxisY * 0.2f, {8, 0.4f, 5}, 0.1f);
    s.Mirrored([&] {
        for (float z : {-1.0f, 1.0f}) s.Rod(Violet, {2.8f, 0, 1.8f * z}, hub + AxisZ * z * 0.6f, 0.22f);
    });
    s.Torus(Pink, hub, Radius, 0.18f).Turn({90, 0, 0});
    s.Ball(Gold, hub, 0.8f);
    for (int car = 0; car < Cars; ++car) {
        // The spokes turn about the hub, but the cars are only moved, so they hang upright. Car 2
        // has made a quarter turn and is level with the hub at y = 6.
        const Vec3 at = hub + Euler(0, 0, 360.0f * float(car) / Cars) * AxisY * Radius;
        s.Rod(Snow, hub, at, 0.09f);
        s.Box(std::array{Red, Yellow, Teal, Blue}[car % 4], at - AxisY * 0.5f, {1.3f, 1.1f, 1.3f}, 0.25f);
    }
}

void Aquarium(Shapes& s) {
    s.Cylinder(Snow, {}, AxisY * 2.6f, 4.5f, 0.2f).Shade();
    s.Dome(Water, AxisY * 2.6f, {4.1f, 2.6f, 4.1f});
    Door(s, Blue, 4.4f);
    s.Ellipsoid(Orange, {0, 6.2f, 0}, {2.2f, 1.3f, 0.9f});
    s.Extrude(Red, {1.8f, 6.2f, 0}, {{0, 0}, {1.7f, -1.1f}, {1.7f, 1.1f}}, 0.3f);
    s.Ball(Navy, {-1.2f, 6.6f, 0.66f}, 0.22f);
}

void Bank(Shapes& s) {
    s.Box(Stone, AxisY * 0.3f, {9.4f, 0.6f, 8.6f});
    s.Box(Cream, {0, 2.6f, -1}, {8, 4.4f, 5.6f}).Shade();
    for (float x : {-3.6f, -1.3f, 1.3f, 3.6f}) s.Cylinder(Snow, {x, 0.6f, 3.4f}, {x, 4.8f, 3.4f}, 0.42f);
    // Rests on the columns and the hall, which both end at 4.8, and peaks at 4.8 + 2.2 = 7.
    s.Extrude(Teal, {0, 4.8f, 0}, {{-4.8f, 0}, {4.8f, 0}, {0, 2.2f}}, 8.2f, 0.1f);
    s.Cylinder(Gold, {0, 5.7f, 4}, {0, 5.7f, 4.4f}, 0.9f, 0.1f);
    Door(s, Bark, 1.8f);
}

void Stadium(Shapes& s) {
    s.sides = 24;
    s.Lathe(Snow, {}, {{4.3f, 0}, {5, 3}, {4.7f, 3.1f}}).Shade();
    // The stands slope inwards from the rim of the outer wall down to a radius of 2.9, where the
    // pitch, with a radius of 3, covers their lower edge.
    s.Lathe(Red, {}, {{4.7f, 3.1f}, {2.9f, 1}}).Pattern(Wedges(Red, Yellow, 12));
    s.Disc(Green, AxisY * 1.02f, 3);
    s.Disc(Snow, AxisY * 1.06f, 1, 0.85f);
    Door(s, Blue, 4.5f);
    s.Around(4, [&](int) {
        s.Rod(Iron, {3.9f, 0, 3.9f}, {3.9f, 5.4f, 3.9f}, 0.14f);
        s.Box(Cream, {3.9f, 5.6f, 3.9f}, {1.4f, 0.8f, 0.4f}, 0.1f).Turn({0, 45, 0});
    });
}

void Observatory(Shapes& s) {
    s.Cylinder(Rgb(0xbfa8ff), {}, AxisY * 3.6f, 4).Shade();
    s.Torus(Navy, AxisY * 3.6f, 4, 0.25f);
    s.Dome(Snow, AxisY * 3.6f, Vec3(3.8f));
    s.Cone(Navy, {0, 5, 0}, {2.6f, 8.4f, 2.4f}, 0.6f, 1);
    Door(s, Yellow, 3.9f);
}

void Skyscraper(Shapes& s) {
    // Each base is the top of the block below: 3 storeys of 2 make 6, the next 3 make 12, and the
    // last one 14, where the spire begins.
    Block(s, Blue, Snow, {}, 8, 3);
    Block(s, Blue, Snow, AxisY * 6.0f, 5.6f, 3);
    Block(s, Blue, Gold, AxisY * 12.0f, 3.5f, 1);
    s.Cone(Gold, AxisY * 14.0f, AxisY * 17.0f, 0.5f);
    Door(s, Gold, 4);
}

void Rocket(Shapes& s) {
    s.Cylinder(Iron, {}, AxisY * 0.6f, 4.4f, 0.15f);
    s.Lathe(Snow, {}, {{1.2f, 1.2f}, {2, 4}, {2.1f, 7}, {1.6f, 10}}).Shade(0.88f);
    s.Lathe(Red, {}, {{1.6f, 10}, {1, 11.7f}, {0, 13}});
    // Turned by 45 degrees as a group, so that no fin stands in front of the porthole.
    s.Around(4, [&](int) {
         s.Extrude(Red, {}, {{1.3f, 2}, {3.6f, 0.6f}, {3.3f, 3}, {1.9f, 5.4f}}, 0.35f);
     }).Turn({0, 45, 0});
    s.Cylinder(Navy, {0, 7.4f, 1.5f}, {0, 7.4f, 2.15f}, 0.95f);
    s.Cylinder(Glass, {0, 7.4f, 1.5f}, {0, 7.4f, 2.2f}, 0.7f);
}

void Flats(Shapes& s) {
    Block(s, Orange, Snow, {-2, 0, -1.6f}, 5.2f, 5);
    Block(s, Yellow, Red, {2, 0, 1.6f}, 5.2f, 3);
}

void HallOfFame(Shapes& s) {
    Block(s, Violet, Gold, {}, 8, 2);
    Door(s, Gold, 4);
    // Stands on the cornice, which ends at 4 + 0.2 = 4.2, so the trophy's top comes to 11.2, the
    // height given to Make.
    Enlarged(s, Trophy, 7, AxisY * 4.2f);
}

/// Scaled to exactly this height, so that it is whole just when it is paid for.
Landmark Make(std::string name, float height, std::function<void(Shapes&)> build) {
    // Builds the model once just to measure its top, then stretches it in y alone, so the
    // footprint stays as drawn. IceCreamParlour reaches 4.45 + 5.4 + 0.35 = 10.2 and is pressed to
    // 10. The model must rise above y = 0, since its top is the divisor.
    return {std::move(name), height, Shapes::MakeExact([=](Shapes& s) {
                Shapes draft;
                build(draft);
                const MeshData mesh = draft.Finish();
                s.Add(mesh).Scale({1, height / mesh.Measure().max.y, 1});
            })};
}

}  // namespace

std::span<const Landmark> Landmarks() {
    // Built on the first call and kept until the program ends, so pointers and references to its
    // elements stay valid. MapPlan relies on this.
    static const Landmark all[] = {
        Make("Cottage", 7.2f,
             [](Shapes& s) {
                 House(s, {Rgb(0x8fe3cf), Red, Roof::Gable, 1});
             }),
        Make("Bakery", 9, Bakery),
        Make("IceCreamParlour", 10, IceCreamParlour),
        Make("Barn", 7.7f, Barn),
        Make("Gym", 7.9f, Gym),
        Make("Windmill", 10.8f, Windmill),
        Make("WaterTower", 10.6f, WaterTower),
        Make("TownHall", 13, TownHall),
        Make("BeachHut", 6.5f, [](Shapes& s) { Enlarged(s, Hut, 6.5f); }),
        Make("SurfShop", 8.9f, SurfShop),
        Make("JuiceBar", 10, JuiceBar),
        Make("Lido", 6.4f, Lido),
        Make("Aquarium", 7.5f, Aquarium),
        Make("Hotel", 11.5f, Hotel),
        Make("Lighthouse", 14, [](Shapes& s) { Enlarged(s, Lighthouse, 14); }),
        Make("FerrisWheel", 10.4f, FerrisWheel),
        Make("Diner", 7.8f, Diner),
        Make("Bank", 7, Bank),
        Make("Stadium", 6, Stadium),
        Make("Observatory", 9, Observatory),
        Make("Flats", 10.2f, Flats),
        Make("Rocket", 13, Rocket),
        Make("Skyscraper", 17, Skyscraper),
        Make("HallOfFame", 11.2f, HallOfFame),
    };
    return all;
}

const Landmark& LandmarkNamed(std::string_view name) {
    // The match is exact, including case, and the first one wins if a name occurs twice.
    const auto found = std::ranges::find(Landmarks(), name, &Landmark::name);
    if (found == Landmarks().end()) throw std::invalid_argument("No landmark is named " + std::string(name));
    return *found;
}

}  // namespace Content
