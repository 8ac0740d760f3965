/*
 * Turns requests for solids into vertices and indices appended to one mesh. Round solids become a
 * profile that Lathe spins into rings, while flat and prism-like ones become outlines for AddFace
 * and Extrude. A Piece is opened before its vertices are appended and covers everything from there
 * to the end of the mesh, so it must be adjusted before the next solid is added, or that one
 * changes too. Normals are stored before triangles are joined, because AddFacing takes the winding
 * from them.
 */
#include "content/art/shapes/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Engine;

namespace Art {
namespace {

/// The cosine of the sharpest corner that is still shaded smooth.
constexpr float CreaseCosine = 0.64f;

Vec2 Circle(float turns) { return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// A step of (1, 0) gives (0, -1). Along an anticlockwise outline, or a profile running from the
// bottom outward and up, this points out of the solid.
Vec2 RightOf(Vec2 step) { return {step.y, -step.x}; }

void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0;
    // The sum is twice the signed area, positive for an anticlockwise outline. Only its sign
    // matters here.
    for (std::size_t i = 0; i < outline.size(); i++) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

/// The normal at a corner, or the two of a crease. The longer side has more say, so that flat faces stay flat.
std::vector<Vec2> CornerNormals(Vec2 before, Vec2 after) {
    // A zero side marks the end of an open profile, where the other side alone gives the normal. A
    // square corner has a dot product of 0 and gets two normals; a 45 degree bend has 0.71 and
    // gets one.
    if (before == Vec2(0) || after == Vec2(0) || glm::dot(glm::normalize(before), glm::normalize(after)) > CreaseCosine)
        return {glm::normalize(RightOf(before + after))};
    return {glm::normalize(RightOf(before)), glm::normalize(RightOf(after))};
}

void AddArc(std::vector<Vec2>& points, Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    for (int i = 0; i <= steps; i++)
        points.push_back(center + Circle(Lerp(fromTurns, toTurns, float(i) / steps)) * radius);
}

MeshData Built(const std::function<void(Shapes&)>& build) {
    Shapes shapes;
    build(shapes);
    return shapes.Finish();
}

}  // namespace

MeshRef Shapes::Make(std::function<void(Shapes&)> build) {
    return Mesh::Make([build = std::move(build)] { return Built(build); });
}

MeshRef Shapes::MakeExact(std::function<void(Shapes&)> build) {
    return Mesh::MakeLevels([build = std::move(build)] { return std::vector{Built(build)}; });
}

int Shapes::SidesFor(float radius) const {
    // A radius of 0.25 gives 2 * (2 + 3) = 10 sides and a radius of 1 gives 16. Doubling after
    // rounding keeps the automatic count even.
    return sides > 0 ? sides : std::clamp(2 * RoundToInt(2 + 6 * std::sqrt(radius)), 6, 32);
}

void Shapes::AddFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    Vec3 ab = v[b].position - v[a].position, ac = v[c].position - v[a].position;
    Vec3 front = glm::cross(ab, ac);
    // The cross product is twice the area, so comparing it with squared edge lengths makes the
    // test independent of scale. Builders rely on this to drop the empty triangles at poles and
    // between doubled rings.
    bool isSliver = glm::length(front) <= 1e-4f * std::max(glm::dot(ab, ab), glm::dot(ac, ac));
    if (isSliver) return;
    // Winding follows the normals, so callers may pass the corners in either order.
    if (glm::dot(front, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void Shapes::AddBands(std::size_t first, int columns) {
    // Stops at the last ring, which has no partner: with 24 vertices in rings of 8, rows 0 and 8
    // are joined to the next and row 16 is not. The vertices from `first` on must therefore be
    // whole rings in order, with nothing else after them.
    for (auto row = std::uint32_t(first); row + columns < mesh.vertices.size(); row += columns)
        for (int column = 0; column < columns; column++) {
            std::uint32_t a = row + column, b = row + (column + 1) % columns;
            AddFacing(a, b, b + columns);
            AddFacing(a, b + columns, a + columns);
        }
}

void Shapes::AddFace(Color color, const std::vector<Vec2>& outline, Vec3 origin, Vec3 yAxis, Vec3 normal) {
    auto first = std::uint32_t(mesh.vertices.size());
    for (Vec2 p : outline) mesh.vertices.push_back({origin + AxisX * p.x + yAxis * p.y, normal, {}, color});

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Clips ears until two points remain. `misses` counts failed corners in a row, so an outline
    // that crosses itself ends the loop after one fruitless round instead of hanging. The outline
    // must be anticlockwise for the ear test.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        auto before = left[(at + left.size() - 1) % left.size()], after = left[(at + 1) % left.size()];
        Vec2 a = outline[before], b = outline[left[at]], c = outline[after];
        // An ear is a corner that does not bend inward and has no remaining point inside its
        // triangle. A point on the closing edge from c to a also blocks it, except one that
        // coincides with an end. Straight corners pass, and AddFacing then drops their empty
        // triangle.
        bool isEar = Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                         Vec2 p = outline[other];
                         return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 &&
                                p != a && p != c;
                     });
        misses = isEar ? 0 : misses + 1;
        if (!isEar) continue;
        AddFacing(first + before, first + left[at], first + after);
        left.erase(left.begin() + std::ptrdiff_t(at));
    }
}

Shapes::Piece Shapes::Box(Color color, Vec3 center, Vec3 size, float round) {
    if (round <= 0) return Extrude(color, center, RoundedOutline(size, 0), size.z);

    Piece piece(mesh, center);
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    // Half the size of the inner box, on whose corners the rounding is centred. Capping `round` at
    // half the shortest side keeps it from going negative.
    Vec3 core = size / 2.0f - round;
    int steps = round > 0.12f * std::max({size.x, size.y, size.z}) ? 2 : 1;
    int perCorner = steps + 1;
    // Rows climb from straight down to straight up, and the level row occurs twice, once for each
    // half. With one step the tilts are -0.25, 0, 0 and 0.25 turns. Columns repeat their bearing
    // at each change of corner in the same way, and these repeats span the flat sides.
    for (int row = 0; row < 2 * perCorner; row++)
        for (int column = 0; column < 4 * perCorner; column++) {
            int half = row / perCorner, corner = column / perCorner;
            Vec2 tilt = Circle(float(row - half - steps) / (4 * steps));
            Vec2 bearing = Circle(float(column - corner) / (4 * steps));
            Vec2 side = glm::sign(Circle((corner + 0.5f) / 4));
            Vec3 normal{bearing.x * tilt.x, tilt.y, bearing.y * tilt.x};
            mesh.vertices.push_back(
                {center + core * Vec3(side.x, 2 * half - 1, side.y) + normal * round, normal, {}, color});
        }
    AddBands(piece.firstVertex, 4 * perCorner);
    // In the first and last rows the vertices of one corner coincide, so one from each corner is
    // enough to close the flat lid with two triangles.
    for (auto lid :
         {std::uint32_t(piece.firstVertex), std::uint32_t(mesh.vertices.size() - 4 * std::size_t(perCorner))}) {
        AddFacing(lid, lid + perCorner, lid + 2 * perCorner);
        AddFacing(lid, lid + 2 * perCorner, lid + 3 * perCorner);
    }
    return piece;
}

Shapes::Piece Shapes::Lathe(Color color, Vec3 base, const std::vector<Vec2>& profile) {
    Piece piece(mesh, base);
    int around = SidesFor(std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x);
    std::size_t last = profile.size() - 1;
    // A closed profile takes its end normals from across the seam. An open one uses the end point
    // as its own neighbour, which gives CornerNormals a zero side. The profile needs at least two
    // distinct points.
    bool isLoop = glm::distance(profile[0], profile[last]) < 1e-5f;
    for (std::size_t i = 0; i <= last; i++) {
        Vec2 p = profile[i];
        Vec2 previous = i > 0 ? profile[i - 1] : isLoop ? profile[last - 1] : p;
        Vec2 next = i < last ? profile[i + 1] : isLoop ? profile[1] : p;
        for (Vec2 normal : CornerNormals(p - previous, next - p)) {
            // On the axis a nearly upright normal is straightened, so that a dome's top shades as
            // one point. A steep cone's tip keeps a separate slanted normal for each side.
            bool isPole = p.x < 1e-5f && std::abs(normal.y) > 0.85f;
            if (isPole) normal = {0, glm::sign(normal.y)};
            for (int side = 0; side < around; side++) {
                Vec2 out = Circle(float(side) / around);
                mesh.vertices.push_back({base + Vec3(out.x * p.x, p.y, out.y * p.x),
                                         {out.x * normal.x, normal.y, out.y * normal.x},
                                         {},
                                         color});
            }
        }
    }
    AddBands(piece.firstVertex, around);
    return piece;
}

Shapes::Piece Shapes::Spin(Color color, Vec3 from, Vec3 to, const std::vector<Vec2>& profile) {
    // Lathe builds upright with its pivot at `from`, so the rotation leaves that end in place.
    return Lathe(color, from, profile).Apply(Compose(Vec3(0), FromToRotation(AxisY, Normalized(to - from)), Vec3(1)));
}

Shapes::Piece Shapes::Globe(Color color, Vec3 center, Vec3 radii, float fromTurns) {
    float radius = std::max({radii.x, radii.y, radii.z});
    std::vector<Vec2> profile;
    // The arc gets its share of the full circle's sides: of 16, a whole ball takes 8 steps and a
    // dome 4.
    AddArc(profile, Vec2(0), radius, fromTurns, 0.25f,
           std::max(2, int(std::ceil(SidesFor(radius) * (0.25f - fromTurns)))));
    Piece piece = Lathe(color, center, profile);
    // Exact normals keep even the coarsest ball round to the eye.
    for (Vertex& v : piece.Vertices()) v.normal = (v.position - center) / radius;
    return piece.Scale(radii / radius);
}

Shapes::Piece Shapes::Ellipsoid(Color color, Vec3 center, Vec3 radii) { return Globe(color, center, radii, -0.25f); }
Shapes::Piece Shapes::Dome(Color color, Vec3 base, Vec3 radii) { return Globe(color, base, radii, 0); }

Shapes::Piece Shapes::Capsule(Color color, Vec3 from, Vec3 to, float radius, float endRadius) {
    if (endRadius < 0) endRadius = radius;
    int steps = std::max(2, SidesFor(std::max(radius, endRadius)) / 4);
    std::vector<Vec2> profile;
    // `from` and `to` are the centres of the round ends, so the capsule reaches beyond them by
    // each radius. The gap between the two arcs becomes the wall.
    AddArc(profile, Vec2(0), radius, -0.25f, 0, steps);
    AddArc(profile, {0, glm::distance(from, to)}, endRadius, 0, 0.25f, steps);
    return Spin(color, from, to, profile);
}

Shapes::Piece Shapes::Cylinder(Color color, Vec3 from, Vec3 to, float radius, float round) {
    if (round <= 0) return Cone(color, from, to, radius, radius);
    float length = glm::distance(from, to);
    // The caps leave at least a tenth of the length as wall and a tenth of the radius as lid. The
    // rounding is a single 45 degree slope, which looks round because such bends fall under the
    // crease limit.
    round = std::min({round, 0.45f * length, 0.9f * radius});
    float lid = radius - round;
    return Spin(color, from, to,
                {{0, 0}, {lid, 0}, {radius, round}, {radius, length - round}, {lid, length}, {0, length}});
}

Shapes::Piece Shapes::Rod(Color color, Vec3 from, Vec3 to, float radius) {
    return Spin(color, from, to, {{radius, 0}, {radius, glm::distance(from, to)}});
}

Shapes::Piece Shapes::Cone(Color color, Vec3 from, Vec3 to, float radius, float endRadius) {
    float length = glm::distance(from, to);
    std::vector<Vec2> profile{{0, 0}, {radius, 0}, {endRadius, length}};
    if (endRadius > 0) profile.emplace_back(0, length);
    return Spin(color, from, to, profile);
}

Shapes::Piece Shapes::Torus(Color color, Vec3 center, float radius, float thickness) {
    std::vector<Vec2> profile;
    // A full turn ends where it began, so Lathe treats it as a loop. With 5 steps each corner
    // bends 72 degrees and would be creased; the loop below replaces those normals with ones
    // pointing away from the tube's centre line.
    AddArc(profile, {radius, 0}, thickness, 0, 1, thickness < 0.1f ? 5 : 8);
    Piece piece = Lathe(color, center, profile);
    for (Vertex& v : piece.Vertices())
        v.normal = Normalized(v.position - center - Normalized(Flat(v.position - center)) * radius);
    return piece;
}

Shapes::Piece Shapes::Tube(Color color, const std::vector<Vec3>& path, float radius, float endRadius) {
    Piece piece(mesh, path.front());
    if (endRadius < 0) endRadius = radius;
    int around = SidesFor(std::max(radius, endRadius));
    int last = int(path.size()) - 1;
    Quat frame = NoRotation;
    auto addRing = [&](Vec3 center, float ringRadius, float tip) {
        for (int side = 0; side < around; side++) {
            Vec3 out = frame * Vec3(Circle(float(side) / around), 0);
            mesh.vertices.push_back({center + out * ringRadius, tip == 0 ? out : frame * AxisZ * tip, {}, color});
        }
    };
    for (int i = 0; i <= last; i++) {
        // The mean direction of the segments on both sides. At an end the clamped index makes one
        // difference zero, so only the real segment counts. The path needs at least two points,
        // since the radius is spread over `last`.
        Vec3 along = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                Normalized(path[i] - path[std::max(i - 1, 0)]));
        // Turning the previous frame, rather than making a new one, keeps each side lined up from
        // ring to ring, so the tube does not twist.
        frame = FromToRotation(frame * AxisZ, along) * frame;
        // The end is a ring shrunk to a point, 0.6 of the radius beyond the path. It goes before
        // the first ring because AddBands joins rings in the order they were added.
        if (i == 0) addRing(path[i] - along * radius * 0.6f, 0, -1);
        addRing(path[i], Lerp(radius, endRadius, float(i) / last), 0);
        if (i == last && endRadius > 0) addRing(path[i] + along * endRadius * 0.6f, 0, 1);
    }
    AddBands(piece.firstVertex, around);
    return piece;
}

