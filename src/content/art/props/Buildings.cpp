/*
 * Builds street scenery from simple shapes: houses and shops, signposts, zone rings and bunting. A
 * building is drawn about the middle of its front wall at ground level, with the front at z = 0
 * and the body behind it, and details are layered forward in steps of a few centimetres so that
 * they do not flicker. `Building::Build` makes shapes alone, which lets the props here reuse it,
 * while `Building::Place` adds the object, its collider and the shop's letters.
 */
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Props {
namespace {

constexpr float GroundFloor = 4.2f;
constexpr float Storey = 2.5f;
constexpr float Depth = 7;
// The middle of a shop's name board. `Build` puts the board there and `Place` the letters, so both
// move together.
constexpr float FasciaHeight = 3.75f;
constexpr Color Glass = Rgb(0x5fb4ec);

void Window(Shapes& s, Vec3 at, Vec2 size) {
    // Frame, glass and bar sit 2 cm apart in depth, in that order. The frame shows 0.15 on every
    // side of the glass.
    s.Pane(Snow, at + AxisZ * 0.03f, size + 0.3f);
    s.Pane(Glass, at + AxisZ * 0.05f, size).FadeTo(Rgb(0xc4ecff));
    s.Pane(Snow, at + AxisZ * 0.07f, {0.08f, size.y});
}

void Awning(Shapes& s, Color color, float width) {
    // An odd number, so both outer stripes have the awning's own colour: a width of 6.4 gives 2 *
    // 4 + 1 = 9.
    int stripes = 2 * int(width / 1.4f) + 1;
    float step = width / float(stripes);
    for (int i = 0; i < stripes; i++) {
        Color stripe = i % 2 ? Snow : color;
        float x = step * (float(i) + 0.5f) - width / 2, half = step / 2;
        // The cloth drops 0.6 while it reaches out 1.2, which gives the length of 1.34 and the
        // tilt of 63.4 degrees. It ends at y = 2.65 and z = 1.2, where the scalloped edge below
        // starts; change these numbers together.
        s.Pane(stripe, {x, 2.95f, 0.6f}, {step, 1.34f}).Turn({-63.4f, 0, 0});
        s.Decal(stripe, {x, 2.65f, 1.2f},
                {{-half, 0}, {-half, -0.18f}, {-half / 2, -0.32f}, {half / 2, -0.32f}, {half, -0.18f}, {half, 0}});
    }
    // A solid wedge just under the cloth closes the awning at its sides and from below. The turn
    // makes its length run along the wall.
    s.Extrude(color, {0, 2.63f, 0}, {{0, 0}, {0, 0.58f}, {-1.16f, 0}}, width).Turn({0, 90, 0});
}

/// With its ridge along z.
void PitchedRoof(Shapes& s, Color wall, Color tiles, float span, float length) {
    // The slope is 0.36 / 0.5 = 0.72, so an overhang of 0.5 ends 0.36 below the wall's top. That
    // is the -0.36 in the tiles' outline, which keeps their underside flat on the gable. A new
    // pitch or overhang needs a new value there.
    float half = span / 2, rise = 0.36f * span, eave = half + 0.5f;
    s.Extrude(wall, {}, {{-half, 0}, {half, 0}, {0, rise}}, length);
    s.Extrude(tiles, {}, {{-eave, -0.36f}, {0, rise}, {eave, -0.36f}, {eave, 0.1f}, {0, rise + 0.5f}, {-eave, 0.1f}},
              length + 0.8f, 0.08f)
        .Shade(0.85f);
}

ObjectRef Lettering(ObjectRef parent, const std::string& text, Vec3 position, Vec2 metres) {
    // The canvas is laid out in its own units, so the font size, 0.66 of the height, is taken
    // after the conversion.
    Vec2 size = metres * Theme::WorldUnitsPerMetre;
    ObjectRef canvas = Theme::WorldCanvas(parent, "Lettering", position, size, false);
    Theme::Text(canvas, "Title", text, 0.66f * size.y, At::Fill())->minFontSize = 20;
    return canvas;
}

const Prop Cottage("Street/House", {}, [](Shapes& s) { Building{}.Build(s); });
const Prop CornerShop("Street/Shop", {},
                      [](Shapes& s) { Building{Yellow, Teal, Building::Roof::Flat, 2, 7, ""}.Build(s); });

}  // namespace

void Building::Build(Shapes& s) const {
    // `height` is the top of the walls: three storeys give 4.2 + 2 * 2.5 = 9.2. The roof stands on
    // it.
    float height = GroundFloor + Storey * float(storeys - 1);
    s.Box(wall, {0, height / 2, -Depth / 2}, {width, height, Depth}).Shade(0.86f);
    s.Box(Stone, {0, 0.2f, -Depth / 2}, {width + 0.12f, 0.4f, Depth + 0.12f});

    // A bay for each full 2.2 of width, spread evenly: a width of 7 gives 3 windows, at -2.33, 0
    // and 2.33. A front narrower than 2.2 gets none upstairs.
    int bays = int(width / 2.2f);
    for (int storey = 1; storey < storeys; storey++) {
        float y = GroundFloor + Storey * (float(storey) - 0.5f);
        for (int bay = 0; bay < bays; bay++) {
            float x = width * ((float(bay) + 0.5f) / float(bays) - 0.5f);
            Window(s, {x, y, 0}, {1, 1.25f});
            s.Box(trim, {x, y - 0.8f, 0.12f}, {1.45f, 0.16f, 0.26f});
        }
    }
    // The outer mirror serves both side walls and the inner one sets two windows on each, before
    // they are turned and moved out to the wall. Upstairs they are level with the front's; on the
    // ground floor their middle is at 4.2 - 0.9 * 2.5 = 1.95.
    s.Mirrored([&] {
        for (int storey = 0; storey < storeys; storey++)
            s.Mirrored([&] {
                 Window(s, {1.6f, GroundFloor + Storey * (float(storey) - (storey ? 0.5f : 0.9f)), 0}, {1, 1.25f});
             })
                .Turn({0, 90, 0})
                .Move({width / 2, 0, -Depth / 2});
        Window(s, {0.31f * width, shopName ? 1.5f : 1.9f, 0}, {shopName ? 0.26f * width : 1.1f, 1.5f});
    });
    s.Decal(Snow, {0, 1.2f, 0.07f}, RoundedOutline({1.6f, 2.7f}, 0.4f));
    s.Decal(trim, {0, 1.15f, 0.09f}, RoundedOutline({1.3f, 2.5f}, 0.3f)).Shade();
    s.Pane(Glass, {0, 1.7f, 0.11f}, {0.7f, 0.7f});
    // Tests for null and not for empty: an empty name still gives a shop with awning and board,
    // and `Place` then leaves out the letters.
    if (shopName) {
        Awning(s, trim, width - 0.6f);
        s.Extrude(trim, {0, FasciaHeight, 0.08f}, RoundedOutline({width - 2, 0.95f}, 0.25f), 0.16f);
    }

    Vec3 top{0, height, -Depth / 2};
    if (roof == Roof::Flat) {
        s.Box(Snow, top, {width + 0.5f, 0.5f, Depth + 0.5f}, 0.12f);
        s.Tile(Lerp(trim, Iron, 0.5f), top + AxisY * 0.27f, {width - 0.4f, Depth - 0.4f});
        // Ends here because the chimney below is meant for a sloping roof.
        return;
    }
    if (roof == Roof::Gable) {
        s.Group(top, [&] { PitchedRoof(s, wall, trim, width, Depth); });
        s.Decal(Snow, {0, height + 0.14f * width, 0.03f}, RoundedOutline(Vec2(0.9f), 0.45f));
        s.Decal(Glass, {0, height + 0.14f * width, 0.05f}, RoundedOutline(Vec2(0.6f), 0.3f));
    } else {
        // The same roof with span and length exchanged, then turned so that the ridge runs along
        // the front.
        s.Group(top, [&] { PitchedRoof(s, wall, trim, Depth, width); }).Turn({0, 90, 0});
    }
    // Starts 0.8 above the walls, inside the roof, so no gap shows under it on the slope.
    s.Box(Stone, top + Vec3(0.28f * width, 1.9f, 0.9f), {0.8f, 2.2f, 0.8f});
}

ObjectRef Building::Place(ObjectRef parent, Vec3 position, float yaw) const {
    // The recipe holds a copy of the plan, so the `Building` itself may be a temporary.
    ObjectRef building = Show(parent, "Building", Shapes::MakeExact([plan = *this](Shapes& s) { plan.Build(s); }));
    building->SetLocalPose(position, Euler(0, yaw, 0));
    // Covers the ground floor alone; upper storeys and roof do not collide.
    Collider::AddBox(building, {width, GroundFloor, Depth}, {0, GroundFloor / 2, -Depth / 2});
    if (shopName && *shopName)
        Lettering(building, shopName, {0, FasciaHeight, 0.2f}, {width - 2.4f, 1})->Add<ShowsWhole>();
    return building;
}

ObjectRef Signpost(ObjectRef parent, const char* emoji, const std::string& title, Color color, Vec3 position) {
    constexpr float Height = 4.1f;
    constexpr float BoardHeight = 1.4f;
    // Grows with the title's bytes: three plain letters give 3.28. Letters that take several bytes
    // in UTF-8 widen the board more.
    float width = 1.9f + 0.46f * float(title.size());
    // It fades by itself, which merged scenery may not.
    if (parent->Peek<StaticBatch>()) parent = parent->Parent();
    ObjectRef sign =
        Show(parent, "Signpost", Shapes::MakeExact([=](Shapes& s) {
                 s.Extrude(Snow, {0, Height, 0}, RoundedOutline({width + 0.24f, BoardHeight}, 0.45f), 0.2f);
                 s.Decal(color.Shaded(0.88f), {0, Height, 0.11f}, RoundedOutline({width, 1.16f}, 0.35f))
                     .FadeTo(Lerp(color, Snow, 0.15f));
                 s.sides = 6;
                 s.Mirrored([&] {
                     s.Lathe(Snow, {width / 2 - 0.3f, 0, -0.1f}, {{0.2f, 0}, {0.09f, 0.3f}, {0.09f, Height}}).Shade();
                 });
             }));
    sign->SetLocalPosition(position);
    for (float side : {-1, 1})
        Collider::AddCylinder(sign, 0.15f, Height, {side * (width / 2 - 0.3f), Height / 2, -0.1f});
    Theme::Icon(Lettering(sign, title, {-0.5f, Height, 0.15f}, {width - 1.3f, 1.05f}), "Icon", emoji,
                At::Left(-102, 0, 100));
    const Vec2 board = Vec2(width + 0.24f, BoardHeight) / 2.0f;
    // The rectangle of the outer board, from 3.4 to 4.8 in height.
    sign->Add<ShowsWhole>()->face = {Vec2(0, Height) - board, Vec2(0, Height) + board};
    return sign;
}

// `radius` must be above 0.34, the combined width of the two rims. The three discs meet without
// overlapping and can share a height, while the star lies on the inner one and is raised by 0.005.
ObjectRef ZoneRing(ObjectRef parent, Color color, Vec3 position, float radius) {
    ObjectRef ring =
        Show(parent, "ZoneRing", Shapes::MakeExact([=](Shapes& s) {
                 constexpr float Lift = MarkingHeight - 0.005f;
                 s.sides = 48;
                 s.Disc(Snow, AxisY * Lift, radius, radius - 0.1f);
                 s.Disc(color, AxisY * Lift, radius - 0.1f, radius - 0.34f);
                 s.Disc(Lerp(color, Snow, 0.3f), AxisY * Lift, radius - 0.34f);
                 s.Patch(Lerp(color, Snow, 0.7f), AxisY * (Lift + 0.005f), StarOutline(0.68f * radius, 0.34f * radius))
                     .Turn({0, 180, 0});
             }),
             {.castsShadow = false});
    ring->SetLocalPosition(position);
    return ring;
}

void Bunting(Shapes& s, Vec3 from, Vec3 to) {
    float length = glm::distance(from, to);
    // The line sags most in the middle, by 0.32 / 4 = 0.08 of its length, and not at all at its
    // ends: 10 m dips 0.8.
    auto along = [&](float t) { return Lerp(from, to, t) - AxisY * (0.32f * length * t * (1 - t)); };
    // Rounds down and then stretches the flags to fill the line; one shorter than 0.7 gets none.
    int flags = int(length / 0.7f);
    for (int i = 0; i < flags; i++) {
        Vec3 a = along(float(i) / float(flags)), b = along(float(i + 1) / float(flags));
        // Half of the flag's top edge, as horizontal run and rise, so that flags tilt with the
        // line and meet at their corners.
        Vec2 half = Vec2(glm::length(Flat(b - a)), b.y - a.y) / 2.0f;
        Color color = std::array{Red, Yellow, Blue, Snow, Green}[i % 5];
        // A second copy, flipped in z, makes the flag visible from behind.
        for (float side : {-1, 1})
            s.Decal(color, (a + b) / 2.0f, {-half, half, {0, -0.6f}})
                .Scale({1, 1, side})
                .Turn({0, Heading(b - a) - 90, 0});
    }
}

}  // namespace Props
