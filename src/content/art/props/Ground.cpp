/*
 * Makes textured ground, coastlines and the unseen colliders round an area. Ground picks a Pattern
 * by surface, builds the mesh and lays the pattern over it by position; water also gets a Current
 * that slides it. The painters work on one square tile and pass what may cross an edge through
 * Tiled, so that the tile repeats without seams. The Shore methods all derive from At, so the
 * sand, foam and shallows follow the same coast.
 */
#include "content/art/props/Ground.h"

#include "content/art/paint/Painter.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

using namespace Art;
using namespace Engine;

namespace Props {
namespace {

constexpr float Side = 256;

Color Tone(float lightness) { return White.Shaded(lightness); }
Vec2 Anywhere(Rng& rng) { return {rng.Value() * Side, rng.Value() * Side}; }

/// What runs off one edge comes back in at the other.
void Tiled(Painter& p, const Region& region, Color color, float blur = 0) {
    // Draws nine copies, one tile apart. A circle at x = 250 with radius 34 runs to 284, and its
    // copy at x = -6 fills the missing part up to 28.
    for (float x : {-Side, 0.0f, Side})
        for (float y : {-Side, 0.0f, Side}) p.Fill(region.Moved({x, y}), color, blur);
}

void Courses(Painter& p, Rng& rng, Vec2 block, float cornerRadius, Color joint) {
    p.FillAll(joint);
    // Odd rows shift by half a block. With blocks of 64 the centres are 0, 64, 128, 192 and then
    // 32, 96, 160, 224. Side has to be a multiple of the block's width and hold an even number of
    // rows, or the courses would not meet across the seam.
    for (int row = 0; row < int(Side / block.y); row++)
        for (float x = row % 2 ? block.x / 2 : 0; x < Side; x += block.x) {
            float tone = rng.Range(0.93f, 1.0f);
            Tiled(p, Region::Box({x, (float(row) + 0.5f) * block.y}, block - 2.5f, cornerRadius),
                  {tone, tone * tone, tone * tone});
        }
}

void Paving(Painter& p, Rng& rng) { Courses(p, rng, {64, 64}, 9, Rgb(0xdcd0c8)); }
void Planks(Painter& p, Rng& rng) { Courses(p, rng, {256, 32}, 2, Rgb(0xb0988c)); }
void Rubber(Painter& p, Rng&) {
    p.FillAll(Tone(0.86f));
    for (int i = 0; i < 4; i++)
        p.Fill(Region::Box(Vec2(i % 2, i / 2) * 128.0f + 64.0f, Vec2(125), 6), Tone(i % 3 ? 1 : 0.94f));
}

void Grass(Painter& p, Rng& rng) {
    p.FillAll(Tone(0.94f));
    for (int i = 0; i < 14; i++)
        Tiled(p, Region::Circle(Anywhere(rng), rng.Range(14.0f, 34.0f)), i % 2 ? Color{1, 1, 0.9f} : Tone(0.9f), 16);
    for (int i = 0; i < 30; i++) {
        Vec2 root = Anywhere(rng);
        Tiled(p, Region::Line({root + Vec2(-3, -6), root, root + Vec2(3, -7)}, 1.8f), Tone(0.8f));
    }
}

void Sand(Painter& p, Rng& rng) {
    p.FillAll(Tone(0.98f));
    for (int i = 0; i < 22; i++) {
        Vec2 at = Anywhere(rng);
        Tiled(p, Region::Bend(at, at + Vec2(20, 12), at + Vec2(44, 0), 4), Rgb(0xf2e8dc), 4);
    }
    for (int i = 0; i < 70; i++)
        Tiled(p, Region::Circle(Anywhere(rng), rng.Range(0.8f, 1.7f)), i % 3 ? Rgb(0xe2d2c0) : White);
}

void Water(Painter& p, Rng& rng) {
    p.FillAll(Rgb(0xb4e6f4));
    for (int i = 0; i < 16; i++) {
        Vec2 at = Anywhere(rng);
        Tiled(p, Region::Ellipse(at + Vec2(16, 30), {34, 14}), Rgb(0xa0dcf2), 10);
        Tiled(p, Region::Bend(at, at + Vec2(13, -12), at + Vec2(28, 0), 4), White, 2);
    }
}

struct Pattern {
    TextureRef texture;
    float metres;