Shapes::Piece Shapes::Extrude(Color color, Vec3 center, std::vector<Vec2> outline, float depth, float bevel) {
    Piece piece(mesh, center);
    MakeAnticlockwise(outline);
    struct Corner {
        Vec2 outer, inner, normal;
    };
    std::vector<Corner> wall;
    std::vector<Vec2> face;
    for (std::size_t i = 0, count = outline.size(); i < count; i++) {
        Vec2 before = outline[i] - outline[(i + count - 1) % count], after = outline[(i + 1) % count] - outline[i];
        Vec2 a = glm::normalize(RightOf(before)), b = glm::normalize(RightOf(after));
        // Moves both adjoining sides inward by `bevel`: at a square corner a + b is divided by 1,
        // on a straight run by 2. The floor of 0.3 limits the shift at very sharp points.
        // Neighbouring points must differ, or the normals have no direction.
        face.push_back(outline[i] - (a + b) * bevel / std::max(1 + glm::dot(a, b), 0.3f));
        for (Vec2 normal : CornerNormals(before, after)) wall.push_back({outline[i], face.back(), normal});
    }
    // From back to front: back rim, back wall, front wall, front rim. Without a bevel the rims
    // would lie on the walls' edges, so they are left out. The depth must be at least twice the
    // bevel, or the wall rings change places.
    for (int ring : {-2, -1, 1, 2}) {
        bool isRim = std::abs(ring) == 2;
        if (isRim && bevel <= 0) continue;
        float side = ring < 0 ? -1 : 1;
        for (const Corner& c : wall)
            mesh.vertices.push_back(
                isRim ? Vertex{center + Vec3(c.inner, side * depth / 2), {0, 0, side}, {}, color}
                      : Vertex{center + Vec3(c.outer, side * (depth / 2 - bevel)), {c.normal, 0}, {}, color});
    }
    AddBands(piece.firstVertex, int(wall.size()));
    for (Vec3 side : {AxisZ, -AxisZ}) AddFace(color, face, center + side * (depth / 2), AxisY, side);
    return piece;
}

