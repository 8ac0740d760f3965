/*
 * Paints and models the game's balloons and offers them as three templates: pumped, carried and
 * loose. All three get their rubber from Add, which shares one mesh and gives each balloon a
 * material of its own. Designs feeds both Skins and Colors, so an index means the same balloon in
 * each. Strains and Rises add the movement and find what they follow by climbing the object tree,
 * so the nesting of a template matters.
 */
#include "content/art/balloons/Balloons.h"

#include "content/art/paint/Painter.h"
#include "content/art/props/Prop.h"
#include "content/art/theme/Theme.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/UiBattleTime.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Balloons {

namespace {

enum class Print { Spots, Gores, Stars, Zigzag, Hearts };

// The order is shared by Skins and Colors; a new design lengthens both.
constexpr struct Design {
    Color rubber;
    Color ink;
    Print print;
} Designs[] = {
    {Red, Snow, Print::Spots},     {Blue, Yellow, Print::Stars}, {Yellow, Orange, Print::Gores},
    {Green, Snow, Print::Zigzag},  {Pink, Snow, Print::Hearts},  {Violet, Gold, Print::Stars},
    {Orange, Cream, Print::Spots}, {Teal, Snow, Print::Gores},   {Water, Pink, Print::Zigzag},
    {Snow, Red, Print::Hearts},    {Shoot, Leaf, Print::Spots},  {Navy, Water, Print::Stars},
};

/// One repeat of the print; it goes this many times round.
constexpr int Repeats = 5;

// Paints one repeat of the print. Whatever crosses the left edge must meet its other half at the
// right, since the picture is laid side by side round the balloon.
Bitmap PaintSkin(const Design& design) {
    Painter p({64, 180}, 2, design.rubber);
    auto heart = [](Vec2 at, float size) { return Region::Polygon(HeartOutline(size)).Moved(at); };
    if (design.print == Print::Gores) p.Fill(Region::Box({32, 90}, {30, 200}), design.ink);
    // The line runs from x = -32 to 96, past both edges, and has the same height at 0 and 64, so
    // the zigzag joins up with the next repeat.
    if (design.print == Print::Zigzag)
        for (float y : {78.0f, 112.0f})
            p.Fill(Region::Line({{-32, y + 16}, {0, y}, {32, y + 16}, {64, y}, {96, y + 16}}, 12), design.ink);
    // Marks at x = 0 and x = 64 are two halves of one mark, cut by the edge. They are drawn at
    // three quarters: a spot has radius 14 in the middle and 10.5 at the edges.
    for (Vec2 at : {Vec2(32, 104), {0, 68}, {64, 68}, {0, 138}, {64, 138}}) {
        const float size = at.x == 32 ? 1 : 0.75f;
        if (design.print == Print::Spots) p.Fill(Region::Circle(at, 14 * size), design.ink);
        if (design.print == Print::Stars) p.Fill(Region::Star(at, 18 * size, 8 * size).Grown(2), design.ink);
        if (design.print == Print::Hearts) p.Fill(heart(at, 36 * size), design.ink);
    }
    return p.Finish();
}

// Turns a profile round the vertical axis into a grid of rings, then adds the knot. Rubber(10, 8)
// makes 11 by 9 = 99 vertices and 80 quads before the knot; more sides and rings only make it
// smoother.
MeshData Rubber(int sides, int rings) {
    constexpr float Neck = 0.03f;
    MeshData mesh;
    auto profile = [](float t) {
        // The cosine runs from 0 to 1 and packs the rings closer towards both ends, where the
        // outline curves most.
        const float fromBottom = (1 - std::cos(t * Pi)) / 2;
        // Narrows the lower half into a pear: the factor is 0.45 at the neck, about 0.86 halfway
        // up and 1 at the top.
        const float taper = 1 - 0.55f * (1 - fromBottom) * (1 - fromBottom);
        return Vec2(Radius * 1.1f * std::sin(t * Pi) * taper, Neck + (Height - Neck) * fromBottom);
    };
    for (int ring = 0; ring <= rings; ++ring) {
        const float t = float(ring) / float(rings);
        // The slope is taken from points on both sides of t. At the ends one of them lies outside
        // 0 to 1, where the profile mirrors itself, so the normals there point straight down and
        // straight up.
        const Vec2 at = profile(t), along = profile(t + 0.01f) - profile(t - 0.01f);
        // The last column repeats the first in place but not in texture: its u ends at 5 rather
        // than 0, which one shared vertex could not hold.
        for (int side = 0; side <= sides; ++side) {
            const float u = float(side) / float(sides);
            const Vec3 out{std::sin(2 * Pi * u), 0, std::cos(2 * Pi * u)};
            mesh.vertices.push_back({out * at.x + AxisY * at.y,
                                     glm::normalize(out * along.y - AxisY * along.x),
                                     {u * Repeats, 0.01f + t * 0.98f}});
            // The last ring and column only close the grid; no quad starts from them.
            if (ring == rings || side == sides) continue;
            // Each ring holds sides + 1 vertices. With 10 sides, side 3 of ring 2 is vertex 25,
            // and the one above it is 36.
            const std::uint32_t a = ring * (sides + 1) + side, above = a + sides + 1;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, above, a + 1, above + 1, above});
        }
    }
    Shapes knot;
    knot.sides = 8;
    // The knot reaches up to 0.04 while the rubber starts at 0.03, so they overlap and leave no
    // gap.
    knot.Lathe(White.Shaded(0.85f), {}, {{0, 0}, {0.018f, 0}, {0.008f, 0.018f}, {0.016f, 0.04f}});
    mesh.Append(knot.Finish());
    // How far a flat side falls short of the true circle: about 4.9% of the radius with 10 sides,
    // 0.4% with 35.
    mesh.error = Radius * (1 - std::cos(Pi / float(sides)));
    return mesh;
}

