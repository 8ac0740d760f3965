#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace Art {

/// Builds one vertex-coloured mesh out of rounded solids.
///
///     MeshRef stool = Shapes::Make([](Shapes& s) {
///         s.Cylinder(Red, {0, 0.5f, 0}, {0, 0.6f, 0}, 0.25f, 0.04f).Shade();
///         s.Around(3, [&](int) { s.Rod(Steel, {0, 0, 0.22f}, {0, 0.5f, 0.12f}, 0.03f); });
///     });
class Shapes {
public:
    using Vec2 = Engine::Vec2;
    using Vec3 = Engine::Vec3;
    using Color = Engine::Color;

    /// What was just added, to be adjusted at once. Its pivot is the first point that it was given.
    class Piece {
    public:
        Piece& Move(Vec3 offset);
        Piece& Turn(Vec3 euler);
        Piece& Scale(Vec3 factors);
        /// Darkens it toward its bottom, to this share of its colour.
        Piece& Shade(float bottom = 0.78f);
        /// Blends its colour into another toward its top.
        Piece& FadeTo(Color top);
        /// Gives each triangle the colour of its middle, with sharp borders: stripes and panels.
        Piece& Pattern(const std::function<Color(Vec3 fromPivot)>& colorAt);
        /// Moves each vertex, measured from the pivot; `move` must be smooth.
        Piece& Warp(const std::function<Vec3(Vec3)>& move);

    private:
        friend class Shapes;
        Piece(Engine::MeshData& mesh, Vec3 pivot);
        std::span<Engine::Vertex> Vertices() { return std::span(mesh.vertices).subspan(firstVertex); }
        Piece& Apply(const Engine::Mat4& transform);
        Piece& Blend(const std::function<Color(Color, float height)>& recolor);

        Engine::MeshData& mesh;
        Vec3 pivot;
        std::size_t firstVertex;
        std::size_t firstIndex;
    };

    /// Segments round the round solids; 0 chooses by their radius. A Group puts it back when it ends.
    int sides = 0;

    /// A lazy mesh; `build` must be pure.
    static Engine::MeshRef Make(std::function<void(Shapes&)> build);
    /// The same without coarser levels, which would fray flat markings.
    static Engine::MeshRef MakeExact(std::function<void(Shapes&)> build);

    /// 12 triangles when sharp, 44 when rounded, and 116 when `round` is a good part of its size.
    Piece Box(Color color, Vec3 center, Vec3 size, float round = 0);
    Piece Ball(Color color, Vec3 center, float radius) { return Ellipsoid(color, center, Vec3(radius)); }
    Piece Ellipsoid(Color color, Vec3 center, Vec3 radii);
    /// The upper half of an ellipsoid, open below.
    Piece Dome(Color color, Vec3 base, Vec3 radii);
    /// Tapers if given an `endRadius`.
    Piece Capsule(Color color, Vec3 from, Vec3 to, float radius, float endRadius = -1);
    Piece Cylinder(Color color, Vec3 from, Vec3 to, float radius, float round = 0);
    /// A cylinder without ends: the cheapest post or rail.
    Piece Rod(Color color, Vec3 from, Vec3 to, float radius);
    Piece Cone(Color color, Vec3 from, Vec3 to, float radius, float endRadius = 0);
    /// Lying level.
    Piece Torus(Color color, Vec3 center, float radius, float thickness);
    /// Spins (radius, height) points, from the bottom outward and up, round y. Corners sharper than 50 degrees stay so.
    Piece Lathe(Color color, Vec3 base, const std::vector<Vec2>& profile);
    /// Along the points, with closed ends; see Smooth().
    Piece Tube(Color color, const std::vector<Vec3>& path, float radius, float endRadius = -1);
    /// An outline in x and y, which may be concave, made `depth` thick along z.
    Piece Extrude(Color color, Vec3 center, std::vector<Vec2> outline, float depth, float bevel = 0);
    /// Flat and facing up: an outline in x and z, a rectangle, and a disc or ring.
    Piece Patch(Color color, Vec3 center, std::vector<Vec2> outline);
    Piece Tile(Color color, Vec3 center, Vec2 size);
    Piece Disc(Color color, Vec3 center, float radius, float holeRadius = 0);
    /// Flat and facing +z, to lay on a wall: an outline in x and y, and a rectangle.
    Piece Decal(Color color, Vec3 center, std::vector<Vec2> outline);
    Piece Pane(Color color, Vec3 center, Vec2 size);
    Piece Add(const Engine::MeshData& other, Vec3 position = Vec3(0));

    /// All that `build` adds, moved to `position`, as one piece.
    Piece Group(Vec3 position, const std::function<void()>& build);
    /// As built, and again reflected in x.
    Piece Mirrored(const std::function<void()>& build);
    /// `count` times, turned evenly round y.
    Piece Around(int count, const std::function<void(int)>& build);

    Engine::MeshData Finish() { return std::move(mesh); }

private:
    int SidesFor(float radius) const;
    Piece Globe(Color color, Vec3 center, Vec3 radii, float fromTurns);
    Piece Spin(Color color, Vec3 from, Vec3 to, const std::vector<Vec2>& profile);
    void AddFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the rings of `columns` vertices each that were added from `first` on.
    void AddBands(std::size_t first, int columns);
    void AddFace(Color color, const std::vector<Vec2>& outline, Vec3 origin, Vec3 yAxis, Vec3 normal);

    Engine::MeshData mesh;
};

/// Cuts the corners of a path, `times` over; the ends stay.
std::vector<Engine::Vec3> Smooth(std::vector<Engine::Vec3> path, int times = 1);
/// Outlines round the origin, for Extrude and Patch.
std::vector<Engine::Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);
std::vector<Engine::Vec2> HeartOutline(float width);
std::vector<Engine::Vec2> RoundedOutline(Engine::Vec2 size, float cornerRadius);

}  // namespace Art