Shapes::Piece Shapes::Patch(Color color, Vec3 center, std::vector<Vec2> outline) {
    Piece piece(mesh, center);
    MakeAnticlockwise(outline);
    AddFace(color, outline, center, AxisZ, AxisY);
    return piece;
}

Shapes::Piece Shapes::Tile(Color color, Vec3 center, Vec2 size) {
    return Patch(color, center, RoundedOutline(size, 0));
}

Shapes::Piece Shapes::Decal(Color color, Vec3 center, std::vector<Vec2> outline) {
    Piece piece(mesh, center);
    MakeAnticlockwise(outline);
    AddFace(color, outline, center, AxisY, AxisZ);
    return piece;
}

Shapes::Piece Shapes::Pane(Color color, Vec3 center, Vec2 size) {
    return Decal(color, center, RoundedOutline(size, 0));
}

Shapes::Piece Shapes::Disc(Color color, Vec3 center, float radius, float holeRadius) {
    // Running from the rim inward makes the profile's right side point up, which is what turns the
    // disc's face upward.
    return Lathe(color, center, {{radius, 0}, {holeRadius, 0}});
}

Shapes::Piece Shapes::Add(const MeshData& other, Vec3 position) {
    return Group(position, [&] { mesh.Append(other); });
}

Shapes::Piece Shapes::Group(Vec3 position, const std::function<void()>& build) {
    // Opened before `build` runs, so it covers all that is added. The pivot starts at the origin
    // and Move carries it to `position`, about which later turns and scales happen.
    Piece piece(mesh, Vec3(0));
    int sidesOutside = sides;
    build();
    sides = sidesOutside;
    return piece.Move(position);
}

