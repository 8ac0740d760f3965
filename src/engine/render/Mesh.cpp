/*
 * Joins, simplifies and measures triangle meshes and builds their levels of detail. Make wraps one
 * builder into a list of coarser copies and hands it to MakeLevels, which makes sure of at least
 * one level and measures the finest. Skin and morph lists run parallel to the vertices, so joining
 * or dropping vertices must treat them alike.
 */
#include "engine/render/Mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

/// The errors, in metres, that the automatic levels are allowed.
constexpr float LevelErrors[] = {0.008f, 0.025f, 0.08f, 0.25f};
/// A level is kept only if it has at most this share of the triangles of the one before.
constexpr float WorthwhileShare = 0.75f;

template <class T> void Remap(std::vector<T>& items, const std::vector<unsigned>& remap, std::size_t kept) {
    if (items.empty()) return;
    std::vector<T> remapped(kept);
    meshopt_remapVertexBuffer(remapped.data(), items.data(), items.size(), sizeof(T), remap.data());
    items = std::move(remapped);
}

/// Joins equal vertices and drops unused ones.
void Compact(MeshData& mesh) {
    std::vector<unsigned> remap(mesh.vertices.size());
    const std::size_t kept = meshopt_generateVertexRemap(remap.data(), mesh.indices.data(), mesh.indices.size(),
                                                         mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex));
    meshopt_remapIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
    Remap(mesh.vertices, remap, kept);
    Remap(mesh.skin, remap, kept);
    Remap(mesh.morph, remap, kept);
}

/// Keeps a per-vertex list as long as the vertices when only one of two joined meshes has it.
template <class T>
void AppendPadded(std::vector<T>& list, std::size_t before, const std::vector<T>& more, std::size_t after) {
    if (list.empty() && more.empty()) return;
    // With 3 vertices before and 4 added, a list missing on the left gets 3 defaults in front, and
    // one missing on the right gets 4 at the end.
    list.resize(before);
    list.insert(list.end(), more.begin(), more.end());
    list.resize(after);
}

}  // namespace

Bounds MeshData::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    // Boxes are convex, so holding both ends of a morph also holds the weights between.
    for (std::size_t i = 0; i < morph.size(); ++i) bounds.Add(vertices[i].position + morph[i].position);
    return bounds;
}

void MeshData::Append(const MeshData& other, const Mat4& transform, Color tint) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals square to their surface under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const auto first = std::uint32_t(vertices.size());
    for (const Vertex& v : other.vertices)
        vertices.push_back(
            {TransformPoint(transform, v.position), Normalized(forNormals * v.normal), v.uv, v.color.ToColor() * tint});

    // Mirroring turns the winding round, so the corners go in as 0, 2, 1 to keep the front on the
    // same side.
    const int mirrored = glm::determinant(linear) < 0 ? 1 : 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (int corner : {0, 1 + mirrored, 2 - mirrored}) indices.push_back(first + other.indices[i + corner]);

    AppendPadded(skin, first, other.skin, vertices.size());
    AppendPadded(morph, first, other.morph, vertices.size());
    // Deltas are offsets, so the translation must not touch them; those before `first` are already
    // in place.
    for (std::size_t i = first; i < morph.size(); ++i)
        morph[i] = {linear * morph[i].position, linear * morph[i].normal};
}

void MeshData::RecomputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // Twice the triangle's area long, so large triangles count for more in the sum.
        const Vec3 area = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (int corner = 0; corner < 3; ++corner) vertices[indices[i + corner]].normal += area;
    }
    for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3(0) ? AxisY : glm::normalize(vertex.normal);
}

MeshData MeshData::Simplified(int triangles, float maxError) const {
    MeshData simple = *this;
    if (indices.empty()) return simple;
    Compact(simple);
    // Taken after the first Compact, which replaces the vertex storage, and not used after the
    // second.
    const float* positions = &simple.vertices[0].position.x;
    const std::size_t count = simple.vertices.size();
    const float extent = meshopt_simplifyScale(positions, count, sizeof(Vertex));
    const std::size_t wanted = std::min(std::size_t(triangles) * 3, indices.size());
    float strayed = 0;
    auto& kept = simple.indices;
    // The simplifier reckons errors as a share of the extent: 0.08 on a shape 2 across becomes
    // 0.04, and `strayed` is scaled back the same way.
    kept.resize(meshopt_simplify(kept.data(), kept.data(), kept.size(), positions, count, sizeof(Vertex), wanted,
                                 std::min(maxError / extent, 1.0f), 0, &strayed));
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), count);
    simple.error = error + strayed * extent;
    if (kept.empty()) return {.error = simple.error};
    Compact(simple);
    return simple;
}

int MeshLevels::LevelFor(float tolerance) const {
    // Stops at the first level that is too coarse, so errors must rise along the list; level 0 is
    // the answer even when it strays further.
    int level = 0;
    while (level + 1 < int(levels.size()) && levels[level + 1].error <= tolerance) ++level;
    return level;
}

MeshRef Mesh::Make(std::function<MeshData()> build) {
    return MakeLevels([build = std::move(build)] {
        std::vector<MeshData> levels{build()};
        for (float error : LevelErrors) {
            // Starts from the finest each time, so errors do not pile up; asking for 0 triangles
            // leaves the error as the only limit.
            MeshData coarser = levels.front().Simplified(0, error);
            coarser.error = error;
            // From 1000 triangles, 800 is dropped and a following 700 is kept, as it is compared
            // with the last level kept.
            if (float(coarser.TriangleCount()) < WorthwhileShare * float(levels.back().TriangleCount()))
                levels.push_back(std::move(coarser));
        }
        return levels;
    });
}

MeshRef Mesh::MakeLevels(std::function<std::vector<MeshData>()> build) {
    return std::make_shared<Mesh>([build = std::move(build)] {
        MeshLevels built{build()};
        if (built.levels.empty()) built.levels.emplace_back();
        built.bounds = built.levels.front().Measure();
        return built;
    });
}

}  // namespace Engine
