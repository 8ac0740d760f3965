/*
 * Models bodies as a signed distance field and turns that field into a mesh. Lumps and limbs are
 * appended to an ordered list, and the distance at a point is found by folding that list from
 * first to last. `Surface` samples the field on a grid and joins up the crossed cells, and
 * `Finish` thins the result and asks the field again for normals and crease shading. The clay must
 * therefore be complete before meshing and unchanged until finishing.
 */
#include "content/art/people/Sculpt.h"

#include <cmath>

using namespace Engine;

namespace People {
namespace {

// Stands for no clay at all. It must exceed real distances by more than a blend width, or it would
// bend the first lump.
constexpr float Far = 1000;
constexpr Color CreaseTint{0.6f, 0.44f, 0.44f};

// Beyond `width` apart this is the plain minimum. Closer in it dips below both, at most by a
// quarter of the width: two equal distances with a width of 0.4 give 0.1 less. The width must be
// above 0, as it is a divisor.
float SmoothMin(float a, float b, float width) {
    float overlap = std::max(width - std::abs(a - b), 0.0f) / width;
    return std::min(a, b) - overlap * overlap * width / 4;
}

/// Distances at the corners of a grid, exact only near the surface.
class Samples {
public:
    Samples(const Sculpt& sculpt, Bounds bounds, float cell) : origin(bounds.min), cell(cell) {
        // Rounds up to whole blocks, with at least one sample more than the cells needed: 10 cells
        // give (10 / 3 + 1) * 3 = 12 samples.
        size = (glm::ivec3((bounds.max - bounds.min) / cell) / Block + 1) * Block;
        // A symmetric grid gives a symmetric surface.
        origin.x = bounds.Center().x - float(size.x - 1) * cell / 2;
        values.resize(std::size_t(size.x) * size.y * size.z);
        ForEach(size / Block, [&](glm::ivec3 block) {
            glm::ivec3 first = block * Block;
            float middle = sculpt.Distance(Place(Vec3(first) + (Block - 1) / 2.0f));
            // A block whose middle is 4.2 cells or more from the surface takes that one distance
            // for its 27 samples, which saves most of the work. Such values still have the right
            // sign and lie beyond the 3-cell cut-off in `FindCrossing`.
            bool near = std::abs(middle) < cell * Block * 1.4f;
            ForEach(glm::ivec3(Block), [&](glm::ivec3 step) {
                values[Index(first + step)] = near ? sculpt.Distance(Place(first + step)) : middle;
            });
        });
    }

    template <class Visit> static void ForEach(glm::ivec3 count, Visit visit) {
        for (int z = 0; z < count.z; ++z)
            for (int y = 0; y < count.y; ++y)
                for (int x = 0; x < count.x; ++x) visit(glm::ivec3(x, y, z));
    }
    // x runs fastest, then y, then z, the same order in which `ForEach` visits.
    std::size_t Index(glm::ivec3 at) const { return (std::size_t(at.z) * size.y + at.y) * size.x + at.x; }
    Vec3 Place(Vec3 at) const { return origin + at * cell; }
    float operator[](glm::ivec3 at) const { return values[Index(at)]; }

    /// The mean of the points where the surface crosses a cell's edges.
    bool FindCrossing(glm::ivec3 at, Vec3& crossing) const {
        // Bits 1, 2 and 4 step along x, y and z. Skipping corners that already have the axis bit
        // visits each of the 12 edges once.
        auto corner = [](int bits) { return glm::ivec3(bits & 1, bits >> 1 & 1, bits >> 2); };
        if (std::abs((*this)[at]) > cell * 3) return false;
        Vec3 sum{0};
        int count = 0;
        for (int bits = 0; bits < 8; ++bits) {
            for (int axis : {1, 2, 4}) {
                if (bits & axis) continue;
                float a = (*this)[at + corner(bits)], b = (*this)[at + corner(bits | axis)];
                if ((a < 0) == (b < 0)) continue;
                // Distances of -0.01 and 0.03 put the crossing a quarter of the way along. The
                // signs differ here, so the divisor is not 0.
                sum += Vec3(corner(bits)) + Vec3(corner(axis)) * (a / (a - b));
                ++count;
            }
        }
        if (count > 0) crossing = Place(Vec3(at) + sum / float(count));
        return count > 0;
    }

    glm::ivec3 size;

private:
    static constexpr int Block = 3;

