/*
 * Adjusts the vertices and triangles from a Piece's first index to the end of the mesh, in place.
 * Turn and Scale go through Apply, which works about the pivot, while Shade and FadeTo go through
 * Blend. Each call starts from the result of the one before, so the order of a chain matters.
 */
#include "content/art/shapes/Shapes.h"

#include <bit>
#include <map>

using namespace Engine;

namespace Art {

using Piece = Shapes::Piece;

Piece::Piece(MeshData& mesh, Vec3 pivot)
    : mesh(mesh), pivot(pivot), firstVertex(mesh.vertices.size()), firstIndex(mesh.indices.size()) {}

Piece& Piece::Apply(const Mat4& transform) {
    glm::mat3 linear(transform);
    // The inverse transpose keeps normals square to the surface under uneven scaling: doubling x
    // turns (1, 1, 0) toward (0.5, 1, 0). A scale factor of zero has no inverse.
    glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& v : Vertices()) {
        v.position = pivot + linear * (v.position - pivot);
        v.normal = Normalized(forNormals * v.normal);
    }
    // A reflection turns triangles inside out, so two corners of each are swapped to face them
    // outward again.
    if (glm::determinant(linear) < 0)
        for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3)
            std::swap(mesh.indices[i], mesh.indices[i + 1]);
    return *this;
}

Piece& Piece::Move(Vec3 offset) {
    for (Vertex& v : Vertices()) v.position += offset;
    // The pivot follows, so a later Turn or Scale works about the moved point.
    pivot += offset;
    return *this;
}

Piece& Piece::Turn(Vec3 euler) { return Apply(Compose(Vec3(0), Euler(euler), Vec3(1))); }
Piece& Piece::Scale(Vec3 factors) { return Apply(Compose(Vec3(0), NoRotation, factors)); }

Piece& Piece::Blend(const std::function<Color(Color, float)>& recolor) {
    Bounds bounds;
    for (const Vertex& v : Vertices()) bounds.Add(v.position);
    // Height runs from 0 at the piece's lowest vertex to 1 at its highest. Colour changes only at
    // vertices, so a tall wall without rings between gets one even gradient.
    for (Vertex& v : Vertices())
        v.color = recolor(v.color.ToColor(), InverseLerp(bounds.min.y, bounds.max.y, v.position.y));
    return *this;
}

Piece& Piece::Shade(float bottom) {
    return Blend([&](Color color, float height) { return color.Shaded(Lerp(bottom, 1.0f, height)); });
}

Piece& Piece::FadeTo(Color top) {
    return Blend([&](Color color, float height) { return Lerp(color, top, height); });
}

Piece& Piece::Pattern(const std::function<Color(Vec3)>& colorAt) {
    // The old vertices are copied first because the mesh is cut back to `firstVertex` and
    // refilled. The indices still hold the old numbers, hence the subtraction below.
    std::vector<Vertex> plain(Vertices().begin(), Vertices().end());
    mesh.vertices.resize(firstVertex);
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> coloredCopies;
    for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
        auto corners = std::span(mesh.indices).subspan(i, 3);
        Vec3 middle{0};
        for (std::uint32_t corner : corners) middle += plain[corner - firstVertex].position / 3.0f;
        Color32 color = colorAt(middle - pivot);
        for (std::uint32_t& corner : corners) {
            // Triangles of one colour share a vertex, while a second colour gets its own copy,
            // which keeps the border sharp. The size passed is the index that a new copy will
            // have.
            auto [copy, isNew] =
                coloredCopies.try_emplace({corner, std::bit_cast<std::uint32_t>(color)}, mesh.vertices.size());
            if (isNew) mesh.vertices.emplace_back(plain[corner - firstVertex]).color = color;
            corner = copy->second;
        }
    }
    return *this;
}

Piece& Piece::Warp(const std::function<Vec3(Vec3)>& move) {
    constexpr float Nudge = 0.002f;
    for (Vertex& v : Vertices()) {
        Vec3 from = v.position - pivot, to = move(from);
        // Any tangent will do, so the helper axis is merely one not close to parallel with the
        // normal.
        Vec3 across = Normalized(glm::cross(v.normal, std::abs(v.normal.y) < 0.9f ? AxisY : AxisX));
        auto moved = [&](Vec3 tangent) { return (move(from + tangent * Nudge) - to) / Nudge; };
        // Follows two tangents through `move` by small steps and crosses the results, which gives
        // the bent surface's normal. A `move` that mirrors would turn it inward.
        v.normal = Normalized(glm::cross(moved(across), moved(glm::cross(v.normal, across))));
        v.position = pivot + to;
    }
    return *this;
}

}  // namespace Art
