/*
 * Turns a scene's solid colliders into a walkable mesh with Recast, then answers nearest-point and
 * path queries on it with Detour. A bake runs one way: colliders become prisms, prisms triangles,
 * triangles voxel spans, then open ground, contours, polygons and at last Detour's tile. The mesh,
 * its query and its filter live together in Baked. A bake that yields no polygons leaves the mesh
 * null, and queries then return nothing. NavSurface bakes at the first call of Mesh, and the
 * Navigation functions pass calls on to the newest surface.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/base/Run.h"
#include "engine/navigation/BakedNavMesh.h"
#include "engine/physics/RigidBody.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float FinestCell = 0.3f;
/// Larger grounds get coarser cells, which bounds the time that a bake takes.
constexpr float MostCellsAcross = 360;
constexpr float CellHeight = 0.1f;
constexpr float AgentHeight = 1.8f;
constexpr float AgentClimb = 0.3f;
constexpr float SteepestSlope = 45;
// Must differ from Recast's own marks, 0 for blocked and 63 for plain walkable ground, or the
// filter could not price it apart.
constexpr unsigned char AvoidedArea = 1;
// Plain ground costs 1 per unit of length, so one unit through an avoided place weighs as much as
// a detour of about 50.
constexpr float AvoidedCost = 50;
// Bounds both the polygons that a path may cross and the corners it may have.
constexpr int MaxPathPolygons = 512;
constexpr int MaxAgents = 64;
/// How far off the mesh the ends of a path may lie.
constexpr float PathEndSlack = 8;

/// The corners of a collider as an upright prism: those of the bottom, then those of the top.
std::vector<Vec3> Prism(const Collider& collider, float margin = 0) {
    constexpr int RoundSides = 10;
    const bool isBox = collider.shape == Collider::Shape::Box;
    // The margin is added to each half extent, so it widens every side and also raises the top and
    // lowers the bottom.
    const Vec3 half =
        (collider.shape == Collider::Shape::Sphere ? Vec3(collider.size.x) : collider.size) / 2.0f + margin;
    const int sides = isBox ? 4 : RoundSides;
    std::vector<Vec3> corners;
    for (float level : {-half.y, half.y})
        for (int i = 0; i < sides; ++i) {
            // The half step puts a box's four directions on the diagonals, where neither sine nor
            // cosine is zero. Their signs then give the corners (+,+), (+,-), (-,-) and (-,+).
            const float angle = (float(i) + 0.5f) * 2 * Pi / float(sides);
            const Vec2 way{std::sin(angle), std::cos(angle)};
            const Vec2 at = isBox ? glm::sign(way) * Vec2(half.x, half.z) : way * half.x;
            corners.push_back(collider.Owner().ToWorld(collider.center + collider.rotation * Vec3(at.x, level, at.y)));
        }
    return corners;
}

// Triangles hold three indices each into points, wound so that the tops of upright prisms face up
// and their bottoms face down. Recast reads the winding to tell floor from ceiling.
struct Geometry {
    std::vector<Vec3> points;
    std::vector<int> triangles;
    Bounds bounds;

    void Add(const std::vector<Vec3>& prism) {
        const int sides = int(prism.size()) / 2;
        // Taken before the corners are appended, so that the indices start at this prism and not
        // at the first one.
        const int bottom = int(points.size());
        const int top = bottom + sides;
        for (Vec3 corner : prism) bounds.Add(points.emplace_back(corner));
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            triangles.insert(triangles.end(), {bottom + i, bottom + next, top + next, bottom + i, top + next, top + i});
            // The caps are fans round corner 0. Sides that touch that corner would give flat
            // triangles and are skipped: a box keeps i = 1 and 2, two triangles for each cap.
            if (i > 0 && next > 0)
                triangles.insert(triangles.end(), {top, top + i, top + next, bottom, bottom + next, bottom + i});
        }
    }
};

// Only what stays put and blocks may be baked in. Bodies and characters can move away later, while
// the mesh stays as it was.
bool IsScenery(const Collider& collider) {
    const Object& object = collider.Owner();
    return collider.IsEnabled() && object.IsActive() && !collider.isTrigger && !object.GetInParents<RigidBody>() &&
           !object.GetInParents<CharacterController>();
}

// Pairs a Recast object with its own free function, so that it is released even when a later
// Require throws.
template <auto Free, class T> std::unique_ptr<T, decltype(Free)> Owned(T* allocated) { return {allocated, Free}; }

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh cannot be baked");
}

void MarkPrism(rcContext& context, rcCompactHeightfield& ground, const std::vector<Vec3>& prism, unsigned char area) {
    // Recast uses only x and z of these corners, so the bottom ring is enough for the outline. A
    // blocked prism stops one climb below its top, which keeps the top walkable: a box from 0 to 1
    // blocks heights -0.3 to 0.7. An avoided one is marked up to its top. Spans already blocked
    // stay blocked whatever the area.
    rcMarkConvexPolyArea(&context, &prism[0].x, int(prism.size()) / 2, prism.front().y - AgentClimb,
                         prism.back().y + (area == RC_NULL_AREA ? -AgentClimb : 0), area, ground);
}

/// The cells of the grid, their size across and the heights that an agent needs and can climb, in cells.
struct Grid {
    // Up to 108 units across, the grown ground keeps cells of 0.3. At 216 units they become 2 *
    // 108 / 360 = 0.6.
    explicit Grid(const Bounds& ground)
        : bounds(ground.Grown(AgentHeight)),
          cell(std::max(FinestCell, 2 * std::max(bounds.Extents().x, bounds.Extents().z) / MostCellsAcross)) {}

    Bounds bounds;
    float cell;
    // With cells 0.1 high, an agent needs 18 cells of headroom and climbs 3.
    int height = RoundToInt(AgentHeight / CellHeight);
    int climb = RoundToInt(AgentClimb / CellHeight);
};

/// The triangles as spans of the grid, walkable where an agent can stand on them.
auto Rasterise(rcContext& context, const Geometry& geometry, const Grid& grid) {
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&grid.bounds.min.x, &grid.bounds.max.x, grid.cell, &width, &depth);
    auto field = Owned<rcFreeHeightField>(rcAllocHeightfield());
    Require(rcCreateHeightfield(&context, *field, width, depth, &grid.bounds.min.x, &grid.bounds.max.x, grid.cell,
                                CellHeight));
    // Read as a flat run of x, y, z floats. There must be at least one point, which Bake makes
    // sure of.
    const float* points = &geometry.points[0].x;
    const int pointCount = int(geometry.points.size());
    const int triangleCount = int(geometry.triangles.size() / 3);
    // Starts as zeros, which is RC_NULL_AREA. The next call marks only triangles that are flat
    // enough, so the steep ones stay blocked.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, SteepestSlope, points, pointCount, geometry.triangles.data(), triangleCount,
                            areas.data());
    rcRasterizeTriangles(&context, points, pointCount, geometry.triangles.data(), areas.data(), triangleCount, *field,
                         grid.climb);
    // This filter may make a low step walkable again, so the headroom filter has to come after it
    // to drop spans with too little space above.
    rcFilterLowHangingWalkableObstacles(&context, grid.climb, *field);
    rcFilterWalkableLowHeightSpans(&context, grid.height, *field);
    return field;
}

/// The ground that an agent of this radius may stand on, with the avoided places marked dear.
auto Ground(rcContext& context, rcHeightfield& field, const Grid& grid, const std::vector<Ref<Collider>>& scenery,
            float agentRadius, const std::vector<Ref<Collider>>& avoided) {
    auto ground = Owned<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
    Require(rcBuildCompactHeightfield(&context, grid.height, grid.climb, field, *ground));
    // A collider is solid: the floor inside a house is no place to walk to.
    for (Ref<Collider> collider : scenery) {
        auto prism = Prism(*collider);
        const Bounds box = collider->WorldBounds();
        // In an upright prism the first bottom corner lies at the lowest height of the bounds and
        // the last top corner at the highest. A tilted collider fails this and is left to its
        // rasterised triangles, since MarkPrism can only block a vertical column.
        const bool isUpright =
            std::abs(prism.front().y - box.min.y) < CellHeight && std::abs(prism.back().y - box.max.y) < CellHeight;
        // Only colliders taller than 2 * 0.3 + 0.1 = 0.7 are blocked out, so floor slabs and low
        // steps are not.
        const bool isObstacle = box.max.y - box.min.y > 2 * AgentClimb + CellHeight;
        if (isUpright && isObstacle) MarkPrism(context, *ground, prism, RC_NULL_AREA);
    }
    // Comes after the blocking, so that agents keep their radius from obstacles too. Rounding up
    // never leaves less than the radius: 0.6 / 0.3 gives 2 cells, and 0.75 / 0.3 would give 3.
    Require(rcErodeWalkableArea(&context, int(std::ceil(agentRadius / grid.cell)), *ground));
    // The margin keeps paths wide of the place: a radius of 0.6 adds 1.2 on each side.
    for (Ref<Collider> collider : avoided) MarkPrism(context, *ground, Prism(*collider, 2 * agentRadius), AvoidedArea);
    return ground;
}

/// Detour's mesh of Recast's polygons, or nothing when they make none.
dtNavMesh* ToNavMesh(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const Grid& grid, float agentRadius) {
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .detailMeshes = detail.meshes,
                                 .detailVerts = detail.verts,
                                 .detailVertsCount = detail.nverts,
                                 .detailTris = detail.tris,
                                 .detailTriCount = detail.ntris,
                                 .walkableHeight = AgentHeight,
                                 .walkableRadius = agentRadius,
                                 .walkableClimb = AgentClimb,
                                 .cs = grid.cell,
                                 .ch = CellHeight,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // Also fails when there are no polygons, so an empty result counts as no mesh and not as an
    // error.
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    // The flag hands the data over to the mesh, which frees it along with itself. The data is a
    // copy, so Recast's polygons may go when Bake returns.
    mesh->init(data, size, DT_TILE_FREE_DATA);
    return mesh;
}

dtNavMesh* Bake(const std::vector<Ref<Collider>>& scenery, float agentRadius,
                const std::vector<Ref<Collider>>& avoided) {
    Geometry geometry;
    for (Ref<Collider> collider : scenery) geometry.Add(Prism(*collider));
    // Without points there are no bounds to make a grid from and no first point for Rasterise to
    // take.
    if (geometry.points.empty()) return nullptr;
    const Grid grid(geometry.bounds);
    rcContext context(false);
    const auto field = Rasterise(context, geometry, grid);
    const auto ground = Ground(context, *field, grid, scenery, agentRadius, avoided);

    // Counted in cells of area. With cells of 0.3, separate patches under 64 * 0.09 = 5.76 square
    // units are dropped, and regions under 36 are merged into neighbours where possible.
    constexpr int SmallestIslandCells = 64;
    constexpr int MergedRegionCells = 400;
    constexpr float ContourError = 1.1f;
    const auto contours = Owned<rcFreeContourSet>(rcAllocContourSet());
    const auto polygons = Owned<rcFreePolyMesh>(rcAllocPolyMesh());
    const auto detail = Owned<rcFreePolyMeshDetail>(rcAllocPolyMeshDetail());
    // The regions grow from the distance field, so it has to be built first.
    Require(rcBuildDistanceField(&context, *ground) &&
            rcBuildRegions(&context, *ground, 0, SmallestIslandCells, MergedRegionCells));
    // Border edges longer than 12 units are split; the limit is passed in cells, 40 of them at a
    // cell of 0.3.
    Require(rcBuildContours(&context, *ground, ContourError, int(12 / grid.cell), *contours));
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    Require(rcBuildPolyMeshDetail(&context, *polygons, *ground, 8 * grid.cell, CellHeight, *detail));
    // Detour's default filter passes only polygons that have some flag set, and Recast leaves the
    // flags at zero. Without this line no query would find anything.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    return ToNavMesh(*polygons, *detail, grid, agentRadius);
}

}  // namespace

std::optional<NavMesh::Baked::Spot> NavMesh::Baked::Nearest(Vec3 point, float maxDistance) const {
    if (!mesh) return {};
    // Half the size of a search box, whose corners lie farther off than maxDistance. The true
    // distance is therefore checked at the end, with one cell height of slack.
    const Vec3 extents(maxDistance + AgentClimb);
    Spot spot;
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    if (!spot.polygon) return {};
    // Done before the distance check, so that the mesh's error in height does not count against
    // the point.
    spot.point.y = GroundBelow(spot.point.y, point.y);
    return glm::distance(spot.point, point) <= maxDistance + CellHeight ? std::optional(spot) : std::nullopt;
}

// Voxel heights are rounded up, so the mesh may float above the real ground. A known height up to
// 0.25 lower is believed: for a mesh at 1.0, 0.9 stays 0.9, 0 becomes 0.75 and 1.5 becomes 1.0.
float NavMesh::Baked::GroundBelow(float meshHeight, float knownHeight) {
    return std::clamp(knownHeight, meshHeight - 2.5f * CellHeight, meshHeight);
}

// Made at the first call, as plain path queries have no use for it. It works on the same mesh, so
// the mesh must outlive it.
dtCrowd& NavMesh::Baked::Crowd() {
    constexpr float WidestAgent = 1.5f;
    if (!crowd) {
        crowd = std::make_unique<dtCrowd>();
        Require(crowd->init(MaxAgents, WidestAgent, mesh.get()));
    }
    return *crowd;
}

NavMesh::NavMesh(ObjectRef sceneRoot, float agentRadius, const std::vector<Ref<Collider>>& avoided)
    : baked(std::make_unique<Baked>()) {
    constexpr int SearchNodes = 4096;
    auto scenery = sceneRoot->GetAllInChildren<Collider>();
    std::erase_if(scenery, [](Ref<Collider> collider) { return !IsScenery(*collider); });
    baked->mesh.reset(Bake(scenery, agentRadius, avoided));
    // The query keeps a pointer to the mesh. Without a mesh it stays unset, which is why Nearest
    // looks at the mesh first.
    if (baked->mesh) baked->query.init(baked->mesh.get(), SearchNodes);
    baked->filter.setAreaCost(AvoidedArea, AvoidedCost);
}

// Defined here because the header only declares Baked, and unique_ptr needs the whole type to
// delete it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
    const auto spot = baked->Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::PathCorners(Vec3 from, Vec3 to) const {
    const auto start = baked->Nearest(from, PathEndSlack);
    const auto end = baked->Nearest(to, PathEndSlack);
    if (!start || !end) return {};
    dtPolyRef polygons[MaxPathPolygons];
    int count = 0;
    // When the end cannot be reached, this gives the way to the polygon nearest to it, and
    // findStraightPath then pulls the last corner onto that polygon.
    baked->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &baked->filter, polygons,
                          &count, MaxPathPolygons);
    if (count == 0) return {};
    // Sized for the most corners that Detour may write, then cut to the number it did.
    std::vector<Vec3> corners(MaxPathPolygons);
    baked->query.findStraightPath(&start->point.x, &end->point.x, polygons, count, &corners[0].x, nullptr, nullptr,
                                  &count, MaxPathPolygons);
    corners.resize(count);
    return corners;
}

Ref<NavSurface> NavSurface::Current() { return Roster<NavSurface>::Newest(); }

NavMesh& NavSurface::Mesh() {
    // Later changes to agentRadius or to the scene's colliders do not reach a mesh already made.
    // If the bake throws, the mesh stays empty and the next call tries again.
    if (!mesh) mesh = std::make_unique<NavMesh>(Owner().SceneRoot(), agentRadius);
    return *mesh;
}

void NavSurface::OnEnable() { Roster<NavSurface>::Join(this); }
// The mesh is kept, so a surface that is enabled again does not bake anew.
void NavSurface::OnDisable() { Roster<NavSurface>::Leave(this); }

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    return NavSurface::Current() ? NavSurface::Current()->Mesh().NearestPoint(point, maxDistance) : std::nullopt;
}

std::vector<Vec3> Navigation::PathCorners(Vec3 from, Vec3 to) {
    return NavSurface::Current() ? NavSurface::Current()->Mesh().PathCorners(from, to) : std::vector<Vec3>();
}

}  // namespace Engine