    Pattern(void (*paint)(Painter&, Rng&), float metres) : metres(metres) {
        // Captures the painter function by value, so the lambda does not depend on this
        // constructor's arguments when it runs.
        texture = Texture::Make([paint] {
            Painter painter{Vec2(Side)};
            Rng rng;
            paint(painter, rng);
            return painter.Finish();
        });
        texture->repeats = true;
    }
};

/// Slides the pattern of its object's mesh.
class Current final : public Component {
    void Update() override {
        // Wrapping at 1 is a shift by one whole tile, so nothing jumps when it happens, about
        // every 83 seconds, and the offset stays small however long the game runs.
        Get<MeshRenderer>()->material.textureOffset = {Repeat(0.012f * Time::Now(), 1),
                                                       0.015f * std::sin(0.8f * Time::Now())};
    }
};

}  // namespace

ObjectRef Ground(ObjectRef parent, std::string name, Surface surface, std::function<void(Shapes&)> build) {
    // Indexed by Surface, so the order has to match the enum. Built once, on the first call.
    static const Pattern patterns[]{{Paving, 4.8f}, {Grass, 9}, {Sand, 8}, {Planks, 4}, {Rubber, 3}, {Water, 20}};
    const Pattern& pattern = patterns[int(surface)];
    MeshRef mesh = Mesh::MakeLevels([build = std::move(build), metres = pattern.metres] {
        Shapes shapes;
        build(shapes);
        MeshData data = shapes.Finish();
        // Seen from above, one tile covers `metres`: at 4.8, a vertex at x = 9.6 gets u = 2.
        // Height plays no part, so steep faces would show the pattern stretched.
        for (Vertex& v : data.vertices) v.uv = Vec2(v.position.x, v.position.z) / metres;
        return std::vector{data};
    });
    ObjectRef ground = parent->AddChild(std::move(name));
    ground->Add<MeshRenderer>(mesh, Material{.texture = pattern.texture, .castsShadow = false, .rim = 0});
    if (surface == Surface::Water) ground->Add<Current>();
    return ground;
}

// The direction has to be of unit length, since it is multiplied by the distance. The waves move
// the line by less than 0.95 either way, and as 5 and 9 are whole numbers they close after a full
// turn. With radii.x = 20 and phase 0, the direction (1, 0) gives 20.35 from the middle.
Vec2 Shore::At(Vec2 direction, float out) const {
    const float bearing = std::atan2(direction.y, direction.x) + phase;
    return middle + direction * (radii + out + 0.6f * std::sin(5 * bearing) + 0.35f * std::cos(9 * bearing));
}

std::vector<Vec2> Shore::Line(int points, float out) const {
    std::vector<Vec2> line;
    line.reserve(points);
    for (int i = 0; i < points; i++)
        line.push_back(
            At({std::cos(2 * Pi * float(i) / float(points)), std::sin(2 * Pi * float(i) / float(points))}, out));
    return line;
}

Shapes::Piece Shore::Strip(Shapes& s, Color color, Vec2 outer, Vec2 inner) const {
    // Turned on a ring far larger than the strip is wide, then bent onto the shore.
    constexpr float Ring = 100;
    s.sides = 64;
    // An outer.x of 2 is turned at radius 102, and taking Ring off again gives At its 2 metres
    // out. The lambda holds `this`, so the Shore has to live until the warp has run.
    return s.Lathe(color, {}, {{Ring + outer.x, outer.y}, {Ring + inner.x, inner.y}}).Warp([this](Vec3 p) {
        const float radius = glm::length(Flat(p));
        const Vec2 at = At(Vec2(p.x, p.z) / radius, radius - Ring);
        return Vec3(at.x, p.y, at.y);
    });
}

void Shore::Beach(Shapes& s, Color sand, float seaLevel) const {
    s.Patch(sand, {}, Line(64));
    Strip(s, Rgb(0xe9c583), {2, seaLevel}, {0, 0}).FadeTo(sand);
    // Foam lies over the edge of the wet sand at 2, and above the shallows, which rise to only
    // seaLevel + 0.04 there.
    Strip(s, White.Shaded(1.1f), {2.3f, seaLevel + 0.05f}, {1.6f, seaLevel + 0.06f});
}

void Shore::Shallows(Shapes& s, Color sea, float seaLevel) const {
    Strip(s, sea, {10, seaLevel + 0.01f}, {2, seaLevel + 0.04f}).FadeTo(Rgb(0xa8ffe8));
}

ObjectRef Enclosure(ObjectRef parent, const std::vector<Vec2>& outline) {
    constexpr float WallHeight = 6, Thickness = 1;
    ObjectRef enclosure = parent->AddChild("Enclosure");
    Bounds floor;
    for (std::size_t i = 0; i < outline.size(); i++) {
        Vec2 next = outline[(i + 1) % outline.size()];
        Vec3 from{outline[i].x, 0, outline[i].y}, to{next.x, 0, next.y};
        ObjectRef wall = enclosure->AddChild("Wall");
        wall->SetLocalPose((from + to) / 2.0f, LookRotation(to - from));
        // The extra Thickness makes neighbouring walls overlap at the corners. Two equal points in
        // a row would leave the wall no direction to face.
        Collider::AddBox(wall, {Thickness, WallHeight, glm::distance(from, to) + Thickness}, AxisY * WallHeight / 2.0f);
        floor.Add(from);
    }
    // Covers the whole rectangle round the outline, even where the outline cuts in. An outline of
    // 20 by 10 gives a box of 21 by 1 by 11, lowered by half its thickness so that its top is at y
    // = 0.
    Collider::AddBox(enclosure->AddChild("Floor"), 2.0f * floor.Extents() + Thickness,
                     floor.Center() - AxisY * Thickness / 2.0f);
    return enclosure;
}

}  // namespace Props
