#pragma once

#include "engine/render/Mesh.h"

namespace People {

/// 0 at `from` and 1 at `to`, level at both ends; either may be the larger.
float Ramp(float from, float to, float value);

/// Lumps of clay that melt into one smooth surface. Each joins what came before it over a width of `blend`.
class Sculpt {
public:
    using Vec3 = Engine::Vec3;
    static constexpr int AnyGroup = -1;

    // These apply to the lumps added from now on.
    bool mirrored = true;  ///< A lump at +x is at -x too.
    bool carving = false;  ///< Lumps take clay away.
    int group = 0;

    void Lump(Vec3 center, Vec3 radii, float blend);
    void Ball(Vec3 center, float radius, float blend) { Limb(center, radius, center, radius, blend); }
    /// A tapered capsule.
    void Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius, float blend);

    /// To the surface, negative inside.
    float Distance(Vec3 point, int onlyGroup = AnyGroup) const;
    Vec3 Normal(Vec3 point, float step) const;
    /// Where a ray from outside meets the surface, or passes closest to it.
    Vec3 Trace(Vec3 from, Vec3 direction) const;

    /// A closed surface with a vertex in each grid cell that it crosses; it has no normals yet.
    Engine::MeshData Surface(float cell) const;
    /// A copy of `surface` with about this many triangles and smooth normals. Creases narrower than `crease`
    /// are darkened.
    Engine::MeshData Finish(const Engine::MeshData& surface, int triangles, float crease) const;

private:
    struct Piece {
        Vec3 from;
        Vec3 span;
        Vec3 radii;  ///< Of an ellipsoid; a limb keeps its end radii in x and y.
        float blend;
        int group;
        bool isLimb;
        bool mirrored;
        bool carves;

        float Distance(Vec3 point) const;
    };

    void Add(const Piece& piece, Engine::Bounds extent);

    std::vector<Piece> pieces;
    Engine::Bounds bounds;
};

}  // namespace People