// Makes the pumped rubber wobble like a spring whenever the balloon grows, and tremble and glow
// red as it nears bursting. It must sit on a child of the template's root, because the size comes
// from the object two levels up.
class Strains final : public Component {
    void LateUpdate() override {
        constexpr float PairLean = 39, Stiffness = 260, Damping = 11;
        const Object& anchor = *Owner().Parent()->Parent();
        const float size = anchor.LocalScale().x;
        // Growth since the last frame as a share of the size, so 1 to 1.02 gives about 0.02.
        // Shrinking counts as nothing, and the cap keeps a sudden jump from throwing the spring
        // too far.
        const float swelling = std::clamp((size - std::exchange(lastSize, size)) / size, 0.0f, 0.03f);
        // Growth is a kick and is not scaled by the frame time; the pull back and the damping are.
        // The damping is well below the critical value of about 32, so the rubber swings a few
        // times before it rests.
        bulgeSpeed += swelling * 22 - (bulge * Stiffness + bulgeSpeed * Damping) * Time::Delta();
        // Using the speed just updated keeps so stiff a spring steady at usual frame rates.
        bulge += bulgeSpeed * Time::Delta();

        const PumpBalloon& pump = *Owner().GetInParents<PumpBalloon>();
        const float strain = pump.isShieldBalloon ? 0 : InverseLerp(UiBattleTime::WarningShare, 1, pump.power);
        // The position shifts the phase, so balloons side by side do not move in step.
        const float time = Time::Now() + Position().x;
        const float wide = bulge + 0.05f * strain * std::sin(time * 42);
        // In a pair the first child leans one way and the other the opposite way, which keeps them
        // apart.
        const float lean = !pump.isDoubleBalloon ? 0 : Owner().Parent()->SiblingIndex() == 0 ? PairLean : -PairLean;
        Owner().SetLocalScale({1 + wide, 1 - wide, 1 + wide});
        Owner().SetLocalEuler({-8 + 2 * std::sin(time * 1.3f), 0, lean + 4 * std::sin(time * 1.7f)});
        // A shield pulses blue between 0.15 and 0.65. Otherwise the red is scaled by strain, so it
        // stays dark until the warning share is passed.
        Get<MeshRenderer>()->material.emission =
            pump.isShieldBalloon ? Rgb(0x3070b0).Shaded(0.4f + 0.25f * std::sin(time * 4))
                                 : Rgb(0xff2010).Shaded(strain * (0.3f + 0.2f * std::sin(time * 14)));
    }

    float lastSize = 1;
    float bulge = 0;
    float bulgeSpeed = 0;
};

