/*
 * Checks generated geometry and painted regions against sizes worked out by hand. Solids are
 * compared by signed volume, which exposes holes and flipped faces as well as wrong dimensions.
 * Props get a broad check of each catalogue entry, and regions are compared by the area of the
 * pixels they cover.
 */
#include "content/art/shapes/Shapes.h"

#include "content/art/paint/Painter.h"
#include "content/art/props/Prop.h"

#include <gtest/gtest.h>

using namespace Art;
using namespace Engine;

namespace {

/// Right only if the surface is closed and every triangle faces outward.
float VolumeOf(const MeshData& mesh) {
    // For a closed surface the choice of apex cancels out. With a hole it does not, so the apex
    // lies away from the origin and from the solids' centre.
    const Vec3 apex{3, -2, 5};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
        // Each triangle adds the signed volume of the tetrahedron it forms with the apex; a
        // triangle facing the wrong way subtracts its share.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
    const Vec3 o{1, 2, 3};
    // A 2 by 2 square without its 1 by 1 corner has area 3, so an extrusion of depth 1 has volume
    // 3.
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        float volume;
        std::function<void(Shapes&)> build;
    } solids[]{
        {"box", 6,
         [&](Shapes& s) {
             s.Box(White, o, {1, 2, 3});
         }},
        {"rounded box", 5.9f,
         [&](Shapes& s) {
             s.Box(White, o, {1, 2, 3}, 0.1f);
         }},
        {"ellipsoid", 8 * Pi,
         [&](Shapes& s) {
             s.Ellipsoid(White, o, {1, 2, 3});
         }},
        {"capsule pointing down", Pi * 10 / 3, [&](Shapes& s) { s.Capsule(White, o, o - 2.0f * AxisY, 1); }},
        {"cone", Pi, [&](Shapes& s) { s.Cone(White, o, o + 3.0f * AxisX, 1); }},
        {"torus", 0.9f * Pi * Pi, [&](Shapes& s) { s.Torus(White, o, 2, 0.5f); }},
        {"tube", 0.0408f * Pi,
         [&](Shapes& s) {
             s.Tube(White, {o, o - 2.0f * AxisZ, o - 4.0f * AxisZ}, 0.1f);
         }},
        {"concave extrusion", 3, [&](Shapes& s) { s.Extrude(White, o, clockwiseL, 1, 0.02f); }},
        {"mirrored, striped and stretched", 4,
         [&](Shapes& s) {
             s.Mirrored([&] { s.Box(White, o, Vec3(1)).Pattern(Props::Wedges(White, Black, 4)); }).Warp([](Vec3 p) {
                 return p * Vec3(1, 2, 1);
             });
         }},
    };
    for (const auto& solid : solids) {
        Shapes shapes;
        shapes.sides = 48;
        solid.build(shapes);
        // Dividing by the expected volume makes the 2% tolerance relative, as strict for the thin
        // tube (about 0.13) as for the ellipsoid (about 25).
        EXPECT_NEAR(VolumeOf(shapes.Finish()) / solid.volume, 1, 0.02f) << solid.name;
    }
}

TEST(Props, EveryPropBuildsSoundGeometry) {
    // An empty catalogue would let the loop below pass without checking a thing.
    ASSERT_FALSE(Props::Prop::Catalogue().empty());
    for (const Props::Prop* prop : Props::Prop::Catalogue()) {
        EXPECT_GT(prop->Shape().TriangleCount(), 0) << prop->model.Name();
        for (const Vertex& v : prop->Shape().vertices) {
            ASSERT_LT(glm::length(v.position), 100) << prop->model.Name();
            ASSERT_NEAR(glm::length(v.normal), 1, 0.01f) << prop->model.Name();
        }
    }
}

TEST(Painter, CoversExactlyTheAreaOfARegionThatIsOnThePicture) {
    // The ring is 100 Pi less 25 Pi. The triangle's 100 doubles through its mirror image. The
    // ellipse is centred on a corner of the picture, so a quarter of its 200 Pi counts.
    const std::pair<Region, float> regions[]{
        {Region::Circle({20, 20}, 10) - Region::Circle({20, 20}, 5), 75 * Pi},
        {Region::Box({20, 20}, {20, 6}).Turned(60, {20, 20}), 120},
        {Region::Polygon({{2, 2}, {12, 2}, {2, 22}}).Mirrored(20), 200},
        {Region::Ellipse({0, 40}, {20, 10}), 50 * Pi},
        {Region::Circle({-30, 90}, 10), 0},
    };
    for (const auto& [region, area] : regions) {
        float covered = 0;
        // At two pixels to the unit, four pixels make one unit of area, hence the division by 4.
        // Partial alpha at the edges counts in proportion.
        for (Color32 pixel : Painter({40, 40}, 2).Fill(region, White).Finish().pixels) covered += pixel.ToColor().a / 4;
        EXPECT_NEAR(covered, area, 1.5f);
    }
}

}  // namespace