Shapes::Piece Shapes::Mirrored(const std::function<void()>& build) {
    Piece piece = Group(Vec3(0), build);
    // Only the second copy is reflected, as its own Piece starts after the first. The returned one
    // started earlier and so covers both. `build` runs twice and must add the same shapes each
    // time.
    Group(Vec3(0), build).Scale({-1, 1, 1});
    return piece;
}

Shapes::Piece Shapes::Around(int count, const std::function<void(int)>& build) {
    Piece piece(mesh, Vec3(0));
    // Three copies stand at 0, 120 and 240 degrees. The index lets `build` vary each one.
    for (int i = 0; i < count; i++) Group(Vec3(0), [&] { build(i); }).Turn({0, 360.0f * i / count, 0});
    return piece;
}

std::vector<Vec3> Smooth(std::vector<Vec3> path, int times) {
    while (times-- > 0) {
        std::vector<Vec3> cut{path.front()};
        // Each inner point gives way to two, a quarter of the way toward its neighbours, so 3
        // points become 4, then 6, then 10.
        for (std::size_t i = 1; i + 1 < path.size(); i++)
            cut.insert(cut.end(), {Lerp(path[i], path[i - 1], 0.25f), Lerp(path[i], path[i + 1], 0.25f)});
        cut.push_back(path.back());
        path = cut;
    }
    return path;
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    outline.reserve(2 * std::size_t(points));
    // Starts at the top with an outer point and alternates. Five points make steps of 36 degrees.
    for (int i = 0; i < 2 * points; i++)
        outline.push_back(Circle(0.25f + 0.5f * i / points) * (i % 2 ? innerRadius : outerRadius));
    return outline;
}

std::vector<Vec2> HeartOutline(float width) {
    std::vector<Vec2> outline{{0, -0.46f}};
    AddArc(outline, {0.24f, 0.16f}, 0.26f, -0.11f, 0.44f, 6);
    // The mirror of the right lobe would start at 0.06 turns, on the cleft point already placed.
    // Starting about one step later avoids repeating it.
    AddArc(outline, {-0.24f, 0.16f}, 0.26f, 0.15f, 0.61f, 5);
    for (Vec2& point : outline) point *= width;
    return outline;
}

std::vector<Vec2> RoundedOutline(Vec2 size, float cornerRadius) {
    // Arcs that met would repeat a point.
    float round = std::min({cornerRadius, 0.49f * size.x, 0.49f * size.y});
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; corner++) {
        Vec2 center = glm::sign(Circle((corner + 0.5f) / 4)) * (size / 2.0f - round);
        if (round > 0)
            AddArc(outline, center, round, corner / 4.0f, (corner + 1) / 4.0f, round > 1 ? 6 : 3);
        else
            outline.push_back(center);
    }
    return outline;
}

}  // namespace Art