/// Turns the hand's hold, two levels up, so that all its balloons rise from it.
class Rises final : public Component {
    void LateUpdate() override {
        const float time = Time::Now() + Position().x;
        // The whole rotation is worked out afresh from the time, so several balloons on one hold
        // overwrite each other and their turns do not add up.
        Owner().Parent()->Parent()->SetRotation(Euler(4 * std::sin(time * 1.6f), 90, 4 * std::sin(time * 1.1f)));
    }
};

}  // namespace

// Two layers: 34 scraps that fly out, flutter and sink, and a single ring that stays in place and
// spreads for 0.3 seconds.
const Fx::Recipe Burst("BalloonBurst", [] {
    return std::vector<ParticleStyle>{{.texture = Fx::Textures::Puff(),
                                       .burst = 34,
                                       .duration = 0.05f,
                                       .area = Vec3(Radius),
                                       .speed = {0.6f, 1.6f},
                                       .life = {0.7f, 1.2f},
                                       .size = {0.05f, 0.11f},
                                       .endSize = 0.5f,
                                       .spin = {-500, 500},
                                       .flutter = 2,
                                       .gravity = 0.9f,
                                       .drag = 3},
                                      {.texture = Fx::Textures::Ring(),
                                       .fadeFrom = 0.2f,
                                       .burst = 1,
                                       .duration = 0.05f,
                                       .speed = {0, 0},
                                       .life = {0.3f, 0.3f},
                                       .size = {0.4f, 0.4f},
                                       .endSize = 3}};
});

const std::vector<TextureRef>& Skins() {
    // Made on the first call and kept, so later calls share the same textures. They must repeat
    // because u runs up to 5 round the rubber.
    static const std::vector<TextureRef> skins = [] {
        std::vector<TextureRef> painted;
        for (const Design& design : Designs)
            painted.emplace_back(Texture::Make([design] { return PaintSkin(design); }))->repeats = true;
        return painted;
    }();
    return skins;
}

std::vector<Color> Colors() {
    std::vector<Color> colors;
    // A snow balloon is listed by its print instead: the one with red hearts gives red.
    for (const Design& design : Designs) colors.push_back(design.rubber == Snow ? design.ink : design.rubber);
    return colors;
}

Ref<MeshRenderer> Add(ObjectRef parent, std::string name) {
    // Three levels of detail from fine to coarse, built once for all balloons.
    static const MeshRef mesh = Mesh::MakeLevels([] {
        return std::vector{Rubber(35, 22), Rubber(20, 14), Rubber(10, 8)};
    });
    return parent->AddChild(std::move(name))
        ->Add<MeshRenderer>(mesh, Material{.texture = Skins().front(), .gloss = 0.8f, .rim = 0.4f, .outline = 2.5f});
}

const Template& Pumped() {
    static const Template model("PumpedBalloon", [](ObjectRef root) {
        // Tied to the nozzle: the rubber above it does the moving.
        auto body = root->Add<RigidBody>();
        body->isKinematic = body->freezePosition = body->freezeRotation = true;
        // Directly under the root, as Strains expects.
        Add(root, "Rubber")->Owner().Add<Strains>();
        Burst(root, "Burst", AxisY * Height / 2.0f);
    });
    return model;
}

const Template& Carried() {
    // Static, so the lambdas below can use it without a capture.
    static constexpr float String = 0.1f;
    static const MeshRef string = Shapes::MakeExact([](Shapes& s) {
        s.sides = 4;
        s.Rod(Snow, {}, AxisY * String, 0.002f);
    });
    static const Template model("CarriedBalloon", [](ObjectRef root) {
        // On the root, so that two levels up from here is the hand's hold; the balloon must be
        // placed with that nesting.
        root->Add<Rises>();
        // Lifts the neck to the upper end of the string, converted because SetPosition works in
        // world space.
        Add(root, "Rubber")->SetPosition(root->ToWorld(AxisY * String));
        Props::Show(root, "String", string, {.castsShadow = false});
    });
    return model;
}

const Template& Loose() {
    static const Template model("LooseBalloon", [](ObjectRef root) {
        ObjectRef drift = Theme::Spin(root->AddChild("Drift"), {9, 23, 6});
        // Lowered by half its height, so it turns about its middle and not about its neck.
        Add(drift, "Rubber")->Owner().SetLocalPosition(AxisY * -Height / 2.0f);
    });
    return model;
}

}  // namespace Balloons