    Vec3 origin;
    float cell;
    std::vector<float> values;
};

}  // namespace

float Ramp(float from, float to, float value) {
    float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float Sculpt::Piece::Distance(Vec3 point) const {
    if (mirrored) point.x = std::abs(point.x);
    point -= from;
    if (isLimb) {
        // The tiny addend lets a ball, whose span is zero, pass without a division by 0.
        float along = Clamp01(glm::dot(point, span) / (glm::dot(span, span) + 1e-9f));
        return glm::length(point - span * along) - (radii.x + (radii.y - radii.x) * along);
    }
    Vec3 scaled = point / radii;
    float size = glm::length(scaled);
    // Estimates the distance to an ellipsoid; with equal radii it is exact, so a radius of 2 at 3
    // from the centre gives 1. The centre itself would be 0 / 0, hence the early answer.
    return size < 1e-4f ? -radii.x : size * (size - 1) / glm::length(scaled / radii);
}

void Sculpt::Lump(Vec3 center, Vec3 radii, float blend) {
    Add({center, Vec3(0), radii, blend, group, false, mirrored, carving}, {center - radii, center + radii});
}

void Sculpt::Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius, float blend) {
    Add({from, to - from, {fromRadius, toRadius, 0}, blend, group, true, mirrored, carving},
        {glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius)});
}

void Sculpt::Add(const Piece& piece, Bounds extent) {
    pieces.push_back(piece);
    // Carving cannot make the shape larger, so it leaves the bounds alone.
    if (carving) return;
    if (mirrored) extent.min.x = -extent.max.x;
    bounds.Add(extent.Grown(piece.blend / 2));
}

// Order matters: a carving piece cuts what was added before it, and later clay can fill the hole.
// Carving is a smooth maximum, written as a negated minimum. A group without pieces gives `Far`.
float Sculpt::Distance(Vec3 point, int onlyGroup) const {
    float distance = Far;
    for (const Piece& piece : pieces) {
        if (onlyGroup != AnyGroup && piece.group != onlyGroup) continue;
        float own = piece.Distance(point);
        distance = piece.carves ? -SmoothMin(-distance, own, piece.blend) : SmoothMin(distance, own, piece.blend);
    }
    return distance;
}

Vec3 Sculpt::Normal(Vec3 point, float step) const {
    Vec3 slope{0};
    for (Vec3 axis : {AxisX, AxisY, AxisZ})
        slope += axis * (Distance(point + axis * step) - Distance(point - axis * step));
    return Normalized(slope / step);
}

// `direction` should have length 1. Each step covers 0.7 of the distance, because blended and
// ellipsoid distances are estimates and a full step could overshoot. It stops once the distance no
// longer shrinks, which is where a missing ray passes closest.
Vec3 Sculpt::Trace(Vec3 from, Vec3 direction) const {
    constexpr int Steps = 40;
    float last = Far;
    for (int step = 0; step < Steps; ++step) {
        float distance = Distance(from);
        if (distance >= last) break;
        from += direction * distance * 0.7f;
        last = distance;
    }
    return from;
}

MeshData Sculpt::Surface(float cell) const {
    // The margin of two cells keeps the surface off the grid's border, so the mesh closes and the
    // neighbours at `at - u - v` exist.
    Samples grid(*this, bounds.Grown(cell * 2), cell);
    std::vector<std::uint32_t> vertexAt(grid.Index(grid.size - 1) + 1);
    MeshData mesh;
    Samples::ForEach(grid.size - 1, [&](glm::ivec3 at) {
        Vec3 point;
        if (!grid.FindCrossing(at, point)) return;
        // Pulls the averaged point onto the true surface, by at most a third of a cell so that
        // neighbouring vertices do not tangle.
        point -= Normal(point, cell / 4) * glm::clamp(Distance(point), -cell / 3, cell / 3);
        vertexAt[grid.Index(at)] = std::uint32_t(mesh.vertices.size());
        mesh.vertices.push_back({.position = point});

        // Each crossed edge at this cell's lowest corner joins the four cells round it, all of which are done.
        for (int axis = 0; axis < 3; ++axis) {
            glm::ivec3 along{0}, u{0}, v{0};
            along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            bool inside = grid[at] < 0;
            if (inside == (grid[at + along] < 0)) continue;
            // Swapping the two directions reverses the winding, so triangles face outwards
            // whichever end of the edge is inside.
            if (!inside) std::swap(u, v);
            for (glm::ivec3 corner : {at, at - u, at - u - v, at, at - u - v, at - v})
                mesh.indices.push_back(vertexAt[grid.Index(corner)]);
        }
    });
    return mesh;
}

MeshData Sculpt::Finish(const MeshData& surface, int triangles, float crease) const {
    MeshData mesh = surface.Simplified(triangles);
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal = Normal(vertex.position, crease / 5);
        float open = 0;
        // Over flat ground the distance equals the reach and the sum is 1; in a fold, nearby clay
        // makes it smaller. With a crease of 0.1, distances of 0.03 and 0.04 give 0.3 + 0.2 = 0.5,
        // which is half tinted.
        for (float reach : {crease / 2, crease}) open += Distance(vertex.position + vertex.normal * reach) / reach / 2;
        vertex.color = Lerp(CreaseTint, White, InverseLerp(0.15f, 0.85f, open));
    }
    return mesh;
}

}  // namespace People
